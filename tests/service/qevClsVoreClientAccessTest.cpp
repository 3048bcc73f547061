#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntry.h"
#include "inventory/qevClsColor.h"
#include "service/LoginOutcome.h"
#include "service/VoreClientFixture.h"

// Who may do what: every writing operation names the employee who acts;
// a refusal says why, stores nothing and announces nothing.

namespace {

class VoreClientAccessTest : public VoreClientFixture {
protected:
    // A colour save, standing for the operations of the vehicle windows.
    bool addColor(qint32 user, const QString& name)
    {
        qevClsColor color(name, -1);
        return client.addcolor(user, color, errors);
    }
    // A journal entry removal, standing for the accounting windows.
    bool removeEntry(qint32 user) { return client.deleteJE(user, 4711, errors); }
    // An account without a name, standing for the chart of accounts.
    bool addAccount(qint32 user)
    {
        qevClsAccount account;
        return client.addaccount(user, account, errors);
    }
};

} // namespace

TEST_F(VoreClientAccessTest, RefusalsSayWhyAndChangeNothing)
{
    protectWithAdminPassword();
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivReports")});
    const qint32 former = addFormerEmployee();
    const qint64 colorsBefore = count(QStringLiteral("tblCarColors"));

    const struct {
        qint32 user;
        QString message;
    } refused[] = {
        {nobody, QStringLiteral("The employee with id 404 cannot do this: there is no such "
                                "current employee.")},
        {former, QStringLiteral("The employee with id %1 cannot do this: there is no such "
                                "current employee.")
                     .arg(former)},
        {clerk, QStringLiteral("clerk does not have the privilege to do this.")},
    };
    for (const auto& c : refused) {
        errors.Clear();
        EXPECT_FALSE(addColor(c.user, QStringLiteral("Teal")));
        EXPECT_EQ(errors.Display(), c.message);
    }
    EXPECT_EQ(count(QStringLiteral("tblCarColors")), colorsBefore);
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientAccessTest, AnyButtonThatLeadsToTheOperationWill)
{
    protectWithAdminPassword();
    const qint32 intake =
        addClerk(QStringLiteral("intake"), {QStringLiteral("PrivAddCarToInventory")});
    const qint32 editor = addClerk(QStringLiteral("editor"), {QStringLiteral("PrivEditVehicle")});
    ASSERT_TRUE(addColor(intake, QStringLiteral("Teal"))) << shownErrors();
    ASSERT_TRUE(addColor(editor, QStringLiteral("Sand"))) << shownErrors();
    ASSERT_TRUE(addColor(admin, QStringLiteral("Plum"))) << shownErrors();
    const auto changes = takeChanges();
    ASSERT_EQ(changes.size(), 3);
    for (const auto& change : changes)
        EXPECT_EQ(change.first, Change::ReferenceData);
}

// The journal-entry window is reached through the Accounting button, so
// its privilege will do; another employee is refused.
TEST_F(VoreClientAccessTest, TheAccountingPrivilegeTakesJournalEntries)
{
    protectWithAdminPassword();
    const qint32 bookkeeper = addClerk(QStringLiteral("books"), {QStringLiteral("PrivAccounting")});
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {QStringLiteral("PrivReports")});
    EXPECT_TRUE(removeEntry(bookkeeper)) << shownErrors();
    EXPECT_EQ(errors.Count(), 0) << shownErrors();
    takeChanges();
    EXPECT_FALSE(removeEntry(clerk));
    EXPECT_EQ(errors.Display(), QStringLiteral("clerk does not have the privilege to do this."));
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientAccessTest, TheChartOfAccountsIsForAdministratorsWhateverTheFlagSays)
{
    protectWithAdminPassword();
    const qint32 bookkeeper = addClerk(QStringLiteral("books"), {QStringLiteral("PrivAccounting")});
    const QString refusal = QStringLiteral("books must log in as an administrator to do this.");
    EXPECT_FALSE(addAccount(bookkeeper));
    EXPECT_EQ(errors.Display(), refusal);

    // The same employee logged in with the administrator password may.
    LoginOutcome outcome;
    errors.Clear();
    ASSERT_TRUE(client.logIn(bookkeeper, QStringLiteral("Admin#2024"), outcome, errors))
        << shownErrors();
    EXPECT_FALSE(addAccount(bookkeeper));
    EXPECT_NE(errors.Display(), refusal);
    EXPECT_GT(errors.Count(), 0);

    // Logged in again with the own password, the right is gone.
    errors.Clear();
    ASSERT_TRUE(client.logIn(bookkeeper, QStringLiteral("pw-books"), outcome, errors));
    EXPECT_FALSE(addAccount(bookkeeper));
    EXPECT_EQ(errors.Display(), refusal);
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientAccessTest, WithoutAnAdministratorPasswordEveryEmployeeIsAnAdministrator)
{
    const qint32 clerk = addClerk(QStringLiteral("clerk"), {});
    ASSERT_TRUE(addColor(clerk, QStringLiteral("Teal"))) << shownErrors();
    EXPECT_TRUE(removeEntry(clerk)) << shownErrors();
    EXPECT_EQ(errors.Count(), 0) << shownErrors();
    // A removed employee still may not act.
    errors.Clear();
    EXPECT_FALSE(addColor(addFormerEmployee(), QStringLiteral("Sand")));
    EXPECT_EQ(errors.Count(), 1);
}
