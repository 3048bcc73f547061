#include "accounting/qevClsDetailedAccountEntryList.h"

#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsDetailedAccountEntry.h"
#include "accounting/qevclsAccountDetailList.h"
#include "platform/DbConnection.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using EntryKind = qevClsDetailedAccountEntry::Kind;

qevClsDetailedAccountEntry entryOf(const QDate& date, qint32 kind, double amount)
{
    qevClsDetailedAccountEntry entry;
    entry.tDate = date;
    entry.EntryType = kind;
    entry.setAmount(amount);
    return entry;
}

TEST(DetailedAccountEntryListTest, SortRunsTheBalanceFromTheOpeningBalance)
{
    qevClsDetailedAccountEntryList empty;
    empty.Sort(100);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.total(), 0);

    qevClsDetailedAccountEntryList list;
    list.addEntry(entryOf(QDate(2024, 1, 2), EntryKind::Deposit, -20));
    list.addEntry(entryOf(QDate(2024, 1, 1), EntryKind::Deposit, 50));
    const auto taken = list.item(1);
    list.Sort(100);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_DOUBLE_EQ(list.item(1)->Balance(), 150);
    EXPECT_DOUBLE_EQ(list.item(2)->Balance(), 130);
    // The sorted list holds new entries: one taken before is not in it.
    EXPECT_NE(list.item(2), taken);
    EXPECT_NE(list.item(1), taken);
    EXPECT_DOUBLE_EQ(taken->Balance(), 0);
}

TEST(DetailedAccountEntryListTest, OneDateListsInvoicesPaymentsThenJournalsThenDeposits)
{
    const QDate date(2024, 5, 1);
    qevClsDetailedAccountEntryList list;
    for (qint32 kind : {EntryKind::Deposit, EntryKind::GeneralJournal, EntryKind::Payment,
                        EntryKind::Invoice, EntryKind::CreditCardCharge, EntryKind::Check})
        list.addEntry(entryOf(date, kind, 1));
    list.addEntry(entryOf(date.addDays(-1), EntryKind::SalesReceipt, 1));
    list.Sort(0);
    QList<qint32> kinds;
    for (qint32 position = 1; position <= list.Count(); ++position)
        kinds.append(list.item(position)->EntryType);
    EXPECT_EQ(kinds, (QList<qint32>{EntryKind::SalesReceipt, EntryKind::Invoice, EntryKind::Payment,
                                    EntryKind::Check, EntryKind::CreditCardCharge,
                                    EntryKind::GeneralJournal, EntryKind::Deposit}));
}

class AccountHistoryTest : public AccountingTest {
protected:
    void SetUp() override
    {
        AccountingTest::SetUp();
        bank = addAccount(u"Checking"_s, 2, u"1000"_s);
        card = addAccount(u"Visa"_s, 4);
        rent = addAccount(u"Rent"_s, 6);
        office = addAccount(u"Office"_s, 6);
        receivable = addAccount(u"Receivable"_s, 1);
        extra = addAccount(u"Petty cash"_s, 2);
        exec(u"INSERT INTO tblPerson (ID, First_Name, Last_Name, CompanyName) VALUES "
             u"(5, 'Ann', 'Lee', ''), (6, 'Bob', 'Ray', '')"_s);
    }

    void exec(const QString& statement, const QVariantList& values = {})
    {
        db->connect()->execute(statement, values);
    }

    void addCheck(qint32 id, qint32 drawnOn, const std::vector<std::pair<qint32, double>>& lines,
                  bool isVoid = false)
    {
        exec(u"INSERT INTO tblTransactionRegister (ID, AccountID, Check_Number, Payment_To, "
             u"payment_to_person, payment_to_other, transaction_Date, void, noQB, toprint) "
             u"VALUES (?, ?, '1001', 0, 5, 0, ?, ?, ?, ?)"_s,
             {id, drawnOn, QDate(2024, 3, 1), isVoid, false, false});
        for (const auto& [account, amount] : lines)
            exec(u"INSERT INTO tblTransactionLines (transactionID, amount, accountid) "
                 u"VALUES (?, ?, ?)"_s,
                 {id, amount, account});
    }

    void load(const QDate& from = {}, const QDate& to = {})
    {
        tree = std::make_unique<qevClsAccountList>();
        tree->fillWithDetail(from, to, -1);
    }

    qevClsDetailedAccountEntryList& history(qint32 account)
    {
        const auto found = tree->findItem(account, {});
        EXPECT_TRUE(found);
        return *found->detailedAcctEntryList();
    }

    // Every account's history added up: each posting files both its sides.
    double sumOfAll()
    {
        double sum = 0;
        for (qint32 account : {bank, card, rent, office, receivable, extra})
            sum += history(account).total();
        return sum;
    }

    std::unique_ptr<qevClsAccountList> tree;
    qint32 bank = -1;
    qint32 card = -1;
    qint32 rent = -1;
    qint32 office = -1;
    qint32 receivable = -1;
    qint32 extra = -1;
};

TEST_F(AccountHistoryTest, ACheckFilesEachLineAndItsTotal)
{
    const struct {
        const char* name;
        qint32 drawnOn;
        qint32 secondLine;
        qint16 kind;
        const char* bankSplit;
        const char* lineSplit;
    } cases[] = {{"split check", 0, 1, EntryKind::Check, "-SPLIT-", "1000 - Checking"},
                 {"one account", 0, 0, EntryKind::Check, "Rent", "1000 - Checking"},
                 {"card charge", 1, 1, EntryKind::CreditCardCharge, "-SPLIT-", "Visa"}};
    for (const auto& check : cases) {
        SCOPED_TRACE(check.name);
        exec(u"DELETE FROM tblTransactionLines"_s);
        exec(u"DELETE FROM tblTransactionRegister"_s);
        const qint32 drawnOn = check.drawnOn == 0 ? bank : card;
        const qint32 second = check.secondLine == 0 ? rent : office;
        addCheck(1, drawnOn, {{rent, 60}, {second, 40}});
        // Voiding keeps a check's lines at 0: the check stays in the history.
        addCheck(2, drawnOn, {{rent, 0}}, true);
        load();
        const auto& drawn = history(drawnOn);
        ASSERT_EQ(drawn.Count(), 2);
        EXPECT_EQ(drawn.item(1)->EntryType, check.kind);
        EXPECT_DOUBLE_EQ(drawn.item(1)->amount(), -100);
        EXPECT_EQ(drawn.item(1)->split, QString::fromLatin1(check.bankSplit));
        EXPECT_EQ(drawn.item(1)->tName, u"Ann Lee"_s);
        EXPECT_DOUBLE_EQ(drawn.item(2)->amount(), 0);
        EXPECT_EQ(drawn.item(2)->split, u"Rent"_s);
        const auto& first = history(rent);
        ASSERT_GE(first.Count(), 1);
        EXPECT_DOUBLE_EQ(first.item(1)->amount(), 60);
        EXPECT_EQ(first.item(1)->split, QString::fromLatin1(check.lineSplit));
        EXPECT_NEAR(sumOfAll(), 0, 0.005);
    }
}

TEST_F(AccountHistoryTest, ADepositsBankSideMatchesItsRegister)
{
    const QDate date(2024, 4, 2);
    exec(u"INSERT INTO tblDeposit (Deposit_Number, Account, fromAccount, Date) "
         u"VALUES (9, ?, ?, ?)"_s,
         {bank, receivable, date});
    exec(u"INSERT INTO tblPaymentGroup (id, paymentDate, cust, removed) VALUES "
         u"(1, ?, 5, ?), (2, ?, 6, ?)"_s,
         {date, false, date, false});
    exec(u"INSERT INTO tblPayment (id, paymentGroupID, totalPayment, fromAccount, toAccount, "
         u"depositid) VALUES (1, 1, 100, ?, ?, 9), (2, 2, 50, ?, ?, 9)"_s,
         {office, receivable, office, receivable});
    exec(u"INSERT INTO tblCashedChecks (id, amount, toAccountID, fromAccountID, depositID, "
         u"custid, qdate) VALUES (3, 30, ?, ?, 9, 5, ?)"_s,
         {receivable, office, date});
    exec(u"INSERT INTO tblSurplusDeposit (ID, DepositID, toAccount, fromAccount, amount) "
         u"VALUES (1, 9, ?, ?, 20)"_s,
         {bank, extra});
    load();

    const auto& intoBank = history(bank);
    ASSERT_EQ(intoBank.Count(), 1);
    EXPECT_EQ(intoBank.item(1)->EntryType, EntryKind::Deposit);
    EXPECT_DOUBLE_EQ(intoBank.item(1)->amount(), 200);
    EXPECT_EQ(intoBank.item(1)->split, u"-SPLIT-"_s);
    qevclsAccountDetailList bankRegister;
    bankRegister.acctid = bank;
    bankRegister.fillList();
    ASSERT_EQ(bankRegister.Count(), 1);
    EXPECT_DOUBLE_EQ(bankRegister.item(1)->Deposit, intoBank.item(1)->amount());

    QList<double> taken;
    for (qint32 position = 1; position <= history(receivable).Count(); ++position) {
        const auto entry = history(receivable).item(position);
        if (entry->EntryType == EntryKind::Deposit)
            taken.append(entry->amount());
    }
    EXPECT_EQ(taken, (QList<double>{-100, -50, -30}));
    ASSERT_EQ(history(extra).Count(), 1);
    EXPECT_DOUBLE_EQ(history(extra).item(1)->amount(), -20);
    EXPECT_NEAR(sumOfAll(), 0, 0.005);
}

// Number 0 marks what is in no deposit yet; a deposit row of that number
// banks nothing. A deposit with nothing in it keeps its entry of 0.
TEST_F(AccountHistoryTest, OnlyNumberedDepositsBankAndAnEmptyOneShowsZero)
{
    const QDate date(2024, 4, 2);
    exec(u"INSERT INTO tblDeposit (Deposit_Number, Account, fromAccount, Date) "
         u"VALUES (0, ?, ?, ?), (4, ?, ?, ?)"_s,
         {bank, receivable, date, bank, receivable, date});
    exec(u"INSERT INTO tblPaymentGroup (id, paymentDate, cust, removed) VALUES (1, ?, 5, ?)"_s,
         {date, false});
    exec(u"INSERT INTO tblPayment (id, paymentGroupID, totalPayment, fromAccount, toAccount, "
         u"depositid) VALUES (1, 1, 100, ?, ?, 0)"_s,
         {office, receivable});
    load();

    const auto& intoBank = history(bank);
    ASSERT_EQ(intoBank.Count(), 1);
    EXPECT_EQ(intoBank.item(1)->EntryType, EntryKind::Deposit);
    EXPECT_EQ(intoBank.item(1)->amount(), 0);
    EXPECT_EQ(intoBank.item(1)->split, u"-SPLIT-"_s);
    EXPECT_EQ(intoBank.item(1)->tDate, date);
    for (qint32 position = 1; position <= history(receivable).Count(); ++position)
        EXPECT_NE(history(receivable).item(position)->EntryType, EntryKind::Deposit);
    EXPECT_NEAR(history(receivable).total(), 100, 0.005);
}

TEST_F(AccountHistoryTest, InvoicesRefundsAndBankDepositsBalanceTheirLines)
{
    const QDate date(2024, 6, 1);
    exec(u"INSERT INTO tblMiscInvoices (id, date, custID) VALUES (3, ?, 5), (4, ?, 6)"_s,
         {date, date});
    exec(u"INSERT INTO tblMiscInvoiceLines (id, toAccount, fromAccount, amount, invoiceID) "
         u"VALUES (1, ?, ?, 12.5, 3), (2, ?, ?, 7.5, 3), (3, ?, ?, 5, 4)"_s,
         {receivable, rent, receivable, office, receivable, rent});
    exec(u"INSERT INTO tblRefund (id, date, toAccount, FromCust, FromCompany) "
         u"VALUES (1, ?, ?, -1, 1)"_s,
         {date, bank});
    exec(u"INSERT INTO tblRefundLines (id, amount, fromAccount, refundid) VALUES "
         u"(1, 8, ?, 1), (2, 2, ?, 1)"_s,
         {rent, office});
    exec(u"INSERT INTO tblBankDepositLines (bankdepositid, amount, toAccount, fromAccount, "
         u"date) VALUES (7, 40, ?, ?, ?)"_s,
         {extra, office, date});
    load();
    QStringList splits;
    QList<double> amounts;
    for (qint32 position = 1; position <= history(receivable).Count(); ++position) {
        splits.append(history(receivable).item(position)->split);
        amounts.append(history(receivable).item(position)->amount());
    }
    EXPECT_EQ(splits, (QStringList{u"-SPLIT-"_s, u"Rent"_s}));
    EXPECT_EQ(amounts, (QList<double>{20, 5}));
    ASSERT_EQ(history(bank).Count(), 1);
    EXPECT_EQ(history(bank).item(1)->tName, u"Internal Company"_s);
    EXPECT_EQ(history(bank).item(1)->split, u"-SPLIT-"_s);
    ASSERT_EQ(history(extra).Count(), 1);
    EXPECT_EQ(history(extra).item(1)->split, u"Office"_s);
    EXPECT_NEAR(sumOfAll(), 0, 0.005);
}

// The dates of a report set only the start and end balances: the history
// holds the postings of every date.
TEST_F(AccountHistoryTest, ADateRangeStillListsEveryPosting)
{
    exec(u"INSERT INTO tblInvestments (ID, amount, date, toAccount, fromAccount, custInvestor, "
         u"compInvestor) VALUES (1, 500, ?, ?, ?, 6, 0), (2, 70, ?, ?, ?, 6, 0)"_s,
         {QDate(2024, 1, 5), bank, extra, QDate(2024, 2, 5), bank, extra});
    load(QDate(2024, 2, 1), QDate(2024, 2, 28));
    ASSERT_EQ(history(bank).Count(), 2);
    EXPECT_DOUBLE_EQ(history(bank).item(1)->amount(), 500);
    EXPECT_DOUBLE_EQ(history(bank).item(2)->amount(), 70);
    EXPECT_DOUBLE_EQ(history(bank).item(2)->Balance(), 570);
    EXPECT_EQ(history(bank).item(2)->split, u"Petty cash"_s);
}

// Each party is named as its record names itself, first name first: a
// person's company name leads, a check's payee is its company (past the
// reserved ones), else its person, else its other name. A journal entry
// carries neither a name nor a number.
TEST_F(AccountHistoryTest, NamesAreTheRecordsOwnAndJournalEntriesCarryNone)
{
    exec(u"UPDATE tblPerson SET CompanyName = 'Lee Motors' WHERE ID = 5"_s);
    exec(u"INSERT INTO tblOtherName (ID, companyname, FirstName, LastName) "
         u"VALUES (3, 'Tow Co', 'Al', 'Fix')"_s);
    exec(u"INSERT INTO tblCompanies (ID, Company_Name) VALUES (7, 'Parts Inc')"_s);
    const struct {
        qint32 id;
        qint32 company;
        qint32 person;
        qint32 other;
        const char* payee;
    } checks[] = {{1, 1, 5, 0, "Lee Motors Ann Lee"},
                  {2, 7, 5, 3, "Parts Inc"},
                  {3, 0, 0, 3, "Tow Co Al Fix"},
                  {4, 0, 0, 0, ""}};
    for (const auto& check : checks) {
        exec(u"INSERT INTO tblTransactionRegister (ID, AccountID, Check_Number, Payment_To, "
             u"payment_to_person, payment_to_other, transaction_Date, void, noQB, toprint) "
             u"VALUES (?, ?, '1001', ?, ?, ?, ?, ?, ?, ?)"_s,
             {check.id, bank, check.company, check.person, check.other, QDate(2024, 3, check.id),
              false, false, false});
        exec(u"INSERT INTO tblTransactionLines (transactionID, amount, accountid) "
             u"VALUES (?, 10, ?)"_s,
             {check.id, rent});
    }
    exec(u"INSERT INTO tblMiscInvoices (id, date, custID) VALUES (3, ?, 5)"_s,
         {QDate(2024, 4, 1)});
    exec(u"INSERT INTO tblMiscInvoiceLines (id, toAccount, fromAccount, amount, invoiceID) "
         u"VALUES (1, ?, ?, 12.5, 3)"_s,
         {receivable, office});
    exec(u"INSERT INTO tblJournalEntry (id, date, internal) VALUES (8, ?, ?)"_s,
         {QDate(2024, 5, 1), false});
    exec(u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, subtracted, "
         u"custid, vendID) VALUES (1, 8, ?, 5, ?, 5, 7), (2, 8, ?, 5, ?, 6, 0)"_s,
         {extra, false, office, true});
    load();

    QStringList payees;
    for (const auto& entry : history(bank).NewEnum())
        payees.append(entry->tName);
    QStringList expected;
    for (const auto& check : checks)
        expected.append(QString::fromLatin1(check.payee));
    EXPECT_EQ(payees, expected);
    ASSERT_EQ(history(receivable).Count(), 1);
    EXPECT_EQ(history(receivable).item(1)->tName, u"Lee Motors Ann Lee"_s);
    ASSERT_EQ(history(extra).Count(), 1);
    EXPECT_EQ(history(extra).item(1)->EntryType, EntryKind::GeneralJournal);
    EXPECT_EQ(history(extra).item(1)->tName, QString());
    EXPECT_EQ(history(extra).item(1)->checkNum, QString());
    EXPECT_EQ(history(extra).item(1)->split, u"Office"_s);
}

} // namespace
