#include "DealFixture.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/fuvModXml.h"
#include "deal/NoteReceiptFigures.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealPrintouts.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "support/FakePreviewPort.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <functional>

// The payment and note receipts: painted on their drawn forms, saved as the
// stock number's receipt files, and reprinted from them.

namespace {

class ReceiptsTest : public DealTest {
protected:
    void SetUp() override
    {
        DealTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        DataFolder::setCurrent(m_folder.path());
        execute(QStringLiteral("UPDATE tblLocation SET Street = ?, City = ?, State = ?, Zip = ? "
                               "WHERE Location_ID = ?"),
                {QStringLiteral("900 Lot Rd"), QStringLiteral("Waco"), QStringLiteral("TX"),
                 QStringLiteral("76701"), QStringLiteral("01")});
        deal = saleOf(stockCar(QStringLiteral("1FTEX15H1RKA00004")), 3);
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        DealTest::TearDown();
    }
    // 120 in cash with 20 handed back, and 30 by check.
    static std::shared_ptr<qevClsPaymentGroup> group()
    {
        auto made = std::make_shared<qevClsPaymentGroup>();
        made->cust.set(customer(QStringLiteral("Rivera"), QStringLiteral("123-45-6789")));
        made->paymentDate = QDate(2024, 3, 15);
        made->payerDisplay = QStringLiteral("Dana Rivera");
        auto cash = made->paymentList->addTendered(qevClsWayPaid::cash, 100);
        cash->Change->list().Add(20, QString(), nullptr, -1);
        made->paymentList->addTendered(qevClsWayPaid::check, 30);
        return made;
    }
    QString receiptFolder() const { return DataFolder::current().receiptsFolder(); }
    QString paint(const std::function<void(fuvCtlPainter&)>& paint, const QString& name)
    {
        fuvClsPreviewPort::Document document;
        document.paintPage = [&paint](qint16, fuvCtlPainter& painter) {
            paint(painter);
        };
        return FakePreviewPort::pageText(document, name);
    }
    // The line of the page text that holds the caption.
    static QString lineWith(const QString& text, const QString& caption)
    {
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (line.contains(caption))
                return line.simplified();
        return {};
    }

    QTemporaryDir m_folder;
    FakePreviewPort previews;
    ScriptedMessageBox boxes;
    std::unique_ptr<qevClsDeal> deal;
    qevClsErrorMsgs errors;
};

} // namespace

TEST_F(ReceiptsTest, APaymentReceiptIsSavedThenShownWithItsMark)
{
    const auto paid = group();
    ASSERT_TRUE(deal->printRecipt(QStringLiteral("Deposit"), true, paid, errors))
        << errors.Display().toStdString();
    ASSERT_EQ(previews.windows().size(), 1);
    EXPECT_EQ(previews.windows().first()->document.caption,
              QStringLiteral("Print Preview - Receipt"));
    EXPECT_TRUE(previews.windows().first()->modal);

    const QString text = paint([this](fuvCtlPainter& p) { deal->ReceiptPaint(p); },
                               QStringLiteral("PaymentReceipt.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString flat = text.simplified();
    for (const char* expected :
         {"Receipt", "Received from", "3/15/2024", "Dana Rivera", "12 Elm St", "Dealership",
          "900 Lot Rd", "1FTEX15H1RKA00004", "$130.00", "One hundred thirty dollars and 0 cents",
          "$20.00", "Deposit", "Nonrefundable", "Austin, TX 78701"})
        EXPECT_TRUE(flat.contains(QString::fromLatin1(expected))) << expected;

    // Without the mark the word is not there.
    ASSERT_TRUE(deal->printRecipt(QStringLiteral("Refund"), false, paid, errors));
    const QString plain = paint([this](fuvCtlPainter& p) { deal->ReceiptPaint(p); },
                                QStringLiteral("PaymentReceipt-plain.pdf"));
    EXPECT_FALSE(plain.contains(QStringLiteral("Nonrefundable")));
}

TEST_F(ReceiptsTest, FastPrintPrintsAndAKeptWindowShowsTheNextReceipt)
{
    const auto paid = group();
    ASSERT_TRUE(
        deal->printRecipt(QStringLiteral("Deposit"), true, paid, errors, {}, {}, nullptr, true));
    ASSERT_EQ(previews.windows().size(), 1);
    const auto window = previews.windows().first();
    EXPECT_EQ(window->prints, 1);
    EXPECT_EQ(window->displays, 0);

    // The deal keeps the hidden window: its next receipt is shown in it,
    // modal, with the new values, whatever FastPrint says.
    ASSERT_TRUE(
        deal->printRecipt(QStringLiteral("Refund"), false, paid, errors, {}, {}, nullptr, true));
    EXPECT_EQ(previews.windows().size(), 1);
    EXPECT_EQ(window->prints, 1);
    EXPECT_EQ(window->displays, 1);
    EXPECT_TRUE(window->modal);
    EXPECT_EQ(deal->printouts().receiptPurpose, QStringLiteral("Refund"));

    // The note receipt keeps a window of its own.
    ASSERT_TRUE(deal->printNoteRecipt(paid, NoteReceiptFigures(), errors, {}, {}, nullptr, true));
    ASSERT_EQ(previews.windows().size(), 2);
    EXPECT_EQ(previews.windows().last()->prints, 1);
    EXPECT_EQ(previews.windows().last()->displays, 0);

    // A printer that fails is told by the window alone; the file is
    // written and the receipt adds no message of its own.
    previews.setPrinterWorks(false);
    qevClsDeal other;
    EXPECT_TRUE(
        other.printRecipt(QStringLiteral("Deposit"), true, paid, errors, {}, {}, nullptr, true));
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    EXPECT_TRUE(QFile::exists(QDir(receiptFolder()).filePath(QStringLiteral("savedOtherREC-1"))));
}

TEST_F(ReceiptsTest, APaymentTakenAtATimeOfDayPrintsItsTime)
{
    auto paid = group();
    paid->paymentTime = QTime(14, 5, 7);
    NoteReceiptFigures figures;
    ASSERT_TRUE(deal->printRecipt(QStringLiteral("Deposit"), true, paid, errors));
    ASSERT_TRUE(deal->printNoteRecipt(paid, figures, errors));
    struct Case {
        std::function<void(fuvCtlPainter&)> paint;
        const char* file;
    };
    for (const Case& c :
         {Case{[this](fuvCtlPainter& p) { deal->ReceiptPaint(p); }, "Receipt-time.pdf"},
          Case{[this](fuvCtlPainter& p) { deal->NoteReceiptPaint(p); }, "NoteReceipt-time.pdf"}}) {
        const QString text = paint(c.paint, QString::fromLatin1(c.file)).simplified();
        if (text.isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        // The date paid in the amounts block (the narrow date box at the top
        // holds the line of the date alone).
        EXPECT_TRUE(text.contains(QStringLiteral("3/15/2024 2:05:07 PM"))) << c.file;
    }
}

TEST_F(ReceiptsTest, TheOtherReceiptFileIsIndentedOwnerOnlyAndReadsBack)
{
    const auto paid = group();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(deal->printRecipt(QStringLiteral("Misc. Recieved Payment"), false, paid, errors));
    const QString name = QStringLiteral("savedOtherREC%1").arg(deal->stocknum());
    const QString path = QDir(receiptFolder()).filePath(name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\"?>")));
    EXPECT_TRUE(
        xml.contains(QStringLiteral("<") + name + QStringLiteral(">\r\n\t<qevClsPaymentGroup>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("\r\n\t<purpose>Misc. Recieved Payment</purpose>\r\n\t"
                                            "<nonRefund>False</nonRefund>\r\n</") +
                             name + QLatin1Char('>')));
    EXPECT_TRUE(xml.contains(QStringLiteral("3/15/2024")));
    EXPECT_FALSE(xml.contains(QStringLiteral("15.03.2024")));
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                          QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());

    qevClsPaymentGroup read;
    QString purpose;
    bool nonRefund = true;
    ASSERT_TRUE(deal->ImportRecDocument(read, purpose, nonRefund));
    EXPECT_EQ(purpose, QStringLiteral("Misc. Recieved Payment"));
    EXPECT_FALSE(nonRefund);
    EXPECT_NEAR(read.total(), 130, 0.005);
    EXPECT_EQ(read.paymentDate, QDate(2024, 3, 15));
    EXPECT_EQ(read.paymentList->Count(), 2);

    // A file without its purpose reads "0"; one without its flag reads False.
    QDomElement root = deal->ExportRec(*paid, QStringLiteral("x"), true);
    root.removeChild(fuvModXml::childNode(root, QStringLiteral("purpose")));
    root.removeChild(fuvModXml::childNode(root, QStringLiteral("nonRefund")));
    fuvModXml::saveElement(root, path);
    ASSERT_TRUE(deal->ImportRecDocument(read, purpose, nonRefund));
    EXPECT_EQ(purpose, QStringLiteral("0"));
    EXPECT_FALSE(nonRefund);
}

// Empty texts are kept in the receipt file as empty elements and read back
// empty, not as the "0" of a missing element.
TEST_F(ReceiptsTest, EmptyTextsOfTheReceiptFileReadBackEmpty)
{
    const auto paid = group();
    paid->remark = QString();
    paid->placePaid = QString();
    ASSERT_TRUE(deal->ExportRecDocument(*paid, QString(), false, errors))
        << errors.Display().toStdString();
    qevClsPaymentGroup read;
    QString purpose = QStringLiteral("unset");
    bool nonRefund = true;
    ASSERT_TRUE(deal->ImportRecDocument(read, purpose, nonRefund));
    EXPECT_EQ(purpose, QString());
    EXPECT_EQ(read.remark, QString());
    EXPECT_EQ(read.placePaid, QString());
}

TEST_F(ReceiptsTest, ARefundOnANewDealIsSavedUnderMinusOne)
{
    qevClsDeal refund;
    ASSERT_TRUE(refund.printRecipt(QStringLiteral("Refund"), false, group(), errors));
    EXPECT_TRUE(QFile::exists(QDir(receiptFolder()).filePath(QStringLiteral("savedOtherREC-1"))));
}

TEST_F(ReceiptsTest, TheNoteReceiptShowsPastDueAndPrepaidByTheAccountsPosition)
{
    const auto paid = group();
    NoteReceiptFigures figures;
    figures.NoteDueAfterPayment = 290;
    figures.intTaxCar = 4321.5;
    figures.nextpaymentdate = QDate(2024, 4, 15);
    figures.miscPaidList->Add(15, QDate(2024, 3, 1), 2, 1, QString(), QStringLiteral("Late fee"));
    struct Case {
        double behindAhead;
        const char* pastDue;
        const char* prepaid;
        const char* totalDue;
    };
    // The figure is positive when the account is ahead: behind by 50.00
    // prints 50.00 past due and nothing prepaid, ahead by 50.00 the other
    // way round; the total due is what is due less what is paid ahead.
    for (const Case& c :
         {Case{-50, "$50.00", "$0.00", "$340.00"}, Case{50, "$0.00", "$50.00", "$240.00"}}) {
        figures.amtbehindahead = c.behindAhead;
        ASSERT_TRUE(deal->printNoteRecipt(paid, figures, errors)) << errors.Display().toStdString();
        const QString text = paint([this](fuvCtlPainter& p) { deal->NoteReceiptPaint(p); },
                                   c.behindAhead > 0 ? QStringLiteral("NoteReceipt-ahead.pdf")
                                                     : QStringLiteral("NoteReceipt-behind.pdf"));
        if (text.isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        EXPECT_TRUE(
            lineWith(text, QStringLiteral("Past due")).endsWith(QString::fromLatin1(c.pastDue)))
            << lineWith(text, QStringLiteral("Past due")).toStdString();
        EXPECT_TRUE(
            lineWith(text, QStringLiteral("Prepaid")).endsWith(QString::fromLatin1(c.prepaid)));
        EXPECT_TRUE(
            lineWith(text, QStringLiteral("Total due")).endsWith(QString::fromLatin1(c.totalDue)));
        EXPECT_TRUE(text.contains(QStringLiteral("Late fee")));
        EXPECT_TRUE(text.contains(QStringLiteral("$4,321.50")));
        EXPECT_TRUE(text.contains(QStringLiteral("4/15/2024")));
        EXPECT_TRUE(text.contains(QStringLiteral("Cash")));
        EXPECT_TRUE(text.contains(QStringLiteral("$120.00"))); // 100 applied plus 20 change
    }
    EXPECT_EQ(previews.windows().first()->document.caption,
              QStringLiteral("Print Preview - Note Receipt"));
}

TEST_F(ReceiptsTest, ReprintsComeFromTheFilesAndABadFileChangesNothing)
{
    // No file yet: the message, no window.
    deal->printReciptFromFile();
    deal->printNoteRecieptFromFile();
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown().first().text,
              QStringLiteral("Error loading last reciept.  This reciept cannot be reprinted."));
    EXPECT_TRUE(previews.windows().isEmpty());

    const auto paid = group();
    NoteReceiptFigures figures;
    figures.intTaxCar = 999;
    figures.skipBallInfo = true;
    ASSERT_TRUE(deal->printNoteRecipt(paid, figures, errors));
    ASSERT_TRUE(deal->printRecipt(QStringLiteral("down"), true, paid, errors));
    FakePreviewPort::close(*previews.windows().at(0));
    FakePreviewPort::close(*previews.windows().at(1));
    qevClsDeal reprint;
    reprint.setStocknum(deal->stocknum());
    reprint.printNoteRecieptFromFile();
    ASSERT_EQ(previews.windows().size(), 3);
    EXPECT_EQ(previews.windows().at(2)->document.caption,
              QStringLiteral("Print Preview - Note Receipt"));
    EXPECT_EQ(reprint.car().Vin(), QStringLiteral("1FTEX15H1RKA00004"));
    EXPECT_FALSE(reprint.printouts().note.skipBallInfo);
    EXPECT_NEAR(reprint.printouts().note.intTaxCar, 999, 0.005);
    reprint.printReciptFromFile();
    ASSERT_EQ(previews.windows().size(), 4);
    EXPECT_EQ(previews.windows().at(3)->document.caption,
              QStringLiteral("Print Preview - Receipt"));
    EXPECT_EQ(reprint.printouts().receiptPurpose, QStringLiteral("down"));

    // A value that does not read: the message, and the receipt stays.
    const QString path =
        QDir(receiptFolder()).filePath(QStringLiteral("savedOtherREC%1").arg(deal->stocknum()));
    QDomElement root = deal->ExportRec(*paid, QStringLiteral("other"), true);
    fuvModXml::childNode(root, QStringLiteral("nonRefund"))
        .firstChild()
        .setNodeValue(QStringLiteral("maybe"));
    fuvModXml::saveElement(root, path);
    boxes.clear();
    reprint.printReciptFromFile();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(reprint.printouts().receiptPurpose, QStringLiteral("down"));
}

// Both receipts keep the very group they were given, so a repaint shows the
// group as it stands then.
TEST_F(ReceiptsTest, TheReceiptsKeepTheGroupTheyWereGiven)
{
    const auto paid = group();
    ASSERT_TRUE(deal->printRecipt(QStringLiteral("Deposit"), true, paid, errors))
        << errors.Display().toStdString();
    EXPECT_EQ(deal->printouts().receiptGroup, paid);
    const auto note = group();
    ASSERT_TRUE(deal->printNoteRecipt(note, NoteReceiptFigures(), errors))
        << errors.Display().toStdString();
    EXPECT_EQ(deal->printouts().receiptGroup, note);
}
