#include "LetterWindowsFixture.h"

#include "../printing/PdfText.h"
#include "letters/LetterTemplates.h"
#include "platform/DataFolder.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "records/qevClsComment.h"
#include "records/qevClsCommentList.h"
#include "service/qevClsVoreClient.h"
#include "support/StoredSale.h"
#include "support/WindowTesting.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QTest>

LetterWindowsFixture::LetterWindowsFixture()
    : client(std::make_unique<qevClsVoreClient>()), m_previousFolder(DataFolder::current().path())
{
    DataFolder::setCurrent(m_data.path());
    LetterTemplates::installMissing(lettersFolder());
    const auto connection = db.connect();
    StoredSale sale(*connection);
    sale.bindEveryPostingRole();
    stockNumber = sale.addCar(QStringLiteral("1FTEST12345678901"));
    sale.sellRetail(stockNumber);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    m_pdf = PdfText::outputFolder() + QStringLiteral("/letter-") +
            QString::fromLatin1(test->name()) + QStringLiteral(".pdf");
    QFile::remove(m_pdf);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_pdf);
    fuvClsProgramPrinter::instance().resetPaper();
}

LetterWindowsFixture::~LetterWindowsFixture()
{
    fuvClsProgramPrinter::instance().printer().setOutputFileName(QString());
    DataFolder::setCurrent(m_previousFolder);
}

QString LetterWindowsFixture::lettersFolder() const
{
    return DataFolder::current().lettersFolder();
}

QString LetterWindowsFixture::letter(const QString& name) const
{
    return LetterTemplates::find(lettersFolder(), name);
}

QString LetterWindowsFixture::pdfText() const
{
    return PdfText::text(m_pdf);
}

QStringList LetterWindowsFixture::comments(qint32 stock) const
{
    qevClsCommentList list;
    list.stocknum = stock;
    list.fillList();
    QStringList texts;
    for (const auto& comment : list.NewEnum())
        texts.append(comment->comment());
    return texts;
}

void LetterWindowsFixture::answerCopies(const QString& answer)
{
    WindowTesting::whenModal("QInputDialog", [answer](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->clear();
        if (answer.isNull()) {
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        QTest::keyClicks(edit, answer);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}
