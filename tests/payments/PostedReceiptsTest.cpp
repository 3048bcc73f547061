#include "PaymentFixture.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsAccount.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealPrintouts.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "printing/fuvModPrinting.h"
#include "service/ReceiptNotice.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"
#include "support/FakePreviewPort.h"
#include "support/PaymentDeskRows.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

// The receipts the facade prints once a payment, a sale or a refund is
// stored: which receipt, how it is shown, its saved file, and a receipt
// that cannot be saved or printed told apart from a failed posting.

namespace {

// Hands back the asked amount in cash, as the Receive Payment window does.
class CashTaker final : public SalePaymentTaker {
public:
    bool takePayment(const Request& request, qevClsPaymentGroup& group) override
    {
        group.paymentType->setId(qevClsPaymentType::down);
        group.paymentDate = request.paymentDate;
        group.casher->setId(request.user);
        group.paymentList->addTendered(qevClsWayPaid::cash, request.amount);
        return true;
    }
};

class PostedReceiptsTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_previousFolder = DataFolder::current();
        DataFolder::setCurrent(m_folder.path());
        client = std::make_unique<qevClsVoreClient>();
    }
    void TearDown() override
    {
        client.reset();
        DataFolder::setCurrent(m_previousFolder.path());
        PaymentTest::TearDown();
    }

    // Posts a group through the facade as the payment desk does; the result.
    bool pay(qevClsPaymentGroup& group, qint32 stock)
    {
        group.deal->setStocknum(stock);
        group.cust.set(customer(QStringLiteral("Rivera"), QStringLiteral("123-45-6789")));
        qevClsMiscRecords before;
        return client->makePayment(1, group, position, miscAfter, before, 300, errors);
    }
    QString receiptFile(const QString& root, qint32 stock) const
    {
        return DataFolder::current().receiptsFolder() + root + QString::number(stock);
    }
    // The only window the preview port opened.
    FakePreviewPort::Record& onlyWindow()
    {
        EXPECT_EQ(previews.windows().size(), 1);
        return *previews.windows().last();
    }
    QList<ScriptedMessageBox::Request> notices() const
    {
        QList<ScriptedMessageBox::Request> found;
        for (const auto& box : boxes.shown())
            if (box.title == ReceiptNotice::title())
                found.append(box);
        return found;
    }
    qint64 groupsOf(qint32 payType) const
    {
        return count(QStringLiteral("tblPaymentGroup"), QStringLiteral("payType = ?"), {payType});
    }

    QTemporaryDir m_folder;

    DataFolder m_previousFolder{QString()};
    FakePreviewPort previews;
    ScriptedMessageBox boxes;
    std::unique_ptr<qevClsVoreClient> client;
    qevClsVoreClient::DeskPosition position;
    qevClsMiscRecords miscAfter;
    qevClsErrorMsgs errors;
};

} // namespace

TEST_F(PostedReceiptsTest, ANotePaymentPrintsItsNoteReceiptAtOnceWithTheFiguresAfterIt)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12345"));
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});
    ASSERT_TRUE(pay(*group, stock)) << errors.Display().toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.Display().toStdString();
    EXPECT_TRUE(notices().isEmpty());

    const FakePreviewPort::Record& window = onlyWindow();
    EXPECT_EQ(window.document.caption, QStringLiteral("Print Preview - Note Receipt"));
    EXPECT_EQ(window.prints, 1);
    EXPECT_EQ(window.displays, 0);
    EXPECT_TRUE(QFile::exists(receiptFile(QStringLiteral("savedREC"), stock)));

    // The deal it was painted from is gone: the printed page is read back.
    const QString text = FakePreviewPort::pdfText(window.printedPdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString flat = text.simplified();
    EXPECT_TRUE(flat.contains(QStringLiteral("$300.00"))) << flat.toStdString();
    EXPECT_TRUE(flat.contains(QStringLiteral("Three hundred zero dollars and 0 cents")));
    EXPECT_TRUE(flat.contains(QStringLiteral("1FTRW08L43KA12345")));
    // The balance after the payment, as the facade handed it to the desk.
    EXPECT_TRUE(flat.contains(fuvModPrinting::currencyText(position.balance)))
        << flat.toStdString();
}

// The figures after a payment are those of the next due date after the
// payment's date: what is due then and the amount behind or ahead then, also
// when part of an instalment is paid on its own due date.
TEST_F(PostedReceiptsTest, APartPaymentOnItsDueDateIsFollowedByTheNextDueDatesFigures)
{
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12346"));
    QDate day = QDate::currentDate();
    const QDate firstDue = [&] {
        qevClsDeal sold;
        sold.fromStock(stock, errors, true);
        return sold.getNextPaymentDateAfterToday(day);
    }();
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 100}});
    group->paymentDate = firstDue;
    ASSERT_TRUE(pay(*group, stock)) << errors.Display().toStdString();

    qevClsDeal deal;
    deal.fromStock(stock, errors, true);
    day = firstDue;
    const QDate nextDue = deal.getNextPaymentDateAfterToday(day);
    EXPECT_EQ(position.nextDueDate, nextDue);
    day = nextDue;
    double behindAhead = 0;
    double dueThen = 0;
    qevClsMiscRecords miscThen;
    QDate later;
    double dueLater = 0;
    qevClsMiscRecords miscLater;
    deal.getPaymentDue(day, behindAhead, dueThen, miscThen, later, dueLater, miscLater);
    EXPECT_NEAR(position.nextPayment, dueThen, 0.005);
    EXPECT_NEAR(position.behindAhead, behindAhead, 0.005);
    EXPECT_EQ(miscAfter.Count(), miscThen.Count());
}

TEST_F(PostedReceiptsTest, DepositsAndOtherMoneyPrintThePaymentReceiptAtOnce)
{
    const struct {
        qint32 payType;
        QString purpose;
        bool nonRefund;
    } cases[] = {{qevClsPaymentType::deposit, QStringLiteral("Deposit"), true},
                 {qevClsPaymentType::other, QStringLiteral("Misc. Recieved Payment"), false}};
    int vin = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.purpose.toStdString());
        const qint32 stock = c.payType == qevClsPaymentType::deposit
                                 ? stockCar(QStringLiteral("1FTRW08L43KA2000%1").arg(++vin))
                                 : soldNote(QStringLiteral("1FTRW08L43KA2000%1").arg(++vin));
        previews.windows().clear();
        auto group = groupOf(c.payType, {{qevClsWayPaid::cash, 150}});
        ASSERT_TRUE(pay(*group, stock)) << errors.Display().toStdString();
        EXPECT_EQ(groupsOf(c.payType), 1);
        EXPECT_TRUE(notices().isEmpty());
        const FakePreviewPort::Record& window = onlyWindow();
        EXPECT_EQ(window.document.caption, QStringLiteral("Print Preview - Receipt"));
        EXPECT_EQ(window.prints, 1);
        EXPECT_EQ(window.displays, 0);

        // The saved receipt holds the purpose and the mark.
        qevClsDeal reader;
        reader.setStocknum(stock);
        qevClsPaymentGroup saved;
        QString purpose;
        bool nonRefund = !c.nonRefund;
        ASSERT_TRUE(reader.ImportRecDocument(saved, purpose, nonRefund));
        EXPECT_EQ(purpose, c.purpose);
        EXPECT_EQ(nonRefund, c.nonRefund);
        EXPECT_NEAR(saved.total(), 150.00, 0.005);
    }
}

TEST_F(PostedReceiptsTest, ANoteSaleShowsTheDownPaymentReceiptForTheFirstBuyer)
{
    const qint32 stock = stockCar(QStringLiteral("1FTRW08L43KA30001"));
    auto sale = saleOf(stock, 3);
    sale->itemized().setAmount(qevClsItemizedCharges::DownPaymentCode, 5000);
    CashTaker taker;
    bool stopped = false;
    ASSERT_TRUE(client->addDeal(*sale, 1, errors, taker, nullptr, stopped))
        << errors.Display().toStdString();
    EXPECT_TRUE(notices().isEmpty());

    // Shown for the clerk, not printed at once; a note sale has no bill of
    // sale here.
    const FakePreviewPort::Record& window = onlyWindow();
    EXPECT_EQ(window.document.caption, QStringLiteral("Print Preview - Receipt"));
    EXPECT_EQ(window.displays, 1);
    EXPECT_TRUE(window.modal);
    EXPECT_EQ(window.prints, 0);
    const qevClsDealPrintouts& kept = sale->printouts();
    EXPECT_EQ(kept.receiptPurpose, QStringLiteral("down"));
    EXPECT_TRUE(kept.receiptNonRefund);
    ASSERT_TRUE(kept.receiptGroup);
    EXPECT_NEAR(kept.receiptGroup->total(), 5000.00, 0.005);
    EXPECT_EQ(kept.receiptGroup->cust->LastName(), QStringLiteral("Rivera"));
    EXPECT_TRUE(QFile::exists(receiptFile(QStringLiteral("savedOtherREC"), stock)));
}

// The receipt of a sale's payment, as the sale's payment window hands the
// group back (no payer of its own, so no payer's name) and, for a note sale,
// as the contract wizard makes the deal (the car without its stock id): the
// Stock box and the file name take the stock id the dealer gave the car, and
// "Paid by" the buyer.
TEST_F(PostedReceiptsTest, ASaleReceiptShowsTheCarsStockIdAndWhoPaid)
{
    const struct {
        qint32 type;
        const char* vin;
        QString purpose;
    } cases[] = {{1, "1FTRW08L43KA30011", QStringLiteral("Cash deal Payment")},
                 {3, "1FTRW08L43KA30012", QStringLiteral("down")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        previews.windows().clear();
        const qint32 stock = stockCar(QString::fromLatin1(c.vin));
        db->connect()->execute(
            QStringLiteral("UPDATE tblDeal SET Old_System_ID = ? WHERE Stock_Number = ?"),
            {QStringLiteral("A-77%1").arg(c.type), stock});
        auto sale = saleOf(stock, c.type);
        if (c.type == 3) {
            sale->itemized().setAmount(qevClsItemizedCharges::DownPaymentCode, 5000);
            sale->car().setStockId(QString());
        }
        CashTaker taker;
        bool stopped = false;
        ASSERT_TRUE(client->addDeal(*sale, 1, errors, taker, nullptr, stopped))
            << errors.Display().toStdString();
        ASSERT_GE(previews.windows().size(), 1);
        const FakePreviewPort::Record& window = *previews.windows().first();
        EXPECT_EQ(window.document.caption, QStringLiteral("Print Preview - Receipt"));
        EXPECT_EQ(sale->printouts().receiptPurpose, c.purpose);
        const QString stockId = QStringLiteral("A-77%1").arg(c.type);
        EXPECT_EQ(window.document.stockId, stockId);
        ASSERT_TRUE(sale->printouts().receiptGroup);
        EXPECT_EQ(sale->printouts().receiptGroup->payerDisplay, QStringLiteral("Dana Rivera"));
        const QString text = FakePreviewPort::pageText(
            window.document, QStringLiteral("sale-receipt-%1.pdf").arg(c.type));
        if (text.isEmpty())
            continue;
        EXPECT_TRUE(text.contains(stockId.left(6))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Dana Rivera"))) << text.toStdString();
    }
}

TEST_F(PostedReceiptsTest, ARefundIsShownOnADealWithoutAVehicle)
{
    {
        const auto connection = db->connect();
        PaymentDeskRows rows(*connection);
        rows.person(905, QStringLiteral("Ann"), QStringLiteral("O'Neil"));
        rows.account(910, QStringLiteral("Parts"), 10);
        rows.account(912, QStringLiteral("Bank"));
        rows.transaction(901, {{910, 100}}, 905, -1, QStringLiteral("1009"), 912);
    }
    qevClsRefund refund;
    refund.Transaction->fromID(901);
    ASSERT_EQ(refund.Transaction->id, 901);
    refund.separateRefund(*refund.Transaction, 40, 0, 25, 0);
    refund.tDate = QDate(2026, 3, 10);
    refund.toAccount->id = 912;
    ASSERT_TRUE(client->addRefund(1, refund, errors)) << errors.Display().toStdString();
    EXPECT_TRUE(notices().isEmpty());

    const FakePreviewPort::Record& window = onlyWindow();
    EXPECT_EQ(window.document.caption, QStringLiteral("Print Preview - Receipt"));
    EXPECT_EQ(window.displays, 1);
    EXPECT_EQ(window.prints, 0);
    qevClsDeal reader;
    qevClsPaymentGroup saved;
    QString purpose;
    bool nonRefund = true;
    ASSERT_TRUE(reader.ImportRecDocument(saved, purpose, nonRefund));
    EXPECT_TRUE(QFile::exists(receiptFile(QStringLiteral("savedOtherREC"), -1)));
    EXPECT_EQ(purpose, QStringLiteral("Refund"));
    EXPECT_FALSE(nonRefund);
    EXPECT_EQ(saved.paymentDate, QDate(2026, 3, 10));
    EXPECT_EQ(saved.cust->LastName(), QStringLiteral("O'Neil"));
    // Cash first, then the check, one payment each.
    ASSERT_EQ(saved.paymentList->Count(), 2);
    EXPECT_NEAR(saved.paymentList->item(1)->total(), 40.00, 0.005);
    EXPECT_NEAR(saved.paymentList->item(2)->total(), 25.00, 0.005);
}

TEST_F(PostedReceiptsTest, AReceiptThatCannotBeSavedOrPrintedLeavesThePaymentPosted)
{
    const struct {
        const char* problem;
        bool folderWritable;
        bool printerWorks;
    } cases[] = {{"receipt folder not writable", false, true}, {"no printer", true, false}};
    int vin = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA4000%1").arg(++vin));
        const QString folder = DataFolder::current().receiptsFolder();
        QFile::remove(receiptFile(QStringLiteral("savedREC"), stock));
        QDir().rmdir(folder);
        if (!c.folderWritable) {
            // A file where the folder should be: nothing can be written there.
            QFile blocker(QDir::cleanPath(folder));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        }
        previews.setPrinterWorks(c.printerWorks);
        boxes.clear();
        errors.Clear();
        const qint64 before = groupsOf(qevClsPaymentType::account);
        auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});
        EXPECT_TRUE(pay(*group, stock));
        EXPECT_TRUE(errors.isEmpty()) << errors.Display().toStdString();
        EXPECT_EQ(groupsOf(qevClsPaymentType::account), before + 1);
        EXPECT_TRUE(buyerLock(stock).toString().isEmpty());
        // A receipt that cannot be saved is told by the desk; one that cannot
        // print is told by the preview window alone, not a second time here.
        if (!c.printerWorks) {
            EXPECT_TRUE(notices().isEmpty());
        } else {
            ASSERT_EQ(notices().size(), 1);
            EXPECT_TRUE(
                notices().first().text.startsWith(QStringLiteral("The payment is posted.")))
                << notices().first().text.toStdString();
        }
        QFile::remove(QDir::cleanPath(folder));
    }
}

// The round trips of a note payment through the facade on a server,
// counted by the server itself (pg_stat_statements: one entry per statement
// a client sends), so that they cannot grow unnoticed.
TEST_F(PostedReceiptsTest, ANotePaymentOnAServerIsCountedInStatements)
{
    if (db->engine() != SqlEngine::Postgres)
        GTEST_SKIP() << "round trips to a server";
    auto counter = db->connect();
    const auto counted = [&counter] {
        return DbValue::toLong(counter->scalar(QStringLiteral(
            "SELECT COALESCE(SUM(calls), 0) FROM pg_stat_statements WHERE dbid = (SELECT oid "
            "FROM pg_database WHERE datname = current_database())")));
    };
    try {
        counter->execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_stat_statements"));
        counted();
    } catch (const DbException& failure) {
        GTEST_SKIP() << "the server does not count statements: " << failure.message().toStdString();
    }
    const qint32 stock = soldNote(QStringLiteral("1FTRW08L43KA12399"));
    // The program's first payment learns the tables' keys.
    auto first = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});
    ASSERT_TRUE(pay(*first, stock)) << errors.Display().toStdString();

    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});
    counter->scalar(QStringLiteral("SELECT pg_stat_statements_reset()"));
    const qint64 before = counted();
    ASSERT_TRUE(pay(*group, stock)) << errors.Display().toStdString();
    // The count itself is one statement more.
    const qint64 statements = counted() - before - 1;
    // Where a payment stands now (see docs/storage.md for what the
    // statements are): an operation reads each row once, and again only
    // after writing its table. The count must only go down from here.
    EXPECT_LE(statements, 40);
    RecordProperty("statements", int(statements));
    std::printf("note payment: %lld statements\n", static_cast<long long>(statements));
}
