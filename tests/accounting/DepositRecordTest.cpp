#include "accounting/DepositFixture.h"
#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsAccountDepositItemList.h"
#include "platform/DataFolder.h"
#include "printing/PdfText.h"
#include "printing/ui/fuvClsDirectPrintWindowsPort.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "support/FakeDirectPrintPort.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

// The deposit record on paper: what is printed where, and on which page.

using namespace Qt::Literals::StringLiterals;

namespace {

struct RecordWord {
    QString text;
    double left;
    double right;
    double top;
    int page;
};

// The words of the PDF with their positions in points and their pages (from 1).
QList<RecordWord> recordWords(const QString& pdf)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    process.waitForFinished();
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    QList<RecordWord> words;
    int page = 0;
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        if (found.captured(4).isEmpty() && found.captured(1).isEmpty()) {
            ++page;
            continue;
        }
        words.append({found.captured(4), found.captured(1).toDouble(), found.captured(3).toDouble(),
                      found.captured(2).toDouble(), page});
    }
    return words;
}

const RecordWord* wordOf(const QList<RecordWord>& words, const QString& text)
{
    for (const RecordWord& word : words) {
        if (word.text == text)
            return &word;
    }
    return nullptr;
}

class DepositRecordTest : public DepositTest {
protected:
    void SetUp() override
    {
        DepositTest::SetUp();
        if (!PdfText::available())
            GTEST_SKIP() << "poppler's tools are not installed";
    }

    ScriptedMessageBox boxes;
};

} // namespace

TEST_F(DepositRecordTest, LineSteppingEndsAPageAtLine58)
{
    struct Case {
        double current;
        double next;
        double currentAfter;
    };
    for (const Case& c : {Case{5, 6, 5}, Case{57, 58, 57}, Case{58, 0, 0}, Case{60, 0, 0}}) {
        double current = c.current;
        EXPECT_EQ(qevClsAccountDeposit::getNextLine(current, 0), c.next) << c.current;
        EXPECT_EQ(current, c.currentAfter) << c.current;
    }
}

TEST_F(DepositRecordTest, PaymentsChecksTotalsAndTallyStandInTheirColumns)
{
    payment(1, 1234.5, u"01"_s, QDate(2004, 7, 3));
    payment(2, 200, u"01"_s, QDate(2004, 7, 3));
    cashedCheck(250, bank);
    auto deposit = undeposited(u"01"_s, false);
    ASSERT_EQ(deposit->reciepts().Count(), 2);
    deposit->DepositNumber = 7;
    deposit->location = u"01"_s;
    deposit->ActualCashDeposited = 1234.5;

    FakeDirectPrintPort port(u"deposit-record"_s);
    deposit->printDepositRecord(12, 0, 3, 1, 0, 4);
    EXPECT_TRUE(boxes.take().isEmpty());
    ASSERT_EQ(port.jobs().size(), 1);
    ASSERT_TRUE(port.jobs().first().ended);
    const QString pdf = port.jobs().first().path;
    EXPECT_EQ(PdfText::pageCount(pdf), 1);
    const QList<RecordWord> words = recordWords(pdf);

    // Line 3 carries the headings at their inches from the printable left edge.
    const RecordWord* stock = wordOf(words, u"Stock"_s);
    ASSERT_NE(stock, nullptr);
    const double origin = stock->left;
    for (const auto& [heading, inches] : {std::pair{u"Way"_s, 0.75},
                                          {u"By"_s, 1.85},
                                          {u"Date"_s, 3.25},
                                          {u"Taken"_s, 3.8},
                                          {u"Acct"_s, 4.5},
                                          {u"Cash"_s, 5.6},
                                          {u"Check/Money"_s, 6.75}}) {
        // The heading on line 3, not a payment's text of the same word.
        const RecordWord* word = nullptr;
        for (const RecordWord& candidate : words) {
            if (!word && candidate.text == heading && qAbs(candidate.top - stock->top) < 1)
                word = &candidate;
        }
        ASSERT_NE(word, nullptr) << heading.toStdString();
        EXPECT_NEAR(word->left - origin, inches * 72, 1.5) << heading.toStdString();
    }

    // 1234.50 ends its twelve-character cell at x 5.0: seven characters
    // wide, five blanks in front.
    const RecordWord* cash = wordOf(words, u"1234.50"_s);
    ASSERT_NE(cash, nullptr);
    const double character = (cash->right - cash->left) / 7;
    EXPECT_NEAR(cash->left - origin, 5.0 * 72 + 5 * character, 1.5);
    EXPECT_NEAR(cash->top - stock->top, 2 * 12, 2);
    EXPECT_NE(wordOf(words, u"7/3/2004"_s), nullptr);
    const RecordWord* check = wordOf(words, u"200.00"_s);
    ASSERT_NE(check, nullptr);
    EXPECT_NEAR(check->right - origin, 6.5 * 72 + 12 * character, 1.5);

    // The cashed check is cash paid out; the totals leave it out.
    const RecordWord* paidOut = wordOf(words, u"-250.00"_s);
    ASSERT_NE(paidOut, nullptr);
    EXPECT_NEAR(paidOut->right, cash->right, 1);
    EXPECT_NEAR(paidOut->top - cash->top, 2 * 12, 2);
    QList<const RecordWord*> cashTotals;
    for (const RecordWord& word : words) {
        if (word.text == u"1234.50"_s)
            cashTotals.append(&word);
    }
    ASSERT_EQ(cashTotals.size(), 2);
    EXPECT_NEAR(cashTotals.last()->top - paidOut->top, 2 * 12, 2);

    // Columns apart by blanks in the text read back count as one blank.
    const QString text = PdfText::text(pdf).simplified();
    for (const QString& expected :
         {u"Deposit Record For Deposit 7"_s, u"Deposit Location: 01"_s, u"12 100 1200"_s,
          u"3 20 60"_s, u"1 10 10"_s, u"4 1 4"_s, u"Deposit = 1434.50"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
}

TEST_F(DepositRecordTest, AnEmptyDepositAndALongBody)
{
    struct Case {
        int payments;
        int pages;
        // The line of the "Deposit = " text on its page.
        double lastLine;
    };
    // Line 5 is the first body line; 54 payments fill the page to line 58
    // and the 55th goes to line 0 of the next page, without headings.
    for (const Case& c : {Case{0, 1, 13}, Case{54, 2, 8}, Case{55, 2, 9}}) {
        auto deposit = std::make_unique<qevClsAccountDeposit>();
        for (int i = 1; i <= c.payments; ++i)
            deposit->reciepts().Add(u"A payer with a long name"_s, 0, 10, 0, QDate(2024, 3, 1).startOfDay(),
                                    u"Cash"_s, u"ADM"_s, u"01"_s, QString(), i, u"S%1"_s.arg(i), 1);
        FakeDirectPrintPort port(u"deposit-record-%1"_s.arg(c.payments));
        deposit->printDepositRecord(0, 0, 0, 0, 0, 0);
        ASSERT_EQ(port.jobs().size(), 1);
        const QString pdf = port.jobs().first().path;
        EXPECT_EQ(PdfText::pageCount(pdf), c.pages) << c.payments;
        const QList<RecordWord> words = recordWords(pdf);
        const RecordWord* stock = wordOf(words, u"Stock"_s);
        ASSERT_NE(stock, nullptr);
        const RecordWord* deposited = nullptr;
        for (const RecordWord& word : words) {
            if (word.text == u"="_s)
                deposited = &word;
        }
        ASSERT_NE(deposited, nullptr);
        EXPECT_EQ(deposited->page, c.pages) << c.payments;
        // Line n stands n sixths of an inch (12 points) below line 0.
        const double lineZero = stock->top - 3 * 12;
        EXPECT_NEAR(deposited->top - lineZero, c.lastLine * 12, 3) << c.payments;
        if (c.payments == 0) {
            QList<const RecordWord*> zeros;
            for (const RecordWord& word : words) {
                if (word.text == u"0.00"_s)
                    zeros.append(&word);
            }
            ASSERT_EQ(zeros.size(), 3); // the totals twice, the deposit once
            EXPECT_NEAR(zeros.first()->top - stock->top, 3 * 12, 3);
        }
        if (c.payments >= 54) {
            const RecordWord* lastOfPage = wordOf(words, u"S54"_s);
            ASSERT_NE(lastOfPage, nullptr);
            EXPECT_EQ(lastOfPage->page, 1);
            EXPECT_NEAR(lastOfPage->top - stock->top, 55 * 12, 3);
            EXPECT_EQ(PdfText::text(pdf, 2).contains(u"Stock"_s), false);
            // The payer is cut to fifteen characters.
            EXPECT_NE(wordOf(words, u"with"_s), nullptr);
            EXPECT_EQ(wordOf(words, u"long"_s), nullptr);
        }
        if (c.payments == 55) {
            const RecordWord* firstOfPage = wordOf(words, u"S55"_s);
            ASSERT_NE(firstOfPage, nullptr);
            EXPECT_EQ(firstOfPage->page, 2);
            EXPECT_NEAR(firstOfPage->top - lineZero, 0, 3);
        }
    }
}

TEST_F(DepositRecordTest, APrinterThatFailsShowsWhy)
{
    qevClsAccountDeposit deposit;
    FakeDirectPrintPort port(u"deposit-record-failed"_s);
    port.setPrinterWorks(false);
    deposit.printDepositRecord(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(boxes.take(), QStringList{u"Error.|Deposit record could not be printed: No printer "
                                        u"is installed."_s});

    // An amount wider than its cell stops the record.
    port.setPrinterWorks(true);
    deposit.ActualCashDeposited = 1e12;
    deposit.printDepositRecord(0, 0, 0, 0, 0, 0);
    const QStringList shown = boxes.take();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(u"Error.|Deposit record could not be printed: "_s))
        << shown.first().toStdString();
    ASSERT_EQ(port.jobs().size(), 1);
    EXPECT_FALSE(port.jobs().first().ended);
}

// Without a printer the record goes to the PDF file chosen in the print
// dialog, as every printout of the program offers; a dialog cancelled
// prints nothing and says why.
TEST_F(DepositRecordTest, WithoutAPrinterTheRecordGoesToAChosenFile)
{
    fuvClsDirectPrintWindowsPort port;
    fuvClsDirectPrintPort::install(&port);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    const QString path = QDir(PdfText::outputFolder()).filePath(u"deposit-record-file.pdf"_s);
    QFile::remove(path);
    bool choose = false;
    int dialogs = 0;
    fuvModPrinting::setPrintDialogHook([&](QPrintDialog& dialog) {
        ++dialogs;
        if (choose)
            dialog.printer()->setOutputFileName(path);
        return choose;
    });
    qevClsAccountDeposit deposit;
    deposit.DepositNumber = 7;
    deposit.printDepositRecord(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(boxes.take(), QStringList{u"Error.|Deposit record could not be printed: No printer "
                                        u"is installed."_s});
    choose = true;
    deposit.printDepositRecord(0, 0, 0, 0, 0, 0);
    fuvModPrinting::setPrintDialogHook({});
    fuvClsDirectPrintPort::install(nullptr);
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(boxes.take().isEmpty());
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(printer.outputFileName().isEmpty());
    if (PdfText::available()) {
        EXPECT_TRUE(PdfText::text(path).contains(u"Deposit Record For Deposit 7"_s));
    }
}

// Amounts are rounded to the cent as money is everywhere: halves up.
TEST_F(DepositRecordTest, AmountCellsRoundHalfCentsUp)
{
    payment(1, 1.005, u"01"_s, QDate(2004, 7, 3));
    auto deposit = undeposited(u"01"_s, false);
    ASSERT_EQ(deposit->reciepts().Count(), 1);
    FakeDirectPrintPort port(u"deposit-record-rounding"_s);
    deposit->printDepositRecord(0, 0, 0, 0, 0, 0);
    ASSERT_EQ(port.jobs().size(), 1);
    const QStringList words = PdfText::text(port.jobs().first().path).split(
        QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    EXPECT_EQ(words.count(u"1.01"_s), 2) << words.join(u' ').toStdString();
    EXPECT_EQ(words.count(u"1.00"_s), 0);
}
