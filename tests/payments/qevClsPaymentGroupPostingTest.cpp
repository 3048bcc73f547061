#include "PaymentFixture.h"
#include "accounting/qevClsInvoice.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsg.h"
#include "deal/qevClsDeal.h"
#include "parties/qevClsEmployee.h"
#include "payments/qevClsAccountPayment.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPayment.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentLine.h"
#include "payments/qevClsPaymentLineList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "platform/DbException.h"

#include <limits>

class qevClsPaymentGroupPostingTest : public PaymentTest {
protected:
    double payoffOf(qint32 stock) const
    {
        qevClsDeal deal;
        qevClsErrorMsgs errors;
        deal.fromStock(stock, errors, true);
        QDate today = QDate::currentDate();
        return deal.calculatePayoff(today, false, false);
    }
};

TEST_F(qevClsPaymentGroupPostingTest, ANotePaymentIsStoredWholeAndTheBooksBalance)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFA10001"));
    auto group = groupOf(qevClsPaymentType::account,
                         {{qevClsWayPaid::cash, 200}, {qevClsWayPaid::check, 100}});
    qevClsErrorMsgs errors;
    ASSERT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();
    // The down payment taken at the sale is group 1.
    EXPECT_EQ(group->id, 2);
    EXPECT_EQ(group->postDate, QDate::currentDate());
    EXPECT_EQ(count(QStringLiteral("tblPaymentGroup")), 2);
    // One break-down row per payment: cash and check are split one by one.
    EXPECT_EQ(count(QStringLiteral("tblPaymentBreakDown"), QStringLiteral("GroupID = 2")), 2);
    EXPECT_NEAR(value(QStringLiteral("SELECT SUM(l.amount) FROM tblPaymentLines l JOIN tblPayment "
                                     "p ON p.id = l.paymentID WHERE p.paymentGroupID = 2"))
                    .toDouble(),
                300, 0.005);
    EXPECT_NEAR(group->total(), 300, 0.005);
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(QLatin1Char('\n')).toStdString();
    // The posting releases the buyer-row lock it took.
    EXPECT_TRUE(buyerLock(stock).isNull() || buyerLock(stock).toString().isEmpty());
}

TEST_F(qevClsPaymentGroupPostingTest, EveryRefusalHasItsMessageAndStoresNothing)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFA10002"));
    struct Case {
        const char* name;
        std::function<void(qevClsPaymentGroup&)> arrange;
        QString message;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QList<Case> cases{
        {"no number",
         [nan](qevClsPaymentGroup& g) { g.paymentList->item(1)->list->item(1)->amount = nan; },
         QStringLiteral("A payment amount is not a number.")},
        {"negative",
         [](qevClsPaymentGroup& g) { g.paymentList->item(1)->list->item(1)->amount = -5; },
         QStringLiteral("Payments must be zero or greater")},
        {"special credit before the deferred down payment is paid",
         [this, stock](qevClsPaymentGroup& g) {
             execute(QStringLiteral("INSERT INTO tblcustacctsmisc (stocknum, Number, ID, "
                                    "\"for id\", \"amount paid or charged\") VALUES (?, 90, 90, "
                                    "1, -100)"),
                     {stock});
             g.paymentList->addTendered(qevClsWayPaid::specialCredit, 10);
         },
         QStringLiteral("Special Credit may not be used until deferred down payment is paid")},
        {"closed account",
         [this, stock](qevClsPaymentGroup&) { addStatus(stock, 8, QDate::currentDate()); },
         QStringLiteral("Payments cannot be made on closed accounts")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 50}});
        c.arrange(*group);
        const QStringList before = snapshot();
        qevClsErrorMsgs errors;
        EXPECT_FALSE(post(*group, stock, errors));
        EXPECT_EQ(errors.Display(), c.message);
        EXPECT_EQ(group->id, -1);
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(buyerLock(stock).isNull() || buyerLock(stock).toString().isEmpty());
    }
}

TEST_F(qevClsPaymentGroupPostingTest, ANotePaymentDatedBeforeTheLastOneIsRefused)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFA10003"));
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 50}});
    qevClsErrorMsgs errors;
    ASSERT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();
    auto earlier = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 50}});
    earlier->paymentDate = QDate::currentDate().addDays(-1);
    qevClsErrorMsgs refused;
    EXPECT_FALSE(post(*earlier, stock, refused));
    EXPECT_EQ(refused.Display(), QStringLiteral("Payment must be on or after ") +
                                     ValueText::fromDate(QDate::currentDate()));
    // The same day as the last payment is taken.
    auto sameDay = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 50}});
    qevClsErrorMsgs taken;
    EXPECT_TRUE(post(*sameDay, stock, taken)) << taken.Display().toStdString();
}

TEST_F(qevClsPaymentGroupPostingTest, ANotePaymentDatedBeforeTheLastPaymentOfTheAccountIsRefused)
{
    // The earliest day a payment may carry is the later of the note's and
    // the misc charges' last payments, the sale date before either.
    const QDate today = QDate::currentDate();
    struct Case {
        const char* name;
        QDate miscPaid; // a misc charge paid on this day, none when invalid
        QDate paymentDate;
        QDate earliest;
    };
    const QList<Case> cases{
        {"no payment yet: the sale date", QDate(), today.addDays(-1), today},
        {"a misc charge paid after the note's last payment", today.addDays(2), today.addDays(1),
         today.addDays(2)},
    };
    qint32 vin = 13;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 stock =
            soldNote(QStringLiteral("1FTFW1ET5DFA1%1").arg(vin++, 4, 10, QLatin1Char('0')));
        if (c.miscPaid.isValid())
            execute(QStringLiteral("INSERT INTO tblcustacctsmisc (stocknum, Number, ID, "
                                   "\"for id\", \"payment date\", \"amount paid or charged\") "
                                   "VALUES (?, 91, 91, 1, ?, 10)"),
                    {stock, c.miscPaid});
        const QStringList before = snapshot();
        auto earlier = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 50}});
        earlier->paymentDate = c.paymentDate;
        qevClsErrorMsgs refused;
        EXPECT_FALSE(post(*earlier, stock, refused));
        EXPECT_EQ(refused.Display(),
                  QStringLiteral("Payment must be on or after ") + ValueText::fromDate(c.earliest));
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(qevClsPaymentGroupPostingTest, AGroupWithoutPaymentsIsStoredAsItsRowAlone)
{
    // Posting walks the payments it is given; none leaves the group's row.
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFA10016"));
    for (const qint32 type : {qevClsPaymentType::other, qevClsPaymentType::account}) {
        SCOPED_TRACE(type);
        auto group = groupOf(type, {});
        qevClsErrorMsgs errors;
        ASSERT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();
        EXPECT_EQ(errors.Count(), 0);
        EXPECT_EQ(count(QStringLiteral("tblPaymentGroup"),
                        QStringLiteral("id = %1 AND payType = %2").arg(group->id).arg(type)),
                  1);
        EXPECT_EQ(count(QStringLiteral("tblPayment"),
                        QStringLiteral("paymentGroupID = %1").arg(group->id)),
                  0);
        EXPECT_EQ(group->paymentList->Count(), 0);
        EXPECT_TRUE(buyerLock(stock).isNull() || buyerLock(stock).toString().isEmpty());
    }
}

TEST_F(qevClsPaymentGroupPostingTest, APaymentOnADealAnotherWorkstationHoldsIsRefused)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFA10004"));
    execute(QStringLiteral("UPDATE tblBuyerDeals SET Locked_By = 'ELSEWHERE' WHERE "
                           "Stock_Number = ?"),
            {stock});
    const QStringList before = snapshot();
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 50}});
    qevClsErrorMsgs errors;
    EXPECT_FALSE(post(*group, stock, errors));
    // The lock's own refusal (the holder's name, or that the table is
    // locked by another user).
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(buyerLock(stock).toString(), QStringLiteral("ELSEWHERE"));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(qevClsPaymentGroupPostingTest, WithoutAReceivableAccountNothingIsWritten)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFA10005"));
    unbindRole(17);
    const QStringList before = snapshot();
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 50}});
    qevClsErrorMsgs errors;
    EXPECT_FALSE(post(*group, stock, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Accounts Recievable not setup."));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(qevClsPaymentGroupPostingTest, AFailureAtAnyWriteStepLeavesNoRowBehind)
{
    using Step = qevClsPaymentGroup::Step;
    for (const Step failing : {Step::GroupRow, Step::Payments, Step::DealPayment, Step::BreakDown,
                               Step::PaymentRows, Step::StatusChange, Step::Unlock}) {
        SCOPED_TRACE(int(failing));
        const qint32 stock =
            soldNote(QStringLiteral("1FTFW1ET5DFB1%1").arg(int(failing), 4, 10, QLatin1Char('0')));
        const QStringList before = snapshot();
        qevClsPaymentGroup::setStepProbe([failing](Step step) {
            if (step == failing)
                throw DbException(0, QStringLiteral("injected"));
        });
        // Enough to pay the note off, so the status change runs too.
        auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 20000}});
        qevClsErrorMsgs errors;
        EXPECT_FALSE(post(*group, stock, errors));
        qevClsPaymentGroup::setStepProbe(nullptr);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(group->id, -1);
        EXPECT_TRUE(buyerLock(stock).isNull() || buyerLock(stock).toString().isEmpty());
    }
}

// The posting itself traps no failure of the database: the group is put
// back as it came, nothing is stored, and the error reaches the caller.
TEST_F(qevClsPaymentGroupPostingTest, ADatabaseFailureOfThePostingReachesItsCaller)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFB20001"));
    const QStringList before = snapshot();
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 100}});
    auto deal = std::make_shared<qevClsDeal>();
    qevClsErrorMsgs errors;
    deal->fromStock(stock, errors, true);
    group->deal.set(deal);
    group->casher->setId(1);
    qevClsPaymentGroup::setStepProbe([](qevClsPaymentGroup::Step step) {
        if (step == qevClsPaymentGroup::Step::PaymentRows)
            throw DbException(0, QStringLiteral("injected"));
    });
    double lateFee = 0;
    QDate lateDate;
    qint32 miscId = -1;
    double overCharge = 0;
    qevClsAccountPaymentList paid;
    EXPECT_THROW(group->addToDB(lateFee, lateDate, miscId, paid, errors, false, overCharge, false),
                 DbException);
    qevClsPaymentGroup::setStepProbe(nullptr);
    EXPECT_EQ(group->id, -1);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(qevClsPaymentGroupPostingTest, AnOverPaymentIsChargedAsAFeeAndPaysTheAccountOff)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFA10006"));
    const double payoff = payoffOf(stock);
    ASSERT_GT(payoff, 0);
    EXPECT_EQ(statusOf(stock), 1);
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, payoff + 10}});
    qevClsErrorMsgs errors;
    ASSERT_TRUE(post(*group, stock, errors)) << errors.Display().toStdString();
    // The fee is a misc fee (role 5, account 105) of the 10.00 paid above the
    // payoff, and the same posting pays it.
    EXPECT_NEAR(value(QStringLiteral("SELECT SUM(amount) FROM tblMiscInvoiceLines WHERE "
                                     "toAccount = 105 OR fromAccount = 105"))
                    .toDouble(),
                10, 0.005);
    EXPECT_EQ(statusOf(stock), 5);
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(QLatin1Char('\n')).toStdString();

    // A reopening that fails fails the removal, and nothing changes.
    {
        const QStringList before = snapshot();
        qevClsPaymentGroup::setStepProbe([](qevClsPaymentGroup::Step step) {
            if (step == qevClsPaymentGroup::Step::Reopen)
                throw DbException(0, QStringLiteral("injected"));
        });
        qevClsPaymentGroup last;
        qevClsErrorMsgs refused;
        ASSERT_TRUE(last.loadLastPayment(stock, refused));
        EXPECT_FALSE(last.removeFromDB(refused));
        qevClsPaymentGroup::setStepProbe(nullptr);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(statusOf(stock), 5);
    }
    // Taking the payment back reopens the account at its earlier status.
    qevClsPaymentGroup last;
    qevClsErrorMsgs removal;
    ASSERT_TRUE(last.loadLastPayment(stock, removal)) << removal.Display().toStdString();
    EXPECT_EQ(last.id, group->id);
    ASSERT_TRUE(last.removeFromDB(removal)) << removal.Display().toStdString();
    EXPECT_EQ(statusOf(stock), 1);
    // The fee charged for the money paid above the payoff goes with it.
    EXPECT_NEAR(payoffOf(stock), payoff, 0.005);
    EXPECT_NEAR(value(QStringLiteral("SELECT COALESCE(SUM(amount), 0) FROM tblMiscInvoiceLines "
                                     "WHERE toAccount = 105 OR fromAccount = 105"))
                    .toDouble(),
                0, 0.005);
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(QLatin1Char('\n')).toStdString();
}

// A late fee that cannot be booked (its account is not set up) fails the
// posting whole, and the dealer is told which step failed.
TEST_F(qevClsPaymentGroupPostingTest, APostingWhoseLateFeeFailsNamesThatStepAndStoresNothing)
{
    const qint32 stock = soldNote(QStringLiteral("1FTFW1ET5DFA10010"));
    execute(QStringLiteral("UPDATE tblNote SET Charge_Late_fees = ? WHERE Stock_Number = ?"),
            {true, stock});
    unbindRole(9);
    const QStringList before = snapshot();
    auto group = groupOf(qevClsPaymentType::account, {{qevClsWayPaid::cash, 300}});
    group->paymentDate = QDate::currentDate().addDays(75);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(post(*group, stock, errors));
    EXPECT_TRUE(errors.Display().contains(
        QStringLiteral("The changes were not saved because a step of the operation failed: "
                       "recording the late fee.")))
        << errors.Display().toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(group->id, -1);
    EXPECT_TRUE(buyerLock(stock).isNull() || buyerLock(stock).toString().isEmpty());
}
