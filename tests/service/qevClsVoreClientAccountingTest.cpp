#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBucketList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "service/VoreClientFixture.h"

// The accounting operations' refusals: an entry that is a cent out, the
// system's own entries, a role bound to an account of the wrong type, an
// empty QuickBooks item name.

namespace {

class VoreClientAccountingTest : public VoreClientFixture {
protected:
    void addAccount(qint32 id, const QString& name, qint32 type)
    {
        db.connect()->execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, accounttypeid) "
                                             "VALUES (?, ?, ?)"),
                              {id, name, type});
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

// Totals may differ by a cent as their subtraction gives it: 10.01 against
// 10.00 is stored, 100.00 against 99.99 is not.
TEST_F(VoreClientAccountingTest, AnEntryMayBeOutByNoMoreThanACent)
{
    addAccount(101, QStringLiteral("Bank"), 2);
    addAccount(102, QStringLiteral("Owner Equity"), 5);
    const struct {
        QList<double> debits;
        double credit;
        bool stored;
    } cases[] = {
        {{100.00}, 99.98, false}, {{10.01}, 10.00, true},   {{100.00}, 99.99, false},
        {{0.1, 0.2}, 0.3, true},  {{250.50}, 250.50, true},
    };
    for (const auto& c : cases) {
        qevClsJournalEntry entry;
        entry.tDate = QDate(2024, 3, 15);
        for (const double debit : c.debits)
            addLine(entry, 101, debit, false);
        addLine(entry, 102, c.credit, true);
        errors.Clear();
        EXPECT_EQ(client.addJournalEntry(admin, entry, errors), c.stored)
            << c.credit << ": " << shownErrors();
        EXPECT_EQ(errors.isEmpty(), c.stored);
    }
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 3);
}

TEST_F(VoreClientAccountingTest, TheSystemsOwnEntriesAreNotDeleted)
{
    addAccount(101, QStringLiteral("Bank"), 2);
    addAccount(102, QStringLiteral("Owner Equity"), 5);
    qevClsJournalEntry entry;
    entry.tDate = QDate(2024, 3, 15);
    addLine(entry, 101, 40, false);
    addLine(entry, 102, 40, true);
    ASSERT_TRUE(client.addJournalEntry(admin, entry, errors)) << shownErrors();
    takeChanges();

    EXPECT_FALSE(client.deleteJE(admin, entry.id, errors));
    EXPECT_EQ(errors.Display(), QStringLiteral("This journal entry cannot be removed, it is a "
                                               "neccesary part of a deal or other transaction."));
    EXPECT_EQ(count(QStringLiteral("tblJournalEntry")), 1);
    EXPECT_EQ(count(QStringLiteral("tblJournalEntryLines")), 2);
    EXPECT_TRUE(takeChanges().isEmpty());
}

TEST_F(VoreClientAccountingTest, ARoleIsBoundToTheAccountItIsGiven)
{
    // The Accounts window offers only accounts of the role's type; the
    // binding itself stores the account it is handed.
    addAccount(101, QStringLiteral("Office Supplies"), 6);
    qevClsBucket role;
    role.bucket = 2; // Car Sales Tax, whose window offers other current liabilities
    auto account = std::make_shared<qevClsAccount>();
    account->id = 101;
    role.setAssociatedAccount(account);
    qevClsBucketList roles;
    ASSERT_TRUE(client.associateAccountAndBucket(admin, role, roles, errors)) << shownErrors();
    EXPECT_EQ(value(QStringLiteral("SELECT bucketid FROM tblAccounts WHERE ID = 101")).toInt(), 2);
    ASSERT_EQ(roles.Count(), 1);
    EXPECT_EQ(roles.item(1)->bucket, 2);
}

TEST_F(VoreClientAccountingTest, AnItemNameIsStoredAsItComes)
{
    for (const QString& name : {QStringLiteral("  "), QString()}) {
        qevClsQBItem item;
        item.itemType = 1;
        item.qbName = name;
        qevClsQBItemList items;
        ASSERT_TRUE(client.associateItem(admin, item, items, errors)) << shownErrors();
        EXPECT_EQ(value(QStringLiteral("SELECT qbname FROM tblQBItems WHERE id = 1")).toString(),
                  name);
        EXPECT_EQ(errors.Count(), 0) << shownErrors();
    }
}

TEST_F(VoreClientAccountingTest, TheRegisterOfAnAccountListsItsTransactions)
{
    addAccount(101, QStringLiteral("Bank"), 2);
    addAccount(102, QStringLiteral("Rent"), 6);
    const auto empty = client.getAccountDetails(errors, 101);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Count(), 0);
    db.connect()->execute(QStringLiteral("INSERT INTO tblTransactionRegister (ID, AccountID, "
                                         "Check_Number, transaction_Date, void, noQB, toprint) "
                                         "VALUES (4, 101, '1001', ?, ?, ?, ?)"),
                          {QDate(2026, 3, 1), false, false, false});
    db.connect()->execute(QStringLiteral("INSERT INTO tblTransactionLines (transactionID, "
                                         "amount, accountid) VALUES (4, 60.25, 102)"));
    const auto details = client.getAccountDetails(errors, 101);
    ASSERT_EQ(details->Count(), 1);
    EXPECT_EQ(details->item(1)->id, 4);
    EXPECT_NEAR(details->item(1)->Payment, 60.25, 0.005);
    // The other side of the check is in the register of its line's account.
    const auto rent = client.getAccountDetails(errors, 102);
    ASSERT_EQ(rent->Count(), 1);
    EXPECT_NEAR(rent->item(1)->Deposit, 60.25, 0.005);
    EXPECT_EQ(rent->item(1)->account, QStringLiteral("Bank"));
    EXPECT_EQ(errors.Count(), 0) << shownErrors();
}
