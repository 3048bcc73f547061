#include "accounting/qevClsAccount.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "common/EmptyDates.h"
#include "platform/DbConnection.h"
#include "service/VoreClientFixture.h"
#include "support/PaymentDeskRows.h"

// The check register through the facade: writing, voiding, deleting and
// reprinting checks, the queued checks and the register search.

using namespace Qt::Literals::StringLiterals;

namespace {

class VoreClientChecksTest : public VoreClientFixture {
protected:
    void SetUp() override
    {
        VoreClientFixture::SetUp();
        const auto connection = db.connect();
        PaymentDeskRows rows(*connection);
        rows.account(10, u"Office"_s, 6);
        rows.account(12, u"Checking"_s);
        rows.transaction(1, {{10, 100}}, -1, -1, u"998"_s, 12);
        takeChanges();
    }

    static std::unique_ptr<qevClsTransaction> check(double amount, const QString& number = {})
    {
        auto made = std::make_unique<qevClsTransaction>();
        made->account().id = 12;
        made->transactiondate = QDate(2026, 3, 5).startOfDay();
        made->CheckNumber = number;
        made->toPrint = true;
        auto office = std::make_shared<qevClsAccount>();
        office->id = 10;
        made->list().Add(amount, u"Paper"_s, office, -1);
        return made;
    }

    qint32 queue(double amount)
    {
        qevClsPendingCheck pending;
        pending.check().copy(*check(amount));
        EXPECT_TRUE(client.addPendingCheck(admin, pending, errors)) << shownErrors();
        return pending.id();
    }
};

} // namespace

TEST_F(VoreClientChecksTest, WritingAQueuedCheckDeletesItsRowAndRefillsTheUnprinted)
{
    const qint32 pending = queue(40);
    EXPECT_EQ(pending, 1);
    auto written = check(40);
    written->pendingID = pending;
    qevClsTransactionList unprinted;
    QString next;
    ASSERT_TRUE(client.addTransaction(admin, *written, unprinted, next, errors)) << shownErrors();
    EXPECT_EQ(written->id, 2);
    EXPECT_EQ(next, u"999"_s);
    EXPECT_EQ(unprinted.Count(), 1);
    EXPECT_EQ(count(u"tblPendingchecks"_s), 0);
    EXPECT_EQ(takeChanges().size(), 2);

    // A second save of the same queued check finds its row gone.
    auto again = check(40);
    again->pendingID = pending;
    EXPECT_FALSE(client.addTransaction(admin, *again, unprinted, next, errors));
    EXPECT_EQ(errors.Display(), u"This pending check has already been written or deleted."_s);
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 2);
}

TEST_F(VoreClientChecksTest, OnlyAnAdministratorWritesChecks)
{
    protectWithAdminPassword();
    const qint32 clerk = addClerk(u"clerk"_s, {u"PrivMakePayment"_s});
    auto written = check(10);
    qevClsTransactionList unprinted;
    QString next;
    EXPECT_FALSE(client.addTransaction(clerk, *written, unprinted, next, errors));
    EXPECT_FALSE(client.voidTransaction(clerk, *written, unprinted, next, errors));
    EXPECT_FALSE(client.deleteTransaction(clerk, *written, unprinted, errors));
    qevClsPendingCheck pending;
    EXPECT_FALSE(client.addPendingCheck(clerk, pending, errors));
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 1);
    EXPECT_EQ(count(u"tblPendingchecks"_s), 0);
    EXPECT_EQ(next, u"999"_s);
}

TEST_F(VoreClientChecksTest, VoidingDeletingAndReprintingGoThroughTheRegister)
{
    auto written = check(75, u"1001"_s);
    qevClsTransactionList unprinted;
    QString next;
    ASSERT_TRUE(client.addTransaction(admin, *written, unprinted, next, errors)) << shownErrors();
    EXPECT_EQ(next, u"1002"_s);

    auto loaded = client.loadCheck(written->id, errors);
    ASSERT_EQ(loaded->id, written->id);
    loaded->Void = true;
    loaded->list().item(1)->amount = 0;
    ASSERT_TRUE(client.voidTransaction(admin, *loaded, unprinted, next, errors)) << shownErrors();
    EXPECT_TRUE(
        value(u"SELECT void FROM tblTransactionRegister WHERE ID = ?"_s, {written->id}).toBool());

    auto second = check(20, u"1002"_s);
    ASSERT_TRUE(client.addTransaction(admin, *second, unprinted, next, errors)) << shownErrors();
    qint16 pendingCount = -1;
    ASSERT_TRUE(client.getCheckInfo(unprinted, pendingCount, errors, 12));
    EXPECT_EQ(pendingCount, 0);
    EXPECT_EQ(unprinted.Count(), 2);
    for (const auto& item : unprinted)
        item->toPrint = false;
    ASSERT_TRUE(client.updateChecks(admin, unprinted, errors)) << shownErrors();
    EXPECT_EQ(unprinted.Count(), 0);

    ASSERT_TRUE(client.deleteTransaction(admin, *second, unprinted, errors)) << shownErrors();
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"ID = ?"_s, {second->id}), 0);
    EXPECT_EQ(count(u"tblTransactionLines"_s, u"transactionID = ?"_s, {second->id}), 0);
}

TEST_F(VoreClientChecksTest, PagingAndTheRegisterSearch)
{
    auto written = check(500, u"1001"_s);
    qevClsTransactionList unprinted;
    QString next;
    ASSERT_TRUE(client.addTransaction(admin, *written, unprinted, next, errors)) << shownErrors();
    // Check numbers page as text: 1001 comes before 998.
    EXPECT_EQ(client.LoadNextCheck(u"1001"_s, 12, errors, -1)->CheckNumber, u"998"_s);
    EXPECT_EQ(client.loadPrevCheck(u"998"_s, 12, errors, -1)->CheckNumber, u"1001"_s);
    EXPECT_EQ(client.loadPrevCheck(u"99999999"_s, 12, errors, -1)->CheckNumber, u"998"_s);
    const auto end = client.LoadNextCheck(u"998"_s, 12, errors, written->id);
    EXPECT_EQ(end->id, -1);
    EXPECT_EQ(end->CheckNumber, u"1002"_s);

    const QDate none = EmptyDates::noDate();
    const auto found =
        client.gettransactionList(errors, 12, 200, -1, {}, {}, none, none, -1, -1, -1, -1, false);
    ASSERT_EQ(found->Count(), 1);
    EXPECT_EQ(found->item(1)->CheckNumber, u"1001"_s);
    EXPECT_TRUE(errors.Display().isEmpty()) << shownErrors();

    queue(12);
    queue(13);
    const auto pending = client.getPendingChecks(errors);
    ASSERT_EQ(pending->Count(), 2);
    EXPECT_DOUBLE_EQ(pending->item(2)->check().total(), 13);
}
