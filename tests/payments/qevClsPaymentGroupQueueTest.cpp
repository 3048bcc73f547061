#include "PaymentFixture.h"
#include "accounting/qevClsAccount.h"
#include "common/fuvModXml.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentAccountingEntry.h"
#include "payments/qevClsPaymentAcctEntryList.h"
#include "payments/qevClsPaymentAmount.h"
#include "payments/qevClsPaymentAmountList.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"

#include <QDomElement>

class qevClsPaymentGroupQueueTest : public PaymentTest {};

TEST_F(qevClsPaymentGroupQueueTest, ARequestIsQueuedOnceAndItsAnswerRecorded)
{
    auto deposit = groupOf(qevClsPaymentType::deposit, {{qevClsWayPaid::cash, 100}});
    deposit->transactionID = 31;
    deposit->casher->setId(1);
    // A deal that cannot take the cashier as salesperson queues nothing.
    deposit->deal->setStocknum(9);
    qevClsErrorMsgs errors;
    EXPECT_EQ(deposit->addPending(errors, 16, -1, QString(), false, false, true, false), -1);
    EXPECT_EQ(count(QStringLiteral("tblPendingTransactions")), 0);
    errors.Clear();
    deposit->deal->setStocknum(soldNote(QStringLiteral("1FTFW1ET5DFE10009")));
    EXPECT_EQ(deposit->addPending(errors, 16, -1, QStringLiteral("P-1"), false, false, true, false),
              1)
        << errors.Display().toStdString();
    const QDomElement stored = fuvModXml::elementFromString(
        value(QStringLiteral("SELECT payment FROM tblPendingTransactions WHERE ID = 1"))
            .toString());
    EXPECT_EQ(fuvModXml::nodeText(stored, QStringLiteral("id")), QStringLiteral("1"));
    // Queued again (same permanent id): the first row, nothing added.
    EXPECT_EQ(deposit->addPending(errors, 16, -1, QStringLiteral("P-1"), false, false, true, false),
              1);
    EXPECT_EQ(count(QStringLiteral("tblPendingTransactions")), 1);
    EXPECT_TRUE(deposit->outstandingTransaction());

    // A payment the server did not book: a deposit leaves the queue.
    deposit->upDatePending(false, 500, 2);
    EXPECT_EQ(count(QStringLiteral("tblPendingTransactions")), 0);

    auto account = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 40}});
    account->transactionID = 32;
    ASSERT_EQ(account->addPending(errors, 16, -1, QString(), false, false, true, false), 1);
    account->upDatePending(false, 600, 2);
    EXPECT_FALSE(value(QStringLiteral("SELECT Commited FROM tblPendingTransactions")).toBool());
    EXPECT_FALSE(value(QStringLiteral("SELECT needs_Update FROM tblPendingTransactions")).toBool());
    EXPECT_EQ(value(QStringLiteral("SELECT Server_Group_ID FROM tblPendingTransactions")).toInt(),
              600);

    // A removal request reads back as one.
    auto removal = std::make_unique<qevClsPaymentGroup>();
    removal->transactionID = 33;
    ASSERT_EQ(removal->addPending(errors, 40, 600, QString(), false, true, true, false), 2);
    qevClsPaymentGroup read;
    bool undo = false;
    qint32 server = 0;
    qint32 stock = 0;
    QString perm;
    read.setPendingTransactionID(2, undo, server, stock, perm);
    EXPECT_TRUE(undo);
    EXPECT_EQ(server, 600);
}

TEST_F(qevClsPaymentGroupQueueTest, ARequestIsKnownByItsPermanentIdNotByItsSession)
{
    // Two removals sent under one held session are two requests: both wait
    // to be sent. The same one queued again is one.
    const auto removal = [] {
        auto group = std::make_unique<qevClsPaymentGroup>();
        group->transactionID = 33;
        group->deal->setStocknum(9);
        return group;
    };
    qevClsErrorMsgs errors;
    EXPECT_EQ(
        removal()->addPending(errors, 40, 600, QStringLiteral("12301"), false, true, true, false),
        1)
        << errors.Display().toStdString();
    EXPECT_EQ(
        removal()->addPending(errors, 40, 601, QStringLiteral("12401"), false, true, true, false),
        2)
        << errors.Display().toStdString();
    EXPECT_EQ(
        removal()->addPending(errors, 40, 601, QStringLiteral("12401"), false, true, true, false),
        2);
    EXPECT_EQ(count(QStringLiteral("tblPendingTransactions")), 2);
}

TEST_F(qevClsPaymentGroupQueueTest, ARetailPaymentOfSeveralLinesIsOneLineOnTheSaleInvoice)
{
    const qint32 stock = stockCar(QStringLiteral("1FTFW1ET5DFE10001"));
    auto sale = saleOf(stock, 1);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    auto group = groupOf(qevClsPaymentType::retail, {});
    qevClsPayment cash;
    cash.wayPaid->setId(qevClsWayPaid::cash);
    for (const double amount : {100.0, 20.5, 0.25})
        cash.list->Add(-1, amount, nullptr, true);
    group->paymentList->addPayment(cash, true);
    ASSERT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();
    const qint32 invoice =
        value(QStringLiteral("SELECT invoiceID FROM tblDeal WHERE Stock_Number = ?"), {stock})
            .toInt();
    EXPECT_EQ(count(QStringLiteral("tblPaymentLines")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT invoiceID FROM tblPaymentLines")).toInt(), invoice);
    EXPECT_NEAR(value(QStringLiteral("SELECT amount FROM tblPaymentLines")).toDouble(), 120.75,
                0.005);
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(QLatin1Char('\n')).toStdString();
}

TEST_F(qevClsPaymentGroupQueueTest, ASoldNoteBooksWhatWasPaidAboveThePayoffOnSoldNote)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFE10002"));
    qevClsDeal deal;
    qevClsErrorMsgs errors;
    deal.fromStock(stock, errors, true);
    QDate today = QDate::currentDate();
    const double payoff = deal.calculatePayoff(today, false, false);
    auto group = groupOf(qevClsPaymentType::noteSale, {{qevClsWayPaid::check, payoff + 100}});
    group->deal->setStocknum(stock);
    group->casher->setId(1);
    group->cust->setId(deal.buyer().Buyer1().id());
    ASSERT_TRUE(group->sellNote(errors)) << errors.Display().toStdString();
    EXPECT_EQ(statusOf(stock), 13);
    // The 100.00 above the payoff is on an invoice line of the Sold Note
    // account (126), paid by the adjustment payment.
    EXPECT_NEAR(value(QStringLiteral("SELECT SUM(amount) FROM tblMiscInvoiceLines WHERE "
                                     "fromAccount = 126"))
                    .toDouble(),
                100, 0.005);
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(QLatin1Char('\n')).toStdString();

    // Only note deals are sold.
    const qint32 retail = stockCar(QStringLiteral("1FTFW1ET5DFE10003"));
    auto sale = saleOf(retail, 1);
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    auto notNote = groupOf(qevClsPaymentType::noteSale, {{qevClsWayPaid::check, 10}});
    notNote->deal->setStocknum(retail);
    qevClsErrorMsgs refused;
    EXPECT_FALSE(notNote->sellNote(refused));
    EXPECT_EQ(refused.Display(), QStringLiteral("You can only sell Financed Deals."));
}

// A note sold for exactly its payoff still carries its over-payment
// adjustment, of nothing, on the Sold Note account.
TEST_F(qevClsPaymentGroupQueueTest, ANoteSoldAtItsPayoffCarriesAnAdjustmentOfNothing)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFE10004"));
    qevClsDeal deal;
    qevClsErrorMsgs errors;
    deal.fromStock(stock, errors, true);
    QDate today = QDate::currentDate();
    const double payoff = deal.calculatePayoff(today, false, false);
    auto group = groupOf(qevClsPaymentType::noteSale, {{qevClsWayPaid::check, payoff}});
    group->deal->setStocknum(stock);
    group->casher->setId(1);
    group->cust->setId(deal.buyer().Buyer1().id());
    ASSERT_TRUE(group->sellNote(errors)) << errors.Display().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tblMiscInvoiceLines WHERE "
                                   "fromAccount = 126"))
                  .toInt(),
              1);
    EXPECT_NEAR(value(QStringLiteral("SELECT SUM(amount) FROM tblMiscInvoiceLines WHERE "
                                     "fromAccount = 126"))
                    .toDouble(),
                0, 0.005);
    qint32 adjustments = 0;
    for (const auto& payment : group->paymentList->NewEnum())
        adjustments += payment->paymentType->id() == qevClsPaymentType::noteSale ? 1 : 0;
    EXPECT_EQ(adjustments, 1);
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(QLatin1Char('\n')).toStdString();
}

TEST_F(qevClsPaymentGroupQueueTest, OlderPaymentEntriesAreReadWithTheirReceipts)
{
    execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) VALUES (60, 'Ana', "
                           "'Ruiz')"));
    execute(QStringLiteral("INSERT INTO tblReceipt (Stock_Number, Amount_Paid, Receipt_Number) "
                           "VALUES (1, 50, 900)"));
    execute(QStringLiteral("INSERT INTO tblPaymentAccounting (payer, toaccountid, fromaccountid, "
                           "date, amount, recnum) VALUES (60, 114, 117, ?, 50, 900)"),
            {QDate(2024, 2, 3)});
    execute(QStringLiteral("INSERT INTO tblPaymentAccounting (payer, toaccountid, fromaccountid, "
                           "date, amount, recnum) VALUES (60, 114, 117, ?, 70, 901)"),
            {QDate(2024, 2, 4)});
    qevClsPaymentAcctEntryList entries;
    entries.fillList();
    entries.fillList();
    ASSERT_EQ(entries.Count(), 1);
    EXPECT_NEAR(entries.item(1)->amount, 50, 0.005);
    EXPECT_EQ(entries.item(1)->payer->companyName(), QString());
    EXPECT_EQ(entries.item(1)->toAccount->id, 114);
    EXPECT_EQ(entries.item(1)->fromAccount->acctName, QStringLiteral("Role 17"));

    qevClsPaymentAmountList amounts;
    auto cash = std::make_shared<qevClsWayPaid>();
    cash->setId(qevClsWayPaid::cash);
    auto check = std::make_shared<qevClsWayPaid>();
    check->setId(qevClsWayPaid::check);
    amounts.Add(10, cash);
    amounts.Add(2.5, check);
    qevClsPaymentAmountList back;
    back.FromString(amounts.ToString());
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back.item(2)->wayPaid->id(), 2);
    EXPECT_NEAR(back.item(2)->amount, 2.5, 0.005);
    qevClsPaymentAmount noAmount;
    noAmount.FromString(QStringLiteral("<a><qevClsWayPaid><id>1</id></qevClsWayPaid></a>"));
    EXPECT_EQ(noAmount.amount, 0);
    back.addAmount(*back.item(1));
    back.addAmount(*back.item(1));
    EXPECT_EQ(back.item(3)->wayPaid.ptr(), back.item(4)->wayPaid.ptr());
}

TEST_F(qevClsPaymentGroupQueueTest, SetUpAndNoteSaleNameTheRolesTheyMiss)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFE10004"));
    unbindRole(14);
    unbindRole(15);
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 20}});
    double cashChange = 0;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(group->getInitial(cashChange, 0, errors, nullptr, nullptr));
    EXPECT_EQ(errors.Display(), QStringLiteral("Undeposited funds account has not been setup.\r\n"
                                               "Clearing account has not been setup."));

    unbindRole(26);
    const QStringList before = snapshot();
    auto sold = groupOf(qevClsPaymentType::noteSale, {{qevClsWayPaid::check, 10}});
    sold->deal->setStocknum(stock);
    qevClsErrorMsgs refused;
    EXPECT_FALSE(sold->sellNote(refused));
    EXPECT_EQ(refused.Display(), QStringLiteral("Sold Note account not setup."));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(qevClsPaymentGroupQueueTest, ADepositIsTakenOnACarStillInStock)
{
    const qint32 stock = stockCar(QStringLiteral("1FTFW1ET5DFE10005"));
    execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name) VALUES (70, 'Lee', "
                           "'Park')"));
    auto deposit = groupOf(qevClsPaymentType::deposit, {{qevClsWayPaid::cash, 300}});
    deposit->cust->setId(70);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(post(*deposit, stock, errors)) << errors.Display().toStdString();
    qevClsPaymentGroupList held;
    held.stocknum = stock;
    held.paymentType->setId(qevClsPaymentType::deposit);
    held.fillList(false);
    ASSERT_EQ(held.Count(), 1);
    EXPECT_NEAR(held.total(), 300, 0.005);
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(QLatin1Char('\n')).toStdString();
}
