#include "DealFixture.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/ReceiptSwitches.h"
#include "deal/DirectNoteReceipt.h"
#include "deal/NoteReceiptFigures.h"
#include "deal/ReceiptLogFile.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsAccountPayment.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "printing/PdfText.h"
#include "support/FakeDirectPrintPort.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <utility>

// The payment and note receipts printed straight to the printer, and the
// note receipt's log that prints it again.

namespace {

class DirectReceiptsTest : public DealTest {
protected:
    void SetUp() override
    {
        DealTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = DataFolder::current();
        DataFolder::setCurrent(m_folder.path());
        ReceiptSwitches::set({QStringLiteral("dxm")});
        deal = saleOf(stockCar(QStringLiteral("1FTEX15H1RKA00007")), 3);
        payment = std::make_unique<qevClsPaymentGroup>();
        payment->cust.set(customer(QStringLiteral("Rivera"), QStringLiteral("123-45-6789")));
        payment->paymentType->setId(qevClsPaymentType::account);
        payment->paymentDate = QDate(2024, 3, 15);
        auto cash = payment->paymentList->addTendered(qevClsWayPaid::cash, 150.5);
        cash->Change->list().Add(20, QString(), nullptr, -1);
        figures.NoteDueAfterPayment = 300;
        figures.LastPaymentDate = QDate(2024, 3, 1);
        figures.intTaxCar = 4850.25;
        figures.nextpaymentdate = QDate(2024, 4, 1);
        figures.amtbehindahead = -35.5;
        figures.paidOnMisc = 25;
        figures.miscPaidList->Add(25, QDate(2024, 3, 1), 2, 1, QString(),
                                 QStringLiteral("Late fee charged on the account"));
        figures.miscListBeforePayment->Add(25, 1, QStringLiteral("Late fee"), QDate(2024, 3, 1),
                                          QDate(2024, 3, 1), -1, 1, 0, QDate(1900, 1, 1));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ReceiptSwitches::set({QStringLiteral("dxm")});
        DataFolder::setCurrent(m_previousFolder.path());
        DealTest::TearDown();
    }
    QStringList logOf(qint32 stock) const
    {
        return ReceiptLogFile::read(stock).value_or(QStringList());
    }
    qint32 stock() const { return deal->stocknum(); }

    QTemporaryDir m_folder;

    DataFolder m_previousFolder{QString()};
    ScriptedMessageBox boxes;
    std::unique_ptr<qevClsDeal> deal;
    std::unique_ptr<qevClsPaymentGroup> payment;
    NoteReceiptFigures figures;
};

} // namespace

TEST_F(DirectReceiptsTest, TheReprintFromTheLogPaintsTheSheetOfTheFirstPrint)
{
    FakeDirectPrintPort printer(QStringLiteral("DirectNoteReceipt"));
    printer.setSheetImages(true);
    deal->printNoteRecipt2(*payment, figures);
    // Three copies by default, each a job of its own, the log one page.
    ASSERT_EQ(printer.jobs().size(), 3);
    EXPECT_EQ(printer.jobs()[0].documentName, QStringLiteral("Note Receipt"));
    EXPECT_EQ(printer.prompts().first(),
              QStringLiteral("Data Required.: How many copies of the receipt would you like?"));
    const QStringList log = logOf(stock());
    EXPECT_EQ(log.count(QStringLiteral("Break down complete")), 1);
    EXPECT_EQ(*printer.jobs()[0].sheet, *printer.jobs()[2].sheet);

    deal->PrintRecieptFromFile2();
    ASSERT_EQ(printer.jobs().size(), 6);
    for (int job = 3; job < 6; ++job)
        EXPECT_EQ(*printer.jobs()[job].sheet, *printer.jobs()[0].sheet) << job;
    // The reprint only reads.
    EXPECT_EQ(logOf(stock()), log);
    EXPECT_EQ(boxes.shown().size(), 6);
    EXPECT_EQ(boxes.shown().last().text,
              QStringLiteral("Please put in a regular sized piece of paper for receipt"));
}

TEST_F(DirectReceiptsTest, TheLogHoldsThePageInItsItemOrderWithUsNumbers)
{
    // Written the same on a German machine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FakeDirectPrintPort printer(QStringLiteral("DirectNoteReceipt-log"));
    printer.answerNext(QStringLiteral("1"));
    deal->printNoteRecipt2(*payment, figures);
    const QStringList log = logOf(stock());
    ASSERT_GE(log.size(), 45) << log.join(u'|').toStdString();
    EXPECT_EQ(log.mid(3, 7), (QStringList{QStringLiteral("CHECK VEHICLE FLUIDS OFTEN"), log[4],
                                          QStringLiteral("On"), QStringLiteral("3/15/2024"),
                                          QStringLiteral("Received "), QStringLiteral(" 150.5 "),
                                          QStringLiteral("Misc Fee")}));
    const qsizetype by = log.indexOf(QStringLiteral("by "));
    ASSERT_NE(by, -1);
    // Items 22 to 31: the total due (row 26) is logged after the next payment.
    EXPECT_EQ(log.mid(by + 1, 10),
              (QStringList{QStringLiteral("NEXT PAYMENT OF "), QStringLiteral(" 300 "),
                           QStringLiteral(" 335.5 "), QStringLiteral("PLUS PASTDUE OF "),
                           QStringLiteral(" 35.5 "), QStringLiteral("PLUS MISC FEES OF"),
                           QStringLiteral(" 0 "), QStringLiteral("EQUALS "),
                           QStringLiteral("DUE ON "), QStringLiteral("4/1/2024")}));
    EXPECT_EQ(log.mid(by + 11, 15),
              (QStringList{QStringLiteral("Break down of payment:"), QStringLiteral("Cash: "),
                           QStringLiteral(" 150.5 "), QStringLiteral("Break down complete"),
                           QStringLiteral("Paid on car: "), QStringLiteral(" 125.5 "),
                           QStringLiteral("Paid on misc fees: "),
                           QStringLiteral("Late fee charged on  25.00"), QStringLiteral("FinMisc"),
                           QStringLiteral(" 25 "), QStringLiteral("Change : "),
                           QStringLiteral(" 20 "), QStringLiteral("Dana Rivera"),
                           QStringLiteral("12 Elm St"), QStringLiteral("Austin, TX 78701")}));
    EXPECT_EQ(QFile::permissions(ReceiptLogFile::path(stock())) &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                   QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST_F(DirectReceiptsTest, TheAmountBehindOrAheadIsLoggedWithoutItsSign)
{
    const struct {
        double amtbehindahead;
        const char* caption;
        const char* amount;
    } cases[] = {{0, "LESS PREPAID OF ", " 0 "}, {-35.5, "PLUS PASTDUE OF ", " 35.5 "}};
    for (const auto& c : cases) {
        FakeDirectPrintPort printer(QStringLiteral("DirectNoteReceipt-ahead"));
        printer.answerNext(QStringLiteral("1"));
        figures.amtbehindahead = c.amtbehindahead;
        deal->printNoteRecipt2(*payment, figures);
        const QStringList log = logOf(stock());
        const qsizetype caption = log.indexOf(QString::fromLatin1(c.caption));
        ASSERT_NE(caption, -1) << log.join(u'|').toStdString();
        ASSERT_LT(caption + 1, log.size());
        EXPECT_EQ(log[caption + 1], QString::fromLatin1(c.amount)) << c.amtbehindahead;
    }
}

// The log is a text of the workstation's ANSI code page: a typographic
// apostrophe, a dash and the euro sign keep their one byte each and read back.
TEST_F(DirectReceiptsTest, TheLogIsWrittenInTheAnsiCodePage)
{
    const QString name = QStringLiteral("Dana O\u2019Brien \u2013 \u20ac5");
    QString reason;
    ASSERT_TRUE(ReceiptLogFile::write(stock(), {name, QStringLiteral("False")}, reason))
        << reason.toStdString();
    QFile file(ReceiptLogFile::path(stock()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Dana O\x92"
                                         "Brien \x96 \x80"
                                         "5\r\nFalse\r\n"));
    EXPECT_EQ(logOf(stock()), (QStringList{name, QStringLiteral("False")}));
}

TEST_F(DirectReceiptsTest, TheMiscTotalAndTheChangeStandOnRowsOfTheirOwn)
{
    DirectNoteReceipt::Facts facts;
    facts.stocknum = 7;
    facts.now = QDateTime(QDate(2024, 3, 20), QTime(9, 0));
    for (const qsizetype items : {0, 1, 3}) {
        NoteReceiptFigures some = figures;
        // A list of its own: the copy shares the figures' lists.
        some.miscPaidList = std::make_shared<qevClsAccountPaymentList>();
        for (qsizetype i = 0; i < items; ++i)
            some.miscPaidList->Add(25.0 / double(items), QDate(2024, 3, 1), 2, qint16(i + 1),
                                  QString(), QStringLiteral("Fee %1").arg(i));
        const DirectReceiptPage page = DirectNoteReceipt::compose(*payment, some, facts);
        // The misc total is the amount printed at x 2.5 after the items.
        double miscTotalRow = -1;
        double changeRow = -1;
        for (const DirectReceiptPage::Step& step : page.steps()) {
            if (step.kind == DirectReceiptPage::Step::Kind::Text &&
                step.text == QStringLiteral(" 25 ") && step.x == 2.5)
                miscTotalRow = step.y;
            if (step.text == QStringLiteral("Change : "))
                changeRow = step.y;
        }
        ASSERT_NE(miscTotalRow, -1) << items;
        ASSERT_NE(changeRow, -1) << items;
        EXPECT_NE(miscTotalRow, changeRow) << items;
        // And the reprint puts them where the first print did.
        const std::optional<DirectReceiptPage> read = DirectNoteReceipt::read(page.logLines());
        ASSERT_TRUE(read) << items;
        QList<DirectReceiptPage::Step> printed;
        for (const auto& step : page.steps())
            if (step.kind != DirectReceiptPage::Step::Kind::Marker)
                printed.append(step);
        EXPECT_EQ(read->steps(), printed) << items;
    }
}

TEST_F(DirectReceiptsTest, ThePaymentsOwnTimeOfDayIsPrinted)
{
    // The note receipt: the payment's own time; a payment of today without
    // one takes the time of the first print.
    DirectNoteReceipt::Facts facts;
    facts.stocknum = 7;
    facts.now = QDateTime(QDate(2024, 3, 15), QTime(9, 0));
    struct Case {
        QTime taken;
        const char* printed;
    };
    for (const Case& c :
         {Case{QTime(14, 5, 7), "3/15/2024 2:05:07 PM"}, Case{QTime(), "3/15/2024 9:00:00 AM"}}) {
        payment->paymentTime = c.taken;
        const QStringList log = DirectNoteReceipt::compose(*payment, figures, facts).logLines();
        ASSERT_GT(log.size(), 6);
        EXPECT_EQ(log[6], QString::fromLatin1(c.printed));
    }

    // The payment receipt.
    payment->paymentTime = QTime(14, 5, 7);
    FakeDirectPrintPort printer(QStringLiteral("DirectPaymentReceipt-time"));
    printer.answerNext(QStringLiteral("1"));
    boxes.answerNext(MessageBox::Answer::Ok);
    boxes.answerNext(MessageBox::Answer::No);
    deal->printRecpt(QStringLiteral("Deposit"), false, *payment);
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_EQ(printer.jobs().first().documentName, QStringLiteral("Receipt"));
    const QString text =
        PdfText::available() ? PdfText::text(printer.jobs().first().path).simplified() : QString();
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("Recived On: 3/15/2024 2:05:07 PM")))
        << text.toStdString();
}

// The last receipt's log is removed before the copies are asked for: a
// receipt that yields no copy leaves an empty log in its place.
TEST_F(DirectReceiptsTest, AReceiptWithoutCopiesLeavesAnEmptyLog)
{
    FakeDirectPrintPort printer(QStringLiteral("DirectNoteReceipt-none"));
    printer.answerNext(QStringLiteral("1"));
    deal->printNoteRecipt2(*payment, figures);
    ASSERT_FALSE(logOf(stock()).isEmpty());
    for (const std::optional<QString>& answer :
         {std::optional<QString>(QStringLiteral("0")), std::optional<QString>(QStringLiteral("-1")),
          std::optional<QString>(QStringLiteral("two")), std::optional<QString>(QString()),
          std::optional<QString>()}) {
        QString reason;
        ASSERT_TRUE(ReceiptLogFile::write(stock(), {QStringLiteral("earlier")}, reason));
        printer.answerNext(answer);
        deal->printNoteRecipt2(*payment, figures);
        const QString shown = answer.value_or(QStringLiteral("<cancel>"));
        EXPECT_TRUE(QFile::exists(ReceiptLogFile::path(stock()))) << shown.toStdString();
        EXPECT_EQ(QFile(ReceiptLogFile::path(stock())).size(), 0) << shown.toStdString();
    }
    EXPECT_EQ(printer.jobs().size(), 1);
}

// A log that cannot be removed is told before the copies are asked for;
// Cancel goes on without a log and keeps the old one.
TEST_F(DirectReceiptsTest, ALogThatCannotBeRemovedIsToldBeforeTheCopiesPrompt)
{
    FakeDirectPrintPort printer(QStringLiteral("DirectNoteReceipt-open"));
    // Something no removal takes away stands where the log goes.
    const QString path = ReceiptLogFile::path(stock());
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/held")));
    boxes.answerNext(MessageBox::Answer::Ok);
    boxes.answerNext(MessageBox::Answer::Cancel);
    printer.answerNext(QStringLiteral("0"));
    deal->printNoteRecipt2(*payment, figures);
    const QString held = QStringLiteral("The file ") + path +
                         QStringLiteral(" is open.\r\nPlease close the file and click OK to try "
                                        "again, click Cancel to continue printing the receipt "
                                        "without creating a back-up copy.");
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown().at(0).text, held);
    EXPECT_EQ(boxes.shown().at(1).text, held);
    EXPECT_EQ(boxes.shown().at(0).title, MessageBox::programTitle());
    EXPECT_EQ(printer.prompts().size(), 1);
    EXPECT_TRUE(printer.jobs().isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(DirectReceiptsTest, ShortFormsAndLeftOutPartsAreMarkedInTheLog)
{
    FakeDirectPrintPort printer(QStringLiteral("DirectNoteReceipt-short"));
    payment->paymentType->setId(qevClsPaymentType::other);
    figures.skipBallInfo = true;
    figures.nextpaymentdate = QDate(1900, 1, 1);
    printer.answerNext(QStringLiteral("1"));
    deal->printNoteRecipt2(*payment, figures);
    // No next due date: today's, handed back too.
    EXPECT_EQ(figures.nextpaymentdate, QDate::currentDate());
    const QStringList log = logOf(stock());
    ASSERT_GE(log.size(), 14);
    EXPECT_EQ(log[9], QStringLiteral("False"));
    EXPECT_EQ(
        log.mid(13),
        (QStringList{QStringLiteral("to pay on"), QStringLiteral("False"), deal->car().carInfo(),
                     QStringLiteral("Break down of payment:"), QStringLiteral("Cash: "),
                     QStringLiteral(" 150.5 "), QStringLiteral("Break down complete"),
                     QStringLiteral("False2"), QStringLiteral("Dana Rivera"),
                     QStringLiteral("12 Elm St"), QStringLiteral("Austin, TX 78701")}));
}

TEST_F(DirectReceiptsTest, WithReceiptsSwitchedOffNothingIsAskedPrintedOrWritten)
{
    ReceiptSwitches::set({QStringLiteral("dxm"), QStringLiteral("2"), QStringLiteral("False")});
    FakeDirectPrintPort printer(QStringLiteral("DirectReceipt-off"));
    deal->printNoteRecipt2(*payment, figures);
    deal->PrintRecieptFromFile2();
    deal->printRecpt(QStringLiteral("Deposit"), true, *payment);
    EXPECT_TRUE(printer.prompts().isEmpty());
    EXPECT_TRUE(printer.jobs().isEmpty());
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(QFile::exists(ReceiptLogFile::path(stock())));
}

TEST_F(DirectReceiptsTest, AMissingOrEmptyLogReprintsNothing)
{
    FakeDirectPrintPort printer(QStringLiteral("DirectNoteReceipt-missing"));
    deal->PrintRecieptFromFile2();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text, QStringLiteral("receipt log not found."));

    boxes.clear();
    QString reason;
    ASSERT_TRUE(ReceiptLogFile::write(stock(), {}, reason)) << reason.toStdString();
    printer.answerNext(QStringLiteral("0"));
    deal->PrintRecieptFromFile2();
    // The paper prompt, then the end without a word.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("Please put in a regular sized piece of paper for receipt"));
    EXPECT_TRUE(printer.jobs().isEmpty());
}

TEST_F(DirectReceiptsTest, APrinterFailurePointsToTheLogThatHoldsTheReceipt)
{
    FakeDirectPrintPort printer(QStringLiteral("DirectNoteReceipt-failed"));
    printer.setPrinterWorks(false);
    deal->printNoteRecipt2(*payment, figures);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Error."));
    EXPECT_EQ(boxes.shown().last().text,
              QStringLiteral("Cannot print receipt, please check printer. receipt saved in account "
                             "receipt log: No printer is installed."));
    EXPECT_FALSE(logOf(stock()).isEmpty());
}

TEST_F(DirectReceiptsTest, ThePaymentReceiptPrintsEachCopyAsAJobAndOffersAnother)
{
    FakeDirectPrintPort printer(QStringLiteral("DirectPaymentReceipt"));
    printer.answerNext(QStringLiteral("2"));
    boxes.answerNext(MessageBox::Answer::Ok);
    boxes.answerNext(MessageBox::Answer::Ok);
    boxes.answerNext(MessageBox::Answer::Yes);
    boxes.answerNext(MessageBox::Answer::Ok);
    boxes.answerNext(MessageBox::Answer::No);
    deal->printRecpt(QStringLiteral("Deposit"), true, *payment);
    EXPECT_EQ(printer.prompts(),
              QStringList{QStringLiteral(
                  "Data Required.: How many copies of the receipt do you wish to print?")});
    ASSERT_EQ(printer.jobs().size(), 3);
    QStringList texts;
    for (const auto& box : boxes.shown())
        texts.append(box.title + QStringLiteral(": ") + box.text);
    const QString paper = QStringLiteral(
        "Printer: Please put in a regular sized blank sheet of paper to print payment  receipt");
    const QString another =
        QStringLiteral("Confirmation Required.: Do you wish to print another copy of the receipt?");
    EXPECT_EQ(texts, (QStringList{paper, paper, another, paper, another}));
    // Nothing keeps the payment receipt.
    EXPECT_FALSE(QFile::exists(ReceiptLogFile::path(stock())));

    const QString text =
        PdfText::available() ? PdfText::text(printer.jobs().first().path).simplified() : QString();
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"Recived On: 3/15/2024", "Received", "150.50", "Nonrefundable",
                                 "dollars and 50 cents", "Rivera, Dana", "vehicle", "Deposit",
                                 "All deposits are transferable but not refundable."})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

// The location of the first copy may fail to load (its lines print
// empty); a later copy's failure ends the receipt with its message.
TEST_F(DirectReceiptsTest, ALocationLostAfterTheFirstCopyEndsThePaymentReceipt)
{
    FakeDirectPrintPort printer(QStringLiteral("DirectPaymentReceipt-lost"));
    printer.answerNext(QStringLiteral("3"));
    bool lost = false;
    printer.setAfterJob([this, &lost] {
        if (!std::exchange(lost, true))
            execute(QStringLiteral("ALTER TABLE tblLocation RENAME TO tblLocation_gone"));
    });
    // Paper prompts, then No to another copy should all three print.
    for (int box = 0; box < 3; ++box)
        boxes.answerNext(MessageBox::Answer::Ok);
    boxes.answerNext(MessageBox::Answer::No);
    deal->printRecpt(QStringLiteral("Deposit"), true, *payment);
    EXPECT_EQ(printer.jobs().size(), 1);
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Error."));
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Error printing receipt."));
}

TEST_F(DirectReceiptsTest, APaymentOfNothingPrintsNoReceipt)
{
    FakeDirectPrintPort printer(QStringLiteral("DirectPaymentReceipt-zero"));
    qevClsPaymentGroup nothing;
    nothing.cust.set(customer(QStringLiteral("Rivera"), QStringLiteral("123-45-6789")));
    deal->printRecpt(QStringLiteral("Deposit"), true, nothing);
    EXPECT_TRUE(printer.prompts().isEmpty());
    EXPECT_TRUE(printer.jobs().isEmpty());
}
