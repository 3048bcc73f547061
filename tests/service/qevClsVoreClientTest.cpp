#include "service/qevClsVoreClient.h"

#include "common/qevClsErrorMsgs.h"
#include "parties/PasswordHash.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsEmployeeList.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "service/LoginOutcome.h"
#include "support/EmployeeRows.h"
#include "support/FakeComboSink.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

QString adminPasswordOf(const TestDatabase& db)
{
    return db.connect()->scalar(QStringLiteral("SELECT adminpwd FROM tblInitialValues")).toString();
}

void setAdminPassword(const TestDatabase& db, const QString& stored)
{
    db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET adminpwd = ?"), {stored});
}

void bindRoles(const TestDatabase& db, int first, int last)
{
    for (int role = first; role <= last; ++role)
        db.connect()->execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid, "
                                             "accounttypeid) VALUES (?, ?, ?, 8)"),
                              {100 + role, QStringLiteral("Role %1").arg(role), role});
}

class VoreClientTest : public ::testing::Test {
protected:
    TestDatabase db;
    ScriptedMessageBox boxes;
    qevClsVoreClient client;
    qevClsErrorMsgs errors;

    std::string shownErrors() const { return errors.Display().toStdString(); }
};

} // namespace

TEST_F(VoreClientTest, FirstAdministratorPasswordIsTypedTwiceLongEnoughAndStoredHashed)
{
    EXPECT_FALSE(client.hasAdminPassword(errors));

    const struct {
        const char* password;
        const char* repeated;
        const char* message;
    } refused[] = {
        {"", "", "The administrator password must be at least 8 characters long."},
        {"short12", "short12", "The administrator password must be at least 8 characters long."},
        {"LongEnough1", "LongEnough2", "The two passwords are not the same."},
    };
    for (const auto& c : refused) {
        errors.Clear();
        EXPECT_FALSE(client.setFirstAdminPwd(QString::fromUtf8(c.password),
                                             QString::fromUtf8(c.repeated), errors));
        EXPECT_EQ(errors.Display(), QString::fromUtf8(c.message));
        EXPECT_TRUE(adminPasswordOf(db).isEmpty());
    }

    errors.Clear();
    ASSERT_TRUE(client.setFirstAdminPwd(QStringLiteral("Dealer#2024"),
                                        QStringLiteral("Dealer#2024"), errors))
        << shownErrors();
    const QString stored = adminPasswordOf(db);
    EXPECT_TRUE(PasswordHash::isHashed(stored));
    EXPECT_FALSE(stored.contains(QStringLiteral("Dealer#2024")));
    EXPECT_TRUE(client.hasAdminPassword(errors));

    // Once set, the first-start road is closed: changing it needs the old one.
    EXPECT_FALSE(client.setFirstAdminPwd(QStringLiteral("Another#99"), QStringLiteral("Another#99"),
                                         errors));
    EXPECT_EQ(adminPasswordOf(db), stored);
}

TEST_F(VoreClientTest, ChangingTheAdministratorPasswordChecksTheEmployeeAndTheCurrentPassword)
{
    setAdminPassword(db, PasswordHash::hash(QStringLiteral("Current#01")));
    const QString before = adminPasswordOf(db);
    const auto shared = db.connect();
    DbConnection& connection = *shared;
    const qint32 clerk =
        EmployeeRows::add(connection, QStringLiteral("clerk"), QStringLiteral("clerk-pw"),
                          {QStringLiteral("PrivReports")});
    const qint32 former = EmployeeRows::add(connection, QStringLiteral("gone"), QString(),
                                            EmployeeRows::allPrivileges(), false);

    const struct {
        qint32 user;
        const char* current;
        const char* message;
    } refused[] = {
        {77, "Current#01",
         "The employee with id 77 cannot do this: there is no such current "
         "employee."},
        {former, "Current#01",
         "The employee with id 3 cannot do this: there is no such current "
         "employee."},
        {clerk, "Current#01", "clerk does not have the privilege to do this."},
        {1, "current#01", "The current administrator password is not correct."},
    };
    for (const auto& c : refused) {
        errors.Clear();
        EXPECT_FALSE(client.updateAdminPwd(c.user, QString::fromUtf8(c.current),
                                           QStringLiteral("Replaced#02"), errors));
        EXPECT_EQ(errors.Display(), QString::fromUtf8(c.message));
        EXPECT_EQ(adminPasswordOf(db), before);
    }

    errors.Clear();
    EXPECT_FALSE(
        client.updateAdminPwd(1, QStringLiteral("Current#01"), QStringLiteral("short"), errors));
    EXPECT_EQ(adminPasswordOf(db), before);

    errors.Clear();
    ASSERT_TRUE(client.updateAdminPwd(1, QStringLiteral("Current#01"),
                                      QStringLiteral("Replaced#02"), errors))
        << shownErrors();
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("Replaced#02"), adminPasswordOf(db)));
}

TEST_F(VoreClientTest, LogInDecidesAdministratorOrEmployeeAndRefusesWhatItMust)
{
    const auto shared = db.connect();
    DbConnection& connection = *shared;
    const qint32 sales =
        EmployeeRows::add(connection, QStringLiteral("sales"), QStringLiteral("sales-pw"),
                          {QStringLiteral("PrivCashDeal")});
    const qint32 noPassword = EmployeeRows::add(connection, QStringLiteral("nopw"), QString(), {});
    const qint32 former = EmployeeRows::add(connection, QStringLiteral("former"),
                                            QStringLiteral("former-pw"), {}, false);

    // Without an administrator password every listed user is an administrator.
    LoginOutcome outcome;
    ASSERT_TRUE(client.logIn(sales, QString(), outcome, errors)) << shownErrors();
    EXPECT_TRUE(outcome.isAdmin);
    EXPECT_FALSE(outcome.SetPrivs);

    setAdminPassword(db, PasswordHash::hash(QStringLiteral("Admin#2024")));
    const struct {
        qint32 employee;
        const char* typed;
        bool passes;
        bool isAdmin;
        bool passwordRefused;
        const char* message;
    } cases[] = {
        {sales, "Admin#2024", true, true, false, ""},
        {sales, "sales-pw", true, false, false, ""},
        {sales, "SALES-PW", false, false, true, "Invalid Password"},
        {sales, "", false, false, true, "Invalid Password"},
        {noPassword, "", false, false, false,
         "This user has no password yet; an administrator must set one before the user can log "
         "in."},
        // A typed password that is not the administrator's is wrong for a
        // user without one of his own.
        {noPassword, "anything", false, false, true, "Invalid Password"},
        {former, "former-pw", false, false, false,
         "This user can no longer log in; choose another one."},
        {404, "Admin#2024", false, false, false,
         "This user can no longer log in; choose another one."},
    };
    for (const auto& c : cases) {
        errors.Clear();
        LoginOutcome result;
        EXPECT_EQ(client.logIn(c.employee, QString::fromUtf8(c.typed), result, errors), c.passes)
            << c.employee << ' ' << c.typed;
        EXPECT_EQ(result.isAdmin, c.isAdmin) << c.typed;
        EXPECT_EQ(result.passwordRefused, c.passwordRefused) << c.typed;
        EXPECT_EQ(errors.Display(), QString::fromUtf8(c.message));
        if (c.passes) {
            EXPECT_TRUE(result.SetPrivs);
            EXPECT_EQ(result.numUserID, sales);
            EXPECT_EQ(result.txtLoginID, QStringLiteral("sales"));
            ASSERT_TRUE(result.employee);
            EXPECT_TRUE(result.employee->PrivCashDeal);
            EXPECT_FALSE(result.employee->PrivAccounting);
        } else {
            EXPECT_FALSE(result.employee);
            EXPECT_EQ(result.numUserID, -1);
        }
    }
}

TEST_F(VoreClientTest, AnAdministratorPasswordKeptInClearIsAcceptedOnceAndStoredHashed)
{
    setAdminPassword(db, QStringLiteral("OldPlain1"));
    LoginOutcome outcome;
    EXPECT_FALSE(client.logIn(1, QStringLiteral("oldplain1"), outcome, errors));
    EXPECT_EQ(adminPasswordOf(db), QStringLiteral("OldPlain1"));

    errors.Clear();
    ASSERT_TRUE(client.logIn(1, QStringLiteral("OldPlain1"), outcome, errors)) << shownErrors();
    EXPECT_TRUE(outcome.isAdmin);
    const QString stored = adminPasswordOf(db);
    EXPECT_TRUE(PasswordHash::isHashed(stored));
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("OldPlain1"), stored));
}

TEST_F(VoreClientTest, PostingRolesAreCheckedOneToTwentyFour)
{
    EXPECT_FALSE(client.checkBuckets(errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("All Buckets have not yet been associated"));

    bindRoles(db, 1, 23);
    bindRoles(db, 25, 26); // roles the program never binds do not stand in
    errors.Clear();
    EXPECT_FALSE(client.checkBuckets(errors));
    EXPECT_EQ(errors.Count(), 1);

    bindRoles(db, 24, 24);
    errors.Clear();
    EXPECT_TRUE(client.checkBuckets(errors));
    EXPECT_TRUE(errors.isEmpty());
}

// Two display ids alike but for letter case cannot both be keys of the
// employee list: the facade tells it and hands back an empty list.
TEST_F(VoreClientTest, AnEmployeeListThatCannotBeKeyedIsToldAndLeftEmpty)
{
    const auto shared = db.connect();
    EmployeeRows::add(*shared, QStringLiteral("sales"), QString(), {});
    EmployeeRows::add(*shared, QStringLiteral("SALES"), QString(), {});
    std::unique_ptr<qevClsEmployeeList> list;
    ASSERT_NO_THROW(list = client.GetEmployeeList(errors));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(errors.Count(), 1);
}

TEST_F(VoreClientTest, EmployeeListFolderAndConnectionAnswers)
{
    const auto shared = db.connect();
    DbConnection& connection = *shared;
    EmployeeRows::add(connection, QStringLiteral("sales"), QStringLiteral("pw-sales1"), {});
    EmployeeRows::add(connection, QStringLiteral("former"), QString(), {}, false);
    FakeComboSink current;
    ASSERT_TRUE(client.fillEmployeeCombo(current, true, errors));
    ASSERT_EQ(current.count(), 2);
    EXPECT_EQ(current.itemText(0), QStringLiteral("Admin"));
    EXPECT_EQ(current.itemData(0).toInt(), 1);
    EXPECT_EQ(current.itemText(1), QStringLiteral("sales"));
    FakeComboSink all;
    ASSERT_TRUE(client.fillEmployeeCombo(all, false, errors));
    EXPECT_EQ(all.count(), 3);

    qevClsEmployee employee;
    employee.setId(1);
    client.GetEmployee(employee, errors);
    EXPECT_EQ(employee.Display_ID(), QStringLiteral("Admin"));
    EXPECT_TRUE(employee.PrivAdministration);

    EXPECT_TRUE(client.isConnected(1));
    EXPECT_TRUE(client.isConnected(2));
    DataFolder::setCurrent(db.folder());
    EXPECT_EQ(client.getDocPath(), DataFolder(db.folder()).documentsFolder());
    EXPECT_TRUE(client.getRECpath().endsWith(QStringLiteral("/REC/")));
    EXPECT_TRUE(client.getUnsubmittedContractPath().endsWith(QStringLiteral("/Contracts/")));
    EXPECT_EQ(client.getCurrentLocationId(errors), QStringLiteral("01"));
    EXPECT_FALSE(client.showsPrices(errors));
    EXPECT_TRUE(errors.isEmpty()) << shownErrors();
}
