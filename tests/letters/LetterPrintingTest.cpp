#include "letters/ui/LetterPrinting.h"

#include "LetterWindowsFixture.h"
#include "letters/LetterTemplates.h"
#include "letters/ui/QXVfrmLetterPrint.h"
#include "service/DealLetters.h"
#include "support/WindowTesting.h"

#include <QComboBox>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

class LetterPrintingTest : public LetterWindowsFixture {
protected:
    ~LetterPrintingTest() override { DealLetters::setPrinter({}); }
};

TEST_F(LetterPrintingTest, TheRepossessionNoticeOpensThePrintWindowWithItsOptions)
{
    LetterPrinting::install(*client, [this] { return user; });
    QString file;
    qint32 stock = 0;
    QStringList shown;
    WindowTesting::whenModal("QXVfrmLetterPrint", [&](QWidget* modal) {
        auto* window = static_cast<QXVfrmLetterPrint*>(modal);
        file = window->letterFile;
        stock = window->StockNumber;
        shown = {window->option(0)->currentText(), window->option(1)->currentText()};
        window->reject();
    });
    DealLetters::print({u"10dayrepo.ltr"_s, stockNumber, {u"4500.00"_s, u"350"_s}});
    EXPECT_TRUE(file.endsWith(u"/10dayrepo.ltr"_s)) << file.toStdString();
    EXPECT_EQ(stock, stockNumber);
    EXPECT_EQ(shown, QStringList({u"4500.00"_s, u"350"_s}));
}

TEST_F(LetterPrintingTest, TemplatesAreFoundWhateverTheCaseOfTheirNames)
{
    // A dealer's own template under a capitalised name is the one printed.
    QFile::rename(letter(u"latepayment.ltr"_s), lettersFolder() + u"Latepayment.ltr"_s);
    EXPECT_TRUE(letter(u"latepayment.ltr"_s).endsWith(u"/Latepayment.ltr"_s));
    EXPECT_TRUE(letter(u"LateLetter.ltr"_s).endsWith(u"/lateletter.ltr"_s));
    // Installing again writes no second copy and keeps the dealer's file.
    QFile own(lettersFolder() + u"Latepayment.ltr"_s);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("0\r\n0\r\n0\r\n0\r\n");
    own.close();
    ASSERT_TRUE(LetterTemplates::installMissing(lettersFolder()));
    EXPECT_FALSE(QFile::exists(lettersFolder() + u"latepayment.ltr"_s));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("0\r\n0\r\n0\r\n0\r\n"));
}
