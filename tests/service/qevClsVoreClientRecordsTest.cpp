#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountReport.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBucketList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "inventory/qevClsCarList.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsEmployeeList.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "quickbooks/qevClsAccountCompareList.h"
#include "service/VoreClientFixture.h"

#include <QDate>

// Parties, accounts, journal entries and the list requests of the facade.

namespace {

class VoreClientRecordsTest : public VoreClientFixture {
protected:
    void addAccount(qint32 id, const QString& name)
    {
        db.connect()->execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, accounttypeid) "
                                             "VALUES (?, ?, 8)"),
                              {id, name});
    }
    static void addLine(qevClsJournalEntry& entry, qint32 accountId, double amount, bool credit)
    {
        auto account = std::make_shared<qevClsAccount>();
        account->id = accountId;
        entry.list()->Add(-1, amount, credit, account, std::make_shared<qevClsPerson>(),
                          std::make_shared<qevClsCompany>(), {});
    }
};

} // namespace

TEST_F(VoreClientRecordsTest, CustomersCompaniesAndOtherNamesAreStoredAndAnnounced)
{
    qevClsPerson customer;
    customer.setFirstName(QStringLiteral("Ana"));
    customer.setLastName(QStringLiteral("Lopez"));
    ASSERT_TRUE(client.addPerson(admin, customer, errors)) << shownErrors();
    EXPECT_GT(customer.id(), 0);

    qevClsCompany company;
    company.companyName = QStringLiteral("Lone Star Auction");
    ASSERT_TRUE(client.addcompany(admin, company, errors)) << shownErrors();
    EXPECT_GT(company.companyid, 2);

    qevClsOtherName payee;
    payee.setCompanyName(QStringLiteral("City Water"));
    ASSERT_TRUE(client.addOtherNAme(admin, payee, errors)) << shownErrors();
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Customer, customer.id()},
                                            {Change::Company, company.companyid},
                                            {Change::OtherName, payee.id()}}));

    // A customer without any name is no customer.
    qevClsPerson nobodyAtAll;
    const qint64 people = count(QStringLiteral("tblPerson"));
    EXPECT_FALSE(client.addPerson(admin, nobodyAtAll, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Customer is Invalid."));
    EXPECT_EQ(count(QStringLiteral("tblPerson")), people);
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientRecordsTest, AnEmployeeWhoseSaveFailsIsReportedAsAFailure)
{
    qevClsEmployee twin;
    twin.setDisplay_ID(QStringLiteral("admin"));
    twin.setCurrent_Employee(true);
    twin.personalInfo = std::make_shared<qevClsPerson>();
    twin.personalInfo->setFirstName(QStringLiteral("Second"));
    twin.personalInfo->setLastName(QStringLiteral("Admin"));
    const qint64 people = count(QStringLiteral("tblPerson"));
    EXPECT_FALSE(client.addEmployee(admin, twin, errors));
    EXPECT_EQ(errors.Display(),
              QStringLiteral("An employee with display id admin already exists."));
    EXPECT_EQ(count(QStringLiteral("tblPerson")), people);
    EXPECT_TRUE(takeChanges().isEmpty());

    errors.Clear();
    twin.setDisplay_ID(QStringLiteral("second"));
    ASSERT_TRUE(client.addEmployee(admin, twin, errors)) << shownErrors();
    EXPECT_EQ(takeChanges(), (QList<Notice>{{Change::Employee, twin.id()}}));
    const auto employees = client.GetEmployeeList(errors);
    ASSERT_TRUE(employees);
    EXPECT_EQ(employees->Count(), 2);
}

TEST_F(VoreClientRecordsTest, JournalEntriesAreStoredLoadedAndRemoved)
{
    addAccount(101, QStringLiteral("Bank"));
    addAccount(102, QStringLiteral("Owner Equity"));
    qevClsJournalEntry entry;
    entry.tDate = QDate(2024, 3, 15);
    entry.internal = false; // written by hand, so it may be removed again
    addLine(entry, 101, 1250.75, false);
    addLine(entry, 102, 1250.75, true);
    ASSERT_TRUE(client.addJournalEntry(admin, entry, errors)) << shownErrors();
    ASSERT_NE(entry.id, -1);

    qevClsJournalEntry loaded;
    EXPECT_TRUE(client.loadJE(entry.id, loaded, errors));
    ASSERT_EQ(loaded.list()->Count(), 2);
    EXPECT_NEAR(loaded.list()->item(1)->amount, 1250.75, 0.005);
    qevClsJournalEntry none;
    EXPECT_FALSE(client.loadJE(-1, none, errors));

    const auto found =
        client.getJEList(errors, 101, -1, -1, QDate(1900, 1, 1), QDate(1900, 1, 1), -1, -1, -1);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Count(), 1);

    ASSERT_TRUE(client.deleteJE(admin, entry.id, errors)) << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 0);
    EXPECT_EQ(count(QStringLiteral("tblJournalEntryLines")), 0);
    EXPECT_EQ(takeChanges(),
              (QList<Notice>{{Change::JournalEntry, entry.id}, {Change::JournalEntry, entry.id}}));

    // An entry already gone is removed again without complaint, so the
    // window that asked clears instead of showing an error.
    EXPECT_TRUE(client.deleteJE(admin, entry.id, errors)) << shownErrors();
    EXPECT_EQ(errors.Count(), 0) << shownErrors();
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 0);
}

TEST_F(VoreClientRecordsTest, AnUnbalancedJournalEntryIsRefusedWithoutATrace)
{
    addAccount(101, QStringLiteral("Bank"));
    addAccount(102, QStringLiteral("Owner Equity"));
    qevClsJournalEntry entry;
    entry.tDate = QDate(2024, 3, 15);
    addLine(entry, 101, 100.00, false);
    addLine(entry, 102, 99.99, true);
    EXPECT_FALSE(client.addJournalEntry(admin, entry, errors));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 0);
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientRecordsTest, AccountsRolesAndItemMappings)
{
    qevClsAccount account;
    account.acctName = QStringLiteral("Petty Cash");
    auto type = std::make_shared<qevClsAccountType>();
    type->accountType = 12; // the type role 14 needs
    account.setAccountType(type);
    ASSERT_TRUE(client.addaccount(admin, account, errors)) << shownErrors();
    ASSERT_NE(account.id, -1);

    qevClsBucket role;
    role.bucket = 14;
    auto bound = std::make_shared<qevClsAccount>();
    bound->id = account.id;
    role.setAssociatedAccount(bound);
    qevClsBucketList roles;
    ASSERT_TRUE(client.associateAccountAndBucket(admin, role, roles, errors)) << shownErrors();
    EXPECT_EQ(value(QStringLiteral("SELECT bucketid FROM tblAccounts WHERE ID = ?"), {account.id})
                  .toInt(),
              14);
    // The caller's list comes back with the bound roles.
    ASSERT_EQ(roles.Count(), 1);
    EXPECT_EQ(roles.item(1)->bucket, 14);

    // A failed mapping still refreshes the caller's list.
    qevClsQBItemList items;
    items.Add(999, QStringLiteral("stale"));
    qevClsQBItem unknown;
    unknown.itemType = 9999;
    unknown.qbName = QStringLiteral("Nothing");
    EXPECT_FALSE(client.associateItem(admin, unknown, items, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Item not found"));
    EXPECT_EQ(items.item(QStringLiteral("999"))->itemType, 0);
    EXPECT_EQ(takeChanges(),
              (QList<Notice>{{Change::Account, account.id}, {Change::PostingRole, 14}}));
}

TEST_F(VoreClientRecordsTest, ListRequestsAnswerWithAListEvenWhenNothingMatches)
{
    const auto cars = client.getCarList(QStringLiteral("ZZZZZZ"), QString(), QString(), QString(),
                                        -1, QString(), false, QString(), errors);
    ASSERT_TRUE(cars);
    EXPECT_EQ(cars->Count(), 0);
    const auto entries =
        client.getJEList(errors, 555, -1, -1, QDate(1900, 1, 1), QDate(1900, 1, 1), -1, -1, -1);
    ASSERT_TRUE(entries);
    EXPECT_EQ(entries->Count(), 0);
    const auto employees = client.GetEmployeeList(errors);
    ASSERT_TRUE(employees);
    EXPECT_EQ(employees->Count(), 1);
    EXPECT_TRUE(errors.isEmpty()) << shownErrors();
}

TEST_F(VoreClientRecordsTest, QuickBooksRequestsSayTheOptionIsOff)
{
    qevClsCompanyList companies;
    EXPECT_FALSE(client.updateCompanyList(companies, admin, errors));
    EXPECT_EQ(companies.Count(), 0);
    EXPECT_FALSE(client.getUnsynchronizedCustomers(QString(), QString(), 10, errors));
    EXPECT_FALSE(client.getUnsynchronizedCompanies(QString(), QString(), 10, errors));
    qevClsAccountList qbAccounts;
    qevClsAccountList accounts;
    qevClsAccountCompareList pairs;
    qevClsAccountCompareList forced;
    EXPECT_FALSE(client.getUnsynchronizedAccounts(qbAccounts, accounts, pairs, forced, errors));
    EXPECT_EQ(pairs.Count(), 0);
    EXPECT_FALSE(client.synchronizeAccounts(accounts, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("Quickbooks Option is not turned on.\r\n"
                                               "Quickbooks option is turned OFF.\r\n"
                                               "Quickbooks option is turned OFF.\r\n"
                                               "Quickbooks option is turned off.\r\n"
                                               "Quickbooks is not enabled."));
}

TEST_F(VoreClientRecordsTest, FrameAnswers)
{
    EXPECT_FALSE(client.forceUpdate(errors));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(client.transferCar(admin, 1, QStringLiteral("02"), errors));
    EXPECT_EQ(errors.Display(),
              QStringLiteral("This feature is not availble in the lite version."));
    EXPECT_TRUE(client.getPassword().isEmpty());
}

TEST_F(VoreClientRecordsTest, TheAccountReportComesInTheChartsStandardOrder)
{
    const auto connection = db.connect();
    const struct {
        qint32 id;
        const char* name;
        const char* number;
    } accounts[] = {{301, "Alpha", "200"}, {302, "Beta", ""}, {303, "Zeta", "30"}};
    for (const auto& a : accounts)
        connection->execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, Number, "
                                           "accounttypeid) VALUES (?, ?, ?, 8)"),
                            {a.id, QString::fromUtf8(a.name), QString::fromUtf8(a.number)});
    const auto report = client.getAccountReport(QDate(2024, 1, 1), QDate(2024, 1, 31), -1, errors);
    ASSERT_TRUE(report);
    EXPECT_TRUE(errors.isEmpty()) << shownErrors();
    QStringList names;
    for (const auto& account : report->detailedAccounts().NewEnum())
        names.append(account->acctName);
    // Numbers compare as numbers (30 before 200); where the account without
    // a number goes is the chart's own order.
    ASSERT_EQ(names.size(), 3);
    EXPECT_LT(names.indexOf(QStringLiteral("Zeta")), names.indexOf(QStringLiteral("Alpha")));
    EXPECT_TRUE(names.contains(QStringLiteral("Beta")));

    const auto none = client.getAccountReport(QDate(2024, 1, 1), QDate(2024, 1, 31), 999, errors);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->detailedAccounts().Count(), 0);
}
