#include "PaymentFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsInvoice.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/EmptyDates.h"
#include "common/fuvModMath.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "parties/qevClsPerson.h"
#include "payments/PaymentAccounting.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

class qevClsPaymentGroupRemovalTest : public PaymentTest {
protected:
    // Posts a group of the pay type on the stock number; its id.
    qint32 paid(qint32 stock, qint32 payType, const QList<std::pair<qint32, double>>& amounts,
                qint32 payer = -1)
    {
        auto group = groupOf(payType, amounts);
        if (payer != -1)
            group->cust->setId(payer);
        qevClsErrorMsgs errors;
        EXPECT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();
        return group->id;
    }
    qint32 lastOf(qint32 stock, qevClsErrorMsgs& errors) const
    {
        qevClsPaymentGroup last;
        return last.loadLastPayment(stock, errors) ? last.id : -1;
    }
    void addPayer(qint32 id, const QString& first, const QString& last, const QString& company)
    {
        execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name, CompanyName) "
                               "VALUES (?, ?, ?, ?)"),
                {id, first, last, company});
    }
};

TEST_F(qevClsPaymentGroupRemovalTest, TheLastPaymentIsTheNewestGroupTheDeskTakes)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFC10001"));
    qevClsErrorMsgs errors;
    // Only the down payment taken at the sale: nothing the desk takes back.
    EXPECT_EQ(lastOf(stock, errors), -1);
    EXPECT_EQ(errors.Display(), QStringLiteral("No payment found"));

    const qint32 first = paid(stock, qevClsPaymentType::account, {{1, 100}});
    const qint32 second = paid(stock, qevClsPaymentType::account, {{1, 50}});
    // The higher id is the last payment, whatever the dates say.
    execute(QStringLiteral("UPDATE tblPaymentGroup SET paymentDate = ? WHERE id = ?"),
            {QDate::currentDate().addDays(-3), second});
    qevClsErrorMsgs none;
    EXPECT_EQ(lastOf(stock, none), second);

    // The earlier group is no longer the last one: taking it back is refused.
    qevClsPaymentGroup older;
    older.id = first;
    older.fromID();
    qevClsErrorMsgs refused;
    const QStringList before = snapshot();
    EXPECT_FALSE(older.removeFromDB(refused));
    EXPECT_EQ(refused.Display(), QStringLiteral("Only the last payment of an account can be "
                                                "removed."));
    EXPECT_EQ(snapshot(), before);

    qevClsPaymentGroup last;
    ASSERT_TRUE(last.loadLastPayment(stock, errors));
    ASSERT_TRUE(last.removeFromDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(lastOf(stock, none), first);
    // The removed group's rows stay; only its mark changes.
    EXPECT_EQ(count(QStringLiteral("tblPayment"), QStringLiteral("paymentGroupID = ?"), {second}),
              1);
    EXPECT_TRUE(value(QStringLiteral("SELECT removed FROM tblPaymentGroup WHERE id = ?"), {second})
                    .toBool());
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(QLatin1Char('\n')).toStdString();
}

TEST_F(qevClsPaymentGroupRemovalTest, ABankedPaymentIsNotTakenBack)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFC10002"));
    const qint32 group = paid(stock, qevClsPaymentType::account, {{1, 100}, {2, 50}});
    execute(QStringLiteral("UPDATE tblPayment SET depositid = CASE WHEN wayPaid = 1 THEN 12 ELSE "
                           "15 END WHERE paymentGroupID = ?"),
            {group});
    qevClsErrorMsgs errors;
    EXPECT_EQ(lastOf(stock, errors), -1);
    EXPECT_EQ(errors.Display(), QStringLiteral("The payment your are searching for has been "
                                               "deposited and cannot be removed.  Remove "
                                               "deposit(s) 12, 15 and try again."));
    qevClsPaymentGroup loaded;
    loaded.id = group;
    loaded.fromID();
    qevClsErrorMsgs refused;
    EXPECT_FALSE(loaded.removeFromDB(refused));
    EXPECT_EQ(refused.Display(), QStringLiteral("A deposited payment cannot be removed, please "
                                                "remove deposit 12 and try again."));
}

TEST_F(qevClsPaymentGroupRemovalTest, ADepositGroupTakesItsInvoiceAlongAndAFailureLeavesAll)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFC10003"));
    const qint64 invoicesBefore = count(QStringLiteral("tblMiscInvoices"));
    const qint32 group = paid(stock, qevClsPaymentType::deposit, {{1, 200}, {2, 50}, {3, 25}});
    // One invoice for the three payments together.
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoices")), invoicesBefore + 1);
    EXPECT_NEAR(value(QStringLiteral("SELECT SUM(amount) FROM tblMiscInvoiceLines WHERE "
                                     "invoiceID = (SELECT MAX(id) FROM tblMiscInvoices)"))
                    .toDouble(),
                275, 0.005);
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(QLatin1Char('\n')).toStdString();

    // A failure at any write step of the removal leaves everything.
    using Step = qevClsPaymentGroup::Step;
    for (const Step failing : {Step::RemovedMark, Step::ChangeRows}) {
        const QStringList before = snapshot();
        qevClsPaymentGroup::setStepProbe([failing](Step step) {
            if (step == failing)
                throw DbException(0, QStringLiteral("injected"));
        });
        qevClsPaymentGroup last;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(last.loadLastPayment(stock, errors));
        EXPECT_FALSE(last.removeFromDB(errors));
        qevClsPaymentGroup::setStepProbe(nullptr);
        EXPECT_EQ(snapshot(), before);
    }
    qevClsPaymentGroup last;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(last.loadLastPayment(stock, errors));
    EXPECT_EQ(last.id, group);
    ASSERT_TRUE(last.removeFromDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(count(QStringLiteral("tblMiscInvoices")), invoicesBefore);
    EXPECT_EQ(count(QStringLiteral("tblPayment"), QStringLiteral("paymentGroupID = ?"), {group}),
              3);
}

TEST_F(qevClsPaymentGroupRemovalTest, SearchesMatchNamesAmountsAndWaysPaid)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFC10004"));
    addPayer(50, QStringLiteral("John"), QStringLiteral("Smith"), QString());
    addPayer(51, QString(), QString(), QStringLiteral("Acme Motors"));
    addPayer(52, QStringLiteral("O'Neil"), QStringLiteral("Quote"), QString());
    const qint32 john = paid(stock, qevClsPaymentType::account, {{1, 50}, {2, 100}}, 50);
    const qint32 acme = paid(stock, qevClsPaymentType::account, {{4, 20}}, 51);
    const qint32 quote = paid(stock, qevClsPaymentType::account, {{3, 10}}, 52);

    const auto found = [](const std::function<void(qevClsPaymentGroupList&)>& filter) {
        qevClsPaymentGroupList list;
        filter(list);
        list.fillList(false);
        QList<qint32> ids;
        for (const auto& group : list.NewEnum())
            ids.append(group->id);
        return ids;
    };
    EXPECT_EQ(found([](auto& l) { l.FirstName = QStringLiteral("Jo"); }), QList<qint32>{});
    EXPECT_EQ(found([](auto& l) { l.FirstName = QStringLiteral("Jo*"); }), QList<qint32>{john});
    EXPECT_EQ(found([](auto& l) { l.companyName = QStringLiteral("Ac"); }), QList<qint32>{acme});
    EXPECT_EQ(found([](auto& l) { l.FirstName = QStringLiteral("O'Neil"); }), QList<qint32>{quote});
    // Amount and way-paid terms select payments, not groups.
    qevClsPaymentGroupList big;
    big.minAmount = 60;
    big.id = john;
    big.fillList(false);
    ASSERT_EQ(big.Count(), 1);
    ASSERT_EQ(big.item(1)->paymentList->Count(), 1);
    EXPECT_EQ(big.item(1)->paymentList->item(1)->wayPaid->id(), 2);
    EXPECT_EQ(found([](auto& l) {
                  l.checkCashMoneyOrderOnly = true;
                  l.creditCardsOnly = true;
              }),
              QList<qint32>{});
    // Loaded whole: payer, payments and their lines on stored invoices.
    qevClsPaymentGroup loaded;
    loaded.id = john;
    loaded.fromID();
    EXPECT_EQ(loaded.cust->FirstName(), QStringLiteral("John"));
    EXPECT_EQ(loaded.deal->stocknum(), stock);
    EXPECT_NEAR(loaded.total(), 150, 0.005);
    EXPECT_EQ(loaded.wayPaid(), QStringLiteral("Cash, Check"));
}

TEST_F(qevClsPaymentGroupRemovalTest, ChangeIsGivenFromTheSmallestPaymentAndTakenBackWithIt)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFC10005"));
    const auto accountOf = [](qint32 id) {
        auto account = std::make_shared<qevClsAccount>();
        account->id = id;
        return account;
    };
    // Change 5.00 from a cash drawer (account 112, not the undeposited
    // funds) goes to the check, the smaller of the two.
    auto group = groupOf(qevClsPaymentType::account, {{1, 50}, {2, 30}});
    auto change = std::make_shared<qevClsTransaction>();
    change->account().id = 112;
    change->list().Add(5, QStringLiteral("change"),
                       PaymentAccounting::accountOfRole(PaymentAccounting::clearingRole), -1);
    double cashChange = 5;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(group->getInitial(cashChange, 0, errors, change, accountOf(-1)))
        << errors.Display().toStdString();
    EXPECT_NEAR(group->paymentList->item(2)->total(), 25, 0.005);
    const auto entry = group->paymentList->item(2)->changeJE.ptr();
    EXPECT_NEAR(entry->amtAdded(), 5, 0.005);
    EXPECT_NEAR(entry->amtSubtracted(), 5, 0.005);
    // Its two lines carry no memo.
    ASSERT_EQ(entry->list()->Count(), 2);
    for (const auto& line : entry->list()->NewEnum())
        EXPECT_EQ(line->memo, QString());
    ASSERT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();
    // The check carries the change: tendered 30.00, applied 25.00.
    EXPECT_NEAR(value(QStringLiteral("SELECT totalPayment FROM tblPayment WHERE wayPaid = 2 AND "
                                     "paymentGroupID = ?"),
                      {group->id})
                    .toDouble(),
                30, 0.005);
    EXPECT_EQ(count(QStringLiteral("tblTransactionRegister")), 1);
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(QLatin1Char('\n')).toStdString();
    qevClsPaymentGroup last;
    ASSERT_TRUE(last.loadLastPayment(stock, errors));
    ASSERT_TRUE(last.removeFromDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(count(QStringLiteral("tblTransactionRegister")), 0);
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry"), QStringLiteral("id = ?"), {entry->id}), 0);

    // From the undeposited funds (account 114) the cash itself shrinks.
    struct Case {
        double cash;
        double change;
        QString message;
        double left;
    };
    for (const Case& c : {Case{100, 20, QString(), 80},
                          Case{100, 120,
                               QStringLiteral("Cash taken must be greater than cash returned if "
                                              "using Undeposited Funds, please use a different "
                                              "cash account."),
                               100}}) {
        auto cash = groupOf(qevClsPaymentType::account, {{1, c.cash}});
        cash->deal->setStocknum(stock);
        auto fromFunds = std::make_shared<qevClsTransaction>();
        fromFunds->account().id = 114;
        fromFunds->list().Add(c.change, QStringLiteral("change"),
                       PaymentAccounting::accountOfRole(PaymentAccounting::clearingRole), -1);
        double given = c.change;
        qevClsErrorMsgs set;
        EXPECT_EQ(cash->getInitial(given, 0, set, fromFunds, accountOf(-1)), c.message.isEmpty());
        EXPECT_EQ(set.Display(), c.message);
        EXPECT_NEAR(cash->paymentList->item(1)->total(), c.left, 0.005);
        if (c.message.isEmpty()) {
            EXPECT_EQ(given, 0);
        }
    }
    auto card = groupOf(qevClsPaymentType::account, {{4, 40}});
    double given = 5;
    qevClsErrorMsgs refused;
    EXPECT_FALSE(card->getInitial(given, 0, refused, change, accountOf(-1)));
    EXPECT_EQ(refused.Display(), QStringLiteral("Change can only be given with cash, check or "
                                                "moneyorder payment methods."));
}

TEST_F(qevClsPaymentGroupRemovalTest, AStoredGroupMovesAndLoadsByItsId)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFC10006"));
    const qint32 other = stockCar(QStringLiteral("1FTFW1ET5DFC10007"));
    const qint32 deposit = paid(stock, qevClsPaymentType::deposit, {{1, 100}});
    qevClsPaymentGroup moved;
    moved.id = deposit;
    EXPECT_TRUE(moved.changeStockNum(other));
    moved.fromID();
    EXPECT_EQ(moved.deal->stocknum(), other);
    EXPECT_NEAR(moved.total(), 100, 0.005);

    // The down payment of the stock number; two of them load nothing.
    qevClsPaymentGroup down;
    down.loadDown(stock);
    EXPECT_NEAR(down.total(), 5000, 0.005);
    execute(QStringLiteral("UPDATE tblPaymentGroup SET payType = 1 WHERE id = ?"), {deposit});
    execute(QStringLiteral("UPDATE tblPaymentGroup SET stocknum = ? WHERE id = ?"),
            {stock, deposit});
    qevClsPaymentGroup twice;
    twice.loadDown(stock);
    EXPECT_EQ(twice.paymentList->Count(), 0);

    // A removed group loads with its id and no payments.
    execute(QStringLiteral("UPDATE tblPaymentGroup SET removed = ? WHERE id = ?"), {true, deposit});
    qevClsPaymentGroup gone;
    gone.id = deposit;
    gone.placePaid = QStringLiteral("kept");
    // The group's own list is emptied, so one it shares loses its payments too.
    const auto shared = groupOf(qevClsPaymentType::account, {{1, 20}})->paymentList.ptr();
    gone.paymentList.set(shared);
    gone.fromID();
    EXPECT_EQ(gone.id, deposit);
    EXPECT_EQ(gone.placePaid, QStringLiteral("kept"));
    EXPECT_EQ(gone.paymentList.ptr(), shared);
    EXPECT_EQ(shared->Count(), 0);
    qint32 depositId = -1;
    EXPECT_FALSE(gone.isDeposited(depositId));
}

TEST_F(qevClsPaymentGroupRemovalTest, TheCashiersVoidOrRemoveDecidesWhatBecomesOfTheChangeCheck)
{
    struct Case {
        const char* vin;
        bool voidFlag;
        bool removeFlag;
        bool checkKept;
    };
    for (const Case& c : {Case{"1FTFW1ET5DFC10011", true, false, true},
                          Case{"1FTFW1ET5DFC10012", false, true, false},
                          Case{"1FTFW1ET5DFC10013", false, false, false}}) {
        SCOPED_TRACE(c.vin);
        const qint32 stock = soldNote(QString::fromLatin1(c.vin));
        // 10.00 back by check from the cash drawer (account 112).
        auto group = groupOf(qevClsPaymentType::account, {{1, 60}});
        auto change = std::make_shared<qevClsTransaction>();
        change->account().id = 112;
        change->list().Add(10, QStringLiteral("change"),
                       PaymentAccounting::accountOfRole(PaymentAccounting::clearingRole), -1);
        change->toPrint = true;
        double cashChange = 0;
        auto noDiscount = std::make_shared<qevClsAccount>();
        qevClsErrorMsgs errors;
        ASSERT_TRUE(group->getInitial(cashChange, 10, errors, change, noDiscount))
            << errors.Display().toStdString();
        ASSERT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();
        const qint32 check = value(QStringLiteral("SELECT changeID FROM tblPayment WHERE "
                                                  "paymentGroupID = ?"),
                                   {group->id})
                                 .toInt();
        ASSERT_GT(check, 0);

        qevClsVoreClient client;
        qevClsVoreClient::DeskPosition position;
        qevClsMiscRecords misc;
        bool locked = true;
        ASSERT_TRUE(client.removepayment(1, group->id, stock, position, misc, locked, c.voidFlag,
                                         c.removeFlag, errors))
            << errors.Display().toStdString();
        EXPECT_EQ(
            count(QStringLiteral("tblTransactionRegister"), QStringLiteral("ID = ?"), {check}),
            c.checkKept ? 1 : 0);
        if (c.checkKept) {
            EXPECT_TRUE(
                value(QStringLiteral("SELECT void FROM tblTransactionRegister WHERE ID = ?"),
                      {check})
                    .toBool());
            EXPECT_FALSE(value(QStringLiteral("SELECT toprint FROM tblTransactionRegister WHERE "
                                              "ID = ?"),
                               {check})
                             .toBool());
            EXPECT_NEAR(value(QStringLiteral("SELECT SUM(amount) FROM tblTransactionLines WHERE "
                                             "transactionID = ?"),
                              {check})
                            .toDouble(),
                        0, 0.005);
        }
        EXPECT_TRUE(bookProblems().isEmpty())
            << bookProblems().join(QLatin1Char('\n')).toStdString();
    }
}

// After the last payment is taken back the desk is told what falls due at
// the next due date, the amount behind or ahead then, whether the account is
// paid off, the note's remaining scheduled total (the misc ledger apart) and
// the instalment.
TEST_F(qevClsPaymentGroupRemovalTest, TakingThePaymentBackTellsWhatFallsDueNext)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFC10021"));
    qevClsErrorMsgs errors;
    qevClsMiscTable ledger;
    ledger.setStocknum(stock);
    qevClsInvoice charge;
    ASSERT_TRUE(charge.addMiscFee(50, QStringLiteral("Key copy"), errors));
    charge.dueDate = QDate::currentDate();
    ASSERT_TRUE(ledger.postChargeToMisc(charge, errors)) << errors.Display().toStdString();
    const qint32 group = paid(stock, qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});

    qevClsVoreClient client;
    qevClsVoreClient::DeskPosition position;
    qevClsMiscRecords misc;
    bool locked = true;
    errors.Add(QStringLiteral("left by an earlier step"));
    ASSERT_TRUE(client.removepayment(1, group, stock, position, misc, locked, false, true, errors))
        << errors.Display().toStdString();
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    EXPECT_FALSE(locked);

    qevClsDeal deal;
    deal.fromStock(stock, errors, true);
    QDate today = QDate::currentDate();
    const QDate nextDue = deal.getNextPaymentDateAfterToday(today);
    ASSERT_NE(nextDue, EmptyDates::noDate());
    EXPECT_EQ(position.nextDueDate, nextDue);
    QDate day = nextDue;
    qevClsMiscRecords dueThen;
    EXPECT_DOUBLE_EQ(position.nextPayment, fuvModMath::roundTo(deal.getAmountDue(day, dueThen), 2));
    EXPECT_EQ(misc.Count(), dueThen.Count());
    day = nextDue;
    EXPECT_DOUBLE_EQ(position.behindAhead,
                     fuvModMath::roundTo(deal.getAmountBehindAhead(day, false), 2));
    EXPECT_FALSE(position.paidOff);
    // The note's own total: the 50.00 misc charge is not in it.
    EXPECT_NEAR(position.balance, deal.acctTable().getIntTaxCar(), 0.005);
    EXPECT_GT(position.balance, 0);
    EXPECT_NEAR(position.contractPayment, 300, 0.005);
}

// A reversal the note refuses stops the removal, nothing is taken back, and
// the cashier is told what the note said.
TEST_F(qevClsPaymentGroupRemovalTest, AReversalTheNoteRefusesStopsTheRemovalAndSaysWhy)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFC10021"));
    const qint32 group = paid(stock, qevClsPaymentType::account, {{1, 300}});
    // The break-down no longer matches the rows the payment paid.
    execute(QStringLiteral("UPDATE tblPaymentBreakDown SET NoteAmt = ? WHERE GroupID = ?"),
            {100, group});
    const QStringList before = snapshot();
    qevClsPaymentGroup last;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(last.loadLastPayment(stock, errors));
    EXPECT_FALSE(last.removeFromDB(errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Acct Payment not found."));
    EXPECT_EQ(snapshot(), before);
}
