#include "letters/ui/QXVfrmLetterPrint.h"

#include "../printing/PdfText.h"
#include "LetterWindowsFixture.h"
#include "common/ValueText.h"
#include "common/ui/modMainForm.h"
#include "letters/LetterFile.h"
#include "letters/LetterLayout.h"
#include "letters/ui/QXVfrmBodyText.h"
#include "platform/DbConnection.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvCtlPrintPreview.h"
#include "service/qevClsVoreClient.h"
#include "support/StoredSale.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

class LetterPrintTest : public LetterWindowsFixture {
protected:
    // Shows the window, runs the check on it and closes it.
    void showAndRun(QXVfrmLetterPrint& window, const std::function<void()>& check)
    {
        QTimer::singleShot(0, &window, [&window, check] {
            check();
            window.reject();
        });
        window.showLetter();
    }
    QString today() const { return ValueText::fromDate(QDate::currentDate()); }
};

} // namespace

TEST_F(LetterPrintTest, TheLatePaymentLetterPrintsToPaperAndIsNotedOnTheAccount)
{
    QXVfrmLetterPrint window(*client, user);
    window.letterFile = letter(u"latepayment.ltr"_s);
    window.StockNumber = stockNumber;
    window.Option1Ext = u"12.50"_s;
    window.Option2Ext = u"3/15/2004"_s;
    int copiesWhilePrinting = 0;
    QObject::connect(window.preview(), &fuvCtlPrintPreview::Paint, [&copiesWhilePrinting] {
        copiesWhilePrinting = fuvClsProgramPrinter::instance().printer().copyCount();
    });
    QList<bool> busyAtMessage;
    boxes.onShow([&] { busyAtMessage.append(modMainForm::isBusy(&window)); });
    showAndRun(window, [&] {
        EXPECT_FALSE(window.cmbAddBodyText()->isVisible());
        EXPECT_EQ(window.optionTitle(0)->text(), u"Late fee"_s);
        saveWindowScreenshot(window, u"QXVfrmLetterPrint.png"_s);
        answerCopies(u"3"_s);
        QTest::mouseClick(window.cmbPrint(), Qt::LeftButton);
    });
    EXPECT_EQ(copiesWhilePrinting, 3);
    EXPECT_EQ(fuvClsProgramPrinter::instance().printer().copyCount(), 1);
    ASSERT_TRUE(QFile::exists(pdfPath()));
    EXPECT_EQ(comments(stockNumber).value(0), u"latepayment sent on "_s + today());
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().constLast().title, u"Success!"_s);
    EXPECT_EQ(boxes.shown().constLast().text, u"Comment Added."_s);
    // The outcome is told while the window is still busy storing it.
    EXPECT_EQ(busyAtMessage, QList<bool>{true});
    EXPECT_FALSE(modMainForm::isBusy(&window));
    boxes.onShow({});
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString text = pdfText();
    EXPECT_TRUE(text.contains(u"12.50"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"3/15/2004"_s));
    EXPECT_TRUE(text.contains(u"Dana"_s));
    EXPECT_TRUE(text.contains(u"Late fee charged:"_s));
}

TEST_F(LetterPrintTest, NoCopiesOrAnAnswerThatIsNoNumberPrintNothingAndStoreNothing)
{
    for (const QString& answer : {u"0"_s, u"two"_s, QString()}) {
        boxes.clear();
        QXVfrmLetterPrint window(*client, user);
        window.letterFile = letter(u"10dayrepo.ltr"_s);
        window.StockNumber = stockNumber;
        QString suggested;
        showAndRun(window, [&] {
            WindowTesting::whenModal("QInputDialog", [&suggested, answer](QWidget* dialog) {
                auto* edit = dialog->findChild<QLineEdit*>();
                suggested = edit->text();
                edit->clear();
                QTest::keyClicks(edit, answer);
                QTest::keyClick(edit, answer.isNull() ? Qt::Key_Escape : Qt::Key_Return);
            });
            QTest::mouseClick(window.cmbPrint(), Qt::LeftButton);
        });
        EXPECT_EQ(suggested, u"2"_s);
        EXPECT_FALSE(QFile::exists(pdfPath())) << answer.toStdString();
        EXPECT_TRUE(comments(stockNumber).isEmpty());
        if (answer == u"0")
            EXPECT_TRUE(boxes.shown().isEmpty());
        else
            ASSERT_EQ(boxes.shown().size(), 1);
        if (answer != u"0") {
            EXPECT_EQ(boxes.shown()[0].text, u"An Error Has Occured: "_s);
            EXPECT_EQ(boxes.shown()[0].title, u"Error."_s);
        }
    }
}

TEST_F(LetterPrintTest, APresetOptionShowsAtOnceAndTypingChangesOnlyItsFields)
{
    QXVfrmLetterPrint window(*client, user);
    window.letterFile = letter(u"10dayrepo.ltr"_s);
    window.StockNumber = stockNumber;
    window.Option1Ext = u"125.00"_s;
    showAndRun(window, [&] {
        EXPECT_EQ(window.option(0)->currentText(), u"125.00"_s);
        const auto valueOf = [&window](const QString& code) {
            for (const auto& entry : window.values())
                if (entry.code == code)
                    return entry.value;
            return QString();
        };
        EXPECT_EQ(valueOf(u"<Option1>"_s), u"125.00"_s);
        EXPECT_EQ(valueOf(u"<VIN>"_s), u"1FTEST12345678901"_s);
        window.option(1)->setFocus();
        QTest::keyClicks(window.option(1), u"<Option1>"_s);
        EXPECT_EQ(valueOf(u"<Option2>"_s), u"<Option1>"_s);
        EXPECT_EQ(valueOf(u"<Option1>"_s), u"125.00"_s);
    });
}

TEST_F(LetterPrintTest, ResetListsEachOptionListsChoicesOnce)
{
    // A letter whose two option lists offer choices.
    LetterLayout layout;
    ASSERT_EQ(LetterFile::read(letter(u"10dayrepo.ltr"_s), layout), QString());
    layout.optionLists[0].choices = {u"100.00"_s, u"250.00"_s};
    layout.optionLists[1].choices = {u"35.00"_s, u"50.00"_s, u"75.00"_s};
    const QString path = QDir(lettersFolder()).filePath(u"choices.ltr"_s);
    ASSERT_TRUE(LetterFile::save(path, layout));
    QXVfrmLetterPrint window(*client, user);
    window.letterFile = path;
    window.StockNumber = stockNumber;
    showAndRun(window, [&] {
        EXPECT_EQ(window.option(0)->count(), 2);
        EXPECT_EQ(window.option(1)->count(), 3);
        QTest::mouseClick(window.cmdReset(), Qt::LeftButton);
        EXPECT_EQ(window.option(0)->count(), 2);
        EXPECT_EQ(window.option(1)->count(), 3);
        EXPECT_EQ(window.option(1)->itemText(2), u"75.00"_s);
    });
}

TEST_F(LetterPrintTest, AMissingTemplateIsReportedAndTheWindowNeverOpens)
{
    QXVfrmLetterPrint window(*client, user);
    window.letterFile = QDir(lettersFolder()).filePath(u"nothere.ltr"_s);
    window.StockNumber = stockNumber;
    EXPECT_EQ(window.showLetter(), QDialog::Rejected);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, u"File not found!"_s);
    EXPECT_TRUE(comments(stockNumber).isEmpty());
}

TEST_F(LetterPrintTest, ALetterOnNoAccountOrAnUnknownOnePrintsAndTellsItIsNotNoted)
{
    // -1: the Letters menu with no vehicle chosen; then a stock number
    // without a car.
    for (const qint32 stock : {9999, -1}) {
        SCOPED_TRACE(stock);
        boxes.clear();
        QFile::remove(pdfPath());
        // A finished job lets go of its file.
        fuvClsProgramPrinter::instance().printer().setOutputFileName(pdfPath());
        QXVfrmLetterPrint window(*client, user);
        EXPECT_EQ(window.StockNumber, 0);
        window.letterFile = letter(u"badcheck.ltr"_s);
        window.CheckNo = u"1001"_s;
        window.StockNumber = stock;
        bool opened = false;
        showAndRun(window, [&] {
            opened = true;
            answerCopies(u"1"_s);
            QTest::mouseClick(window.cmbPrint(), Qt::LeftButton);
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(window.StockNumber, stock);
        EXPECT_TRUE(QFile::exists(pdfPath()));
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown()[0].title, u"Error."_s);
        EXPECT_TRUE(boxes.shown()[0].text.startsWith(u"An Error Has Occured: "_s));
        EXPECT_GT(boxes.shown()[0].text.size(), u"An Error Has Occured: "_s.size());
        EXPECT_TRUE(comments(stock).isEmpty());
    }
}

TEST_F(LetterPrintTest, TheBlankLetterheadTakesABodyTextWrappedWithinTheWidth)
{
    QXVfrmLetterPrint window(*client, user);
    window.letterFile = letter(u"blank.ltr"_s);
    window.StockNumber = stockNumber;
    const QString words = u"This line of plain words runs on and on well past the right edge "
                          u"of the page so that it has to wrap onto the next line"_s;
    showAndRun(window, [&] {
        ASSERT_TRUE(window.cmbAddBodyText()->isVisible());
        WindowTesting::whenModal("QXVfrmBodyText", [&words](QWidget* dialog) {
            auto* body = static_cast<QXVfrmBodyText*>(dialog);
            saveWindowScreenshot(*body, u"QXVfrmBodyText.png"_s);
            QTest::keyClicks(body->Text1(), words);
            QTest::keyClick(body->Text1(), Qt::Key_Return);
            QTest::keyClicks(body->Text1(), u"Thanks"_s);
            QTest::mouseClick(body->cmbDone(), Qt::LeftButton);
        });
        QTest::mouseClick(window.cmbAddBodyText(), Qt::LeftButton);
        EXPECT_EQ(window.BodyText, words + u"\r\nThanks"_s);
        QStringList lines;
        for (const LetterText& text : window.layout().staticTexts)
            if (text.x == 0.75f && text.y >= 19)
                lines.append(text.text);
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines.join(u' ').simplified(), (words + u" Thanks"_s));
        for (const QString& line : lines)
            EXPECT_LE(window.preview()->TextWidth(line, QFont(u"Arial"_s, 10)), 6.5);
        EXPECT_EQ(lines.constLast(), u"  "_s);
        EXPECT_EQ(lines.at(lines.size() - 2), u"Thanks"_s);
        saveWindowScreenshot(window, u"QXVfrmLetterPrint-body.png"_s);
        // The dialog closed without Done takes the body text away.
        WindowTesting::whenModal("QXVfrmBodyText", [](QWidget* dialog) { dialog->close(); });
        QTest::mouseClick(window.cmbAddBodyText(), Qt::LeftButton);
        EXPECT_TRUE(window.BodyText.isEmpty());
        for (const LetterText& text : window.layout().staticTexts)
            EXPECT_NE(text.text, u"Thanks"_s);
    });
}

TEST_F(LetterPrintTest, AnUnknownStockNumberOpensTheWindowWithItsFieldsEmpty)
{
    QXVfrmLetterPrint window(*client, user);
    window.letterFile = letter(u"latepayment.ltr"_s);
    window.StockNumber = stockNumber + 100;
    bool opened = false;
    showAndRun(window, [&] { opened = true; });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The heading's location is only read: with no location marked current
// nothing is told and the stored phone numbers stay as they are.
TEST_F(LetterPrintTest, TheHeadingsLocationIsReadWithoutAMessageOrAWrite)
{
    const auto connection = db.connect();
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked);
        connection->execute(u"UPDATE tblLocation SET isCurrentLocation = ?, Phone_1 = ?"_s,
                            {marked, u"5125550100"_s});
        QXVfrmLetterPrint window(*client, user);
        window.letterFile = letter(u"latepayment.ltr"_s);
        window.StockNumber = stockNumber;
        bool opened = false;
        showAndRun(window, [&] { opened = true; });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.take().join(u", "_s).toStdString();
        EXPECT_EQ(connection->scalar(u"SELECT Phone_1 FROM tblLocation WHERE Location_ID = ?"_s,
                                     {u"01"_s})
                      .toString(),
                  u"5125550100"_s);
    }
}

TEST_F(LetterPrintTest, ACarWithoutABuyerTakesTheHeadingOfTheFirstLocation)
{
    const auto connection = db.connect();
    connection->execute(u"UPDATE tblLocation SET Name_of_Company = ?, isCurrentLocation = ? "
                        u"WHERE Location_ID = ?"_s,
                        {u"First Lot Motors"_s, false, u"01"_s});
    connection->execute(u"INSERT INTO tblLocation (Location_ID, Location_Name, Name_of_Company, "
                        u"isActiveLocation, isCurrentLocation) VALUES (?, ?, ?, ?, ?)"_s,
                        {u"02"_s, u"Second Lot"_s, u"Second Lot Motors"_s, true, true});
    const qint32 unsold = StoredSale(*connection).addCar(u"2FTEST12345678902"_s);
    LetterLayout layout;
    layout.fields = {{1, 1, u"<Company Name>"_s}, {1, 2, u"<First Name>"_s}};
    const QString file = QDir(lettersFolder()).filePath(u"heading.ltr"_s);
    ASSERT_TRUE(LetterFile::save(file, layout));
    const struct {
        qint32 stock;
        QString company;
        QString firstName;
    } cases[] = {{unsold, u"First Lot Motors"_s, u"  "_s},
                 {stockNumber, u"Second Lot Motors"_s, u"Dana"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        QXVfrmLetterPrint window(*client, user);
        window.letterFile = file;
        window.StockNumber = c.stock;
        showAndRun(window, [&] {
            ASSERT_EQ(window.values().size(), 2);
            EXPECT_EQ(window.values()[0].value, c.company);
            EXPECT_EQ(window.values()[1].value, c.firstName);
        });
    }
}
