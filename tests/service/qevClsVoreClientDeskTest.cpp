#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsAccount.h"
#include "common/EmptyDates.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsRecieptList.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsRefundLineList.h"
#include "payments/qevClsRefundList.h"
#include "platform/DbConnection.h"
#include "service/VoreClientFixture.h"
#include "support/PaymentDeskRows.h"

// The payment desk's requests: refunds, receipts, deposit transfers and the
// check numbers.

namespace {

class VoreClientDeskTest : public VoreClientFixture {
protected:
    void SetUp() override
    {
        VoreClientFixture::SetUp();
        const auto connection = db.connect();
        PaymentDeskRows rows(*connection);
        rows.person(5, QStringLiteral("Ann"), QStringLiteral("O'Neil"));
        rows.account(10, QStringLiteral("Parts"), 10);
        rows.account(12, QStringLiteral("Bank"));
        rows.transaction(1, {{10, 100}}, 5, -1, QStringLiteral("1009"), 12);
        rows.transaction(2, {{10, 5}}, 5, -1, QStringLiteral("998"), 12);
        rows.vehicle(20, QStringLiteral("1FTXX0000123456"), QStringLiteral("S20"));
        rows.vehicle(21, QStringLiteral("2GCXX0000654321"), QStringLiteral("S21"));
        rows.group(1, 20, 5, 7, QDate(2026, 3, 1));
        rows.payment(1, 1, 1, 250);
        rows.group(2, 20, 5, 3, QDate(2026, 3, 2));
        rows.payment(2, 2, 1, 80);
        takeChanges();
    }

    std::unique_ptr<qevClsRefund> refundOf(double cash) const
    {
        auto refund = std::make_unique<qevClsRefund>();
        refund->Transaction->fromID(1);
        EXPECT_EQ(refund->Transaction->id, 1);
        refund->separateRefund(*refund->Transaction, cash, 0, 0, 0);
        refund->tDate = QDate(2026, 3, 10);
        refund->toAccount->id = 12;
        return refund;
    }
};

} // namespace

TEST_F(VoreClientDeskTest, RefundsAreStoredForTheCashierAndRefusedForOthers)
{
    protectWithAdminPassword();
    const qint32 cashier = addClerk(QStringLiteral("cashier"), {QStringLiteral("PrivMakePayment")});
    const qint32 porter = addClerk(QStringLiteral("porter"), {QStringLiteral("PrivReports")});
    takeChanges();

    for (const qint32 user : {0, porter}) {
        auto refund = refundOf(40);
        errors.Clear();
        EXPECT_FALSE(client.addRefund(user, *refund, errors)) << user;
        EXPECT_FALSE(errors.Display().isEmpty());
    }
    EXPECT_EQ(count(QStringLiteral("tblRefund")), 0);
    EXPECT_TRUE(takeChanges().isEmpty());

    auto refund = refundOf(60);
    errors.Clear();
    ASSERT_TRUE(client.addRefund(cashier, *refund, errors)) << shownErrors();
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Account, refund->id}}));

    auto over = refundOf(50);
    EXPECT_FALSE(client.addRefund(cashier, *over, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Refund cannot be for more than 40"));
    EXPECT_EQ(count(QStringLiteral("tblRefund")), 1);

    const auto found =
        client.getRefundList(-1, -1, EmptyDates::noDate(), EmptyDates::noDate(), errors);
    ASSERT_EQ(found->Count(), 1);
    errors.Clear();
    ASSERT_TRUE(client.deleteRefund(cashier, *found->item(1), errors)) << shownErrors();
    // A refund already gone is no failure: nothing is left to delete.
    EXPECT_TRUE(client.deleteRefund(cashier, *found->item(1), errors));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(count(QStringLiteral("tblRefund")), 0);
}

TEST_F(VoreClientDeskTest, TheReceiptSearchTakesInTheWholeToDay)
{
    const auto list = client.getRecieptList(errors, -1, -1, QDate(2026, 3, 2), QDate(2026, 3, 2),
                                            -1, -1, {}, -1, {}, {}, false);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_NEAR(list->totalAmt(), 80.00, 0.005);
    db.connect()->execute(QStringLiteral("UPDATE tblPaymentGroup SET paymentDate = ? WHERE id = 2"),
                          {QDateTime(QDate(2026, 3, 2), QTime(18, 30))});
    EXPECT_EQ(client
                  .getRecieptList(errors, -1, -1, QDate(2026, 3, 2), QDate(2026, 3, 2), -1, -1, {},
                                  -1, {}, {}, false)
                  ->Count(),
              1);
    const auto everything = client.getRecieptList(
        errors, -1, -1, EmptyDates::noDate(), EmptyDates::noDate(), -1, -1, {}, -1, {}, {}, false);
    EXPECT_EQ(everything->Count(), 2);
    EXPECT_TRUE(errors.Display().isEmpty()) << shownErrors();
}

TEST_F(VoreClientDeskTest, ADepositMovesOnlyToAStoredVehicleOrToNone)
{
    {
        // A car sold with a deposit its sale credited.
        const auto connection = db.connect();
        PaymentDeskRows rows(*connection);
        rows.vehicle(22, QStringLiteral("3GCXX0000777777"), QStringLiteral("S22"), 2004, 1);
        rows.group(3, 22, 5, 7, QDate(2026, 3, 3));
        rows.payment(3, 3, 1, 500);
        takeChanges();
    }
    struct Case {
        qint32 target;
        qint32 group;
        bool moved;
        const char* message;
    };
    const QList<Case> cases{
        {999, 1, false, "There is no vehicle with stock number 999."},
        {21, 2, false, "There is no customer deposit with id 2."},
        {21, 77, false, "There is no customer deposit with id 77."},
        {21, 3, false,
         "The deposit was credited in the sale of stock number 22; it cannot be "
         "moved."},
        {21, 1, true, ""},
        {0, 1, true, ""},
    };
    for (const Case& c : cases) {
        const QVariant before =
            value(QStringLiteral("SELECT stocknum FROM tblPaymentGroup WHERE id = ?"), {c.group});
        errors.Clear();
        qevClsPaymentGroup deposit;
        deposit.id = c.group;
        EXPECT_EQ(client.transferDeposit(admin, c.target, deposit, errors), c.moved) << c.target;
        EXPECT_EQ(errors.Display(), QString::fromLatin1(c.message));
        const QVariant after =
            value(QStringLiteral("SELECT stocknum FROM tblPaymentGroup WHERE id = ?"), {c.group});
        if (c.moved)
            EXPECT_EQ(after.toInt(), c.target);
        else
            EXPECT_EQ(after, before);
        EXPECT_EQ(takeChanges().size(), c.moved ? 1 : 0);
    }
    protectWithAdminPassword();
    const qint32 cashier = addClerk(QStringLiteral("cashier"), {QStringLiteral("PrivMakePayment")});
    qevClsPaymentGroup first;
    first.id = 1;
    EXPECT_FALSE(client.transferDeposit(cashier, 20, first, errors));
}

TEST_F(VoreClientDeskTest, TheNextCheckNumberIsTheHighestNumberPlusOne)
{
    EXPECT_EQ(client.loadNextCheckNum(12, errors), QStringLiteral("1010"));
    EXPECT_EQ(client.loadNextCheckNum(10, errors), QString());
    EXPECT_TRUE(errors.Display().isEmpty()) << shownErrors();

    db.connect()->execute(QStringLiteral("INSERT INTO tblPendingchecks (id, \"check\") "
                                         "VALUES (3, 'x')"));
    EXPECT_TRUE(client.deletePendingCheck(admin, 3, errors)) << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblPendingchecks")), 0);
    EXPECT_TRUE(client.deletePendingCheck(admin, 3, errors)) << shownErrors();
}

// A refund with nothing on it is stored (only its limit is checked), and the
// receipt that cannot be printed for it is a message, never a failure that
// escapes the stored refund.
TEST_F(VoreClientDeskTest, AnEmptyRefundIsStoredAndItsReceiptProblemIsAMessage)
{
    const qint32 cashier = addClerk(QStringLiteral("cashier"), {QStringLiteral("PrivMakePayment")});
    qevClsRefund empty;
    errors.Clear();
    bool stored = false;
    EXPECT_NO_THROW(stored = client.addRefund(cashier, empty, errors));
    EXPECT_TRUE(stored) << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblRefund")), 1);
}
