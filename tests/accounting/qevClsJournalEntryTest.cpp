#include "accounting/qevClsJournalEntry.h"

#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsJournalEntryList.h"
#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "support/FakeGridSink.h"

#include <QRegularExpression>
#include <functional>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

std::shared_ptr<qevClsAccount> accountWithId(qint32 id, const QString& name = {})
{
    auto account = std::make_shared<qevClsAccount>();
    account->id = id;
    account->acctName = name;
    return account;
}

void addLine(qevClsJournalEntry& entry, qint32 accountId, double amount, bool credit,
             const QString& name = {})
{
    entry.list()->Add(-1, amount, credit, accountWithId(accountId, name),
                      std::make_shared<qevClsPerson>(), std::make_shared<qevClsCompany>(), {});
}

} // namespace

TEST(qevClsJournalEntryFiguresTest, SidesTotalsAndTheOtherAccount)
{
    qevClsJournalEntry empty;
    EXPECT_EQ(empty.amtAdded(), 0.0);
    EXPECT_EQ(empty.amtSubtracted(), 0.0);

    qevClsJournalEntry entry;
    addLine(entry, 1, 100, false, u"Bank"_s);
    addLine(entry, 1, 40, true, u"Bank"_s);
    addLine(entry, 2, 60, true, u"Sales"_s);
    EXPECT_DOUBLE_EQ(entry.AmountForAccount(1), 60.0);
    EXPECT_DOUBLE_EQ(entry.acctTotal(1), 60.0);
    EXPECT_DOUBLE_EQ(entry.AmountForAccount(2), -60.0);
    EXPECT_TRUE(entry.hasAcct(2));
    EXPECT_FALSE(entry.hasAcct(3));
    EXPECT_DOUBLE_EQ(entry.amtAdded(), 100.0);
    EXPECT_DOUBLE_EQ(entry.amtSubtracted(), 100.0);

    qevClsJournalEntry pair;
    addLine(pair, 1, 10, false, u"Bank"_s);
    addLine(pair, 2, 10, true, u"Sales"_s);
    EXPECT_EQ(pair.getOtherAccount(1, false), u"Sales"_s);
    EXPECT_EQ(pair.getOtherAccount(2, true), u"Bank"_s);

    qevClsJournalEntry split;
    addLine(split, 1, 10, false, u"Bank"_s);
    addLine(split, 2, 4, true, u"Sales"_s);
    addLine(split, 3, 6, true, u"Tax"_s);
    EXPECT_EQ(split.getOtherAccount(1, false), u"-SPLIT-"_s);

    qevClsJournalEntry sameAccount;
    addLine(sameAccount, 1, 10, false, u"Bank"_s);
    addLine(sameAccount, 1, 10, true, u"Bank"_s);
    EXPECT_EQ(sameAccount.getOtherAccount(1, false), u"-SPLIT-"_s);
}

TEST(qevClsJournalEntryFiguresTest, TextFormKeepsWhatTheTablesDoNot)
{
    qevClsJournalEntry entry;
    entry.id = 12;
    entry.tDate = QDate(2024, 5, 6);
    entry.toClose = true;
    entry.reOpen = true;
    entry.internal = false;
    entry.groupID = 3;
    entry.qbid = u"Q-12"_s;
    addLine(entry, 1, 25.5, false, u"Bank"_s);
    entry.list()->item(1)->memo = u"2019 Alpha Road Star"_s;
    entry.list()->item(1)->cust()->setId(4);
    addLine(entry, 2, 25.5, true, u"Sales"_s);

    qevClsJournalEntry back;
    back.FromString(entry.ToString());
    EXPECT_EQ(back.id, 12);
    EXPECT_EQ(back.tDate, QDate(2024, 5, 6));
    EXPECT_TRUE(back.toClose);
    EXPECT_TRUE(back.reOpen);
    EXPECT_FALSE(back.internal);
    EXPECT_EQ(back.groupID, 3);
    EXPECT_EQ(back.qbid, u"Q-12"_s);
    ASSERT_EQ(back.list()->Count(), 2);
    EXPECT_EQ(back.list()->item(1)->memo, u"2019 Alpha Road Star"_s);
    EXPECT_EQ(back.list()->item(1)->cust()->id(), 4);
    EXPECT_DOUBLE_EQ(back.list()->item(2)->amount, 25.5);
    EXPECT_TRUE(back.list()->item(2)->subtracted);
    EXPECT_EQ(back.list()->item(2)->account()->acctName, u"Sales"_s);
    // A text without its date reads the date as day 0.
    QString undated = entry.ToString();
    undated.remove(QRegularExpression(u"<date>[^<]*</date>"_s));
    qevClsJournalEntry noDate;
    noDate.FromString(undated);
    EXPECT_EQ(noDate.tDate, QDate(1899, 12, 30));
    EXPECT_EQ(noDate.id, 12);

    qevClsJournalEntry copy;
    copy.copy(entry);
    EXPECT_EQ(copy.list()->Count(), 2);
    EXPECT_NE(copy.list()->item(1)->account(), entry.list()->item(1)->account());
    EXPECT_TRUE(copy.toClose);
}

class JournalEntryStorageTest : public AccountingTest {
protected:
    void SetUp() override
    {
        AccountingTest::SetUp();
        bank = addAccount(u"Checking"_s, 2);
        sales = addAccount(u"Sales"_s, 8);
        tax = addAccount(u"Sales Tax"_s, 13);
    }
    qint32 bank = -1, sales = -1, tax = -1;
};

TEST_F(JournalEntryStorageTest, StoreAndLoadRoundTrip)
{
    qevClsJournalEntry entry;
    entry.tDate = QDate(2024, 3, 15);
    entry.internal = false;
    addLine(entry, bank, 107.5, false);
    addLine(entry, sales, 100, true);
    addLine(entry, tax, 7.5, true);
    entry.list()->item(1)->cust()->setId(1);
    entry.list()->item(2)->vend()->companyid = 1;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(entry.addToDB(errors)) << messages(errors).join(u' ').toStdString();
    EXPECT_EQ(entry.id, 1);
    EXPECT_EQ(entry.list()->item(1)->id, 1);
    EXPECT_EQ(entry.list()->item(3)->id, 3);

    qevClsJournalEntry loaded;
    loaded.fromID(entry.id);
    EXPECT_EQ(loaded.tDate, QDate(2024, 3, 15));
    EXPECT_FALSE(loaded.internal);
    ASSERT_EQ(loaded.list()->Count(), 3);
    EXPECT_EQ(loaded.list()->item(1)->account()->acctName, u"Checking"_s);
    EXPECT_EQ(loaded.list()->item(1)->cust()->FirstName(), u"System"_s);
    EXPECT_EQ(loaded.list()->item(2)->vend()->companyName, u"Internal Company"_s);
    EXPECT_DOUBLE_EQ(loaded.list()->item(3)->amount, 7.5);
    EXPECT_TRUE(loaded.list()->item(3)->subtracted);
    EXPECT_EQ(loaded.list()->item(1)->id, -1);

    qevClsJournalEntry unknown;
    unknown.tDate = QDate(2020, 1, 1);
    unknown.fromID(-1);
    unknown.fromID(99);
    EXPECT_EQ(unknown.id, 99);
    EXPECT_EQ(unknown.tDate, QDate(2020, 1, 1));
}

TEST_F(JournalEntryStorageTest, RefusedEntriesStoreNothing)
{
    struct Case {
        const char* what;
        std::function<void(qevClsJournalEntry&)> build;
        const char16_t* message;
    };
    const Case cases[] = {
        {"a cent off",
         [this](qevClsJournalEntry& e) {
             addLine(e, bank, 100, false);
             addLine(e, sales, 99.99, true);
         },
         u"The journal entry does not balance: debits 100, credits 99.99."},
        {"one side only", [this](qevClsJournalEntry& e) { addLine(e, bank, 5, false); },
         u"The journal entry does not balance: debits 5, credits 0."},
        {"no account",
         [this](qevClsJournalEntry& e) {
             addLine(e, bank, 10, false);
             addLine(e, 404, 10, true);
         },
         u"Line 2 names an account that does not exist (id 404)."},
        {"no number",
         [this](qevClsJournalEntry& e) {
             addLine(e, bank, std::numeric_limits<double>::quiet_NaN(), false);
             addLine(e, sales, 10, true);
         },
         u"The amount of line 1 is not a number."},
        {"infinite",
         [this](qevClsJournalEntry& e) {
             addLine(e, bank, std::numeric_limits<double>::infinity(), false);
             addLine(e, sales, std::numeric_limits<double>::infinity(), true);
         },
         u"The amount of line 1 is not a number."},
    };
    for (const Case& c : cases) {
        qevClsJournalEntry entry;
        c.build(entry);
        qevClsErrorMsgs errors;
        errors.Add(u"earlier"_s);
        EXPECT_FALSE(entry.addToDB(errors)) << c.what;
        ASSERT_GE(errors.Count(), 2) << c.what;
        EXPECT_EQ(errors.item(1)->ErrorMsg(), u"earlier"_s);
        EXPECT_EQ(errors.item(2)->ErrorMsg(), QString::fromUtf16(c.message)) << c.what;
        EXPECT_EQ(entry.id, -1);
    }
    EXPECT_EQ(count(u"tblJournalEntry"_s), 0);
    EXPECT_EQ(count(u"tblJournalEntryLines"_s), 0);

    // Totals no more than a cent apart, as their subtraction gives it, are
    // stored.
    const struct {
        double debit;
        double credit;
    } close[] = {{0.1 + 0.2, 0.3}, {10.01, 10.00}, {10.00, 10.01}};
    for (const auto& amounts : close) {
        qevClsJournalEntry entry;
        addLine(entry, bank, amounts.debit, false);
        addLine(entry, sales, amounts.credit, true);
        qevClsErrorMsgs errors;
        EXPECT_TRUE(entry.addToDB(errors)) << amounts.debit << " " << amounts.credit;
    }
    EXPECT_EQ(count(u"tblJournalEntry"_s), 3);
}

TEST_F(JournalEntryStorageTest, AnEntryWithoutLinesIsStoredAsAHeaderThatNoReaderFinds)
{
    qevClsJournalEntry entry;
    entry.tDate = QDate(2024, 5, 6);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(entry.addToDB(errors)) << errors.Display().toStdString();
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(entry.id, 1);
    EXPECT_EQ(count(u"tblJournalEntry"_s), 1);
    EXPECT_EQ(count(u"tblJournalEntryLines"_s), 0);

    qevClsJournalEntry loaded;
    loaded.fromID(entry.id);
    EXPECT_EQ(loaded.tDate, EmptyDates::noDate());
    qevClsJournalEntryList all;
    all.fillList();
    EXPECT_EQ(all.Count(), 0);
}

TEST_F(JournalEntryStorageTest, StoringAgainAndRemovingTakeTheLinesAlong)
{
    qevClsJournalEntry entry;
    entry.tDate = QDate(2024, 1, 2);
    addLine(entry, bank, 10, false);
    addLine(entry, sales, 10, true);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(entry.addToDB(errors));
    entry.qbid = u"QB-1"_s;
    ASSERT_TRUE(entry.updateQBID());
    entry.list()->item(1)->amount = 20;
    entry.list()->item(2)->amount = 20;
    ASSERT_TRUE(entry.addToDB(errors));
    EXPECT_EQ(count(u"tblJournalEntryLines"_s), 2);
    EXPECT_EQ(value(u"SELECT SUM(amount) FROM tblJournalEntryLines"_s).toDouble(), 40.0);
    EXPECT_EQ(value(u"SELECT qbid FROM tblJournalEntry WHERE id = ?"_s, {entry.id}).toString(),
              u"QB-1"_s);

    // The rewrite the callers use: remove, store under the same id, put the
    // QuickBooks id back.
    entry.qbid.clear();
    ASSERT_TRUE(entry.removeFromDB(-1));
    EXPECT_EQ(entry.qbid, u"QB-1"_s);
    EXPECT_EQ(count(u"tblJournalEntry"_s), 0);
    EXPECT_EQ(count(u"tblJournalEntryLines"_s), 0);
    ASSERT_TRUE(entry.addToDB(errors));
    ASSERT_TRUE(entry.updateQBID());
    EXPECT_EQ(entry.id, 1);
    EXPECT_EQ(value(u"SELECT qbid FROM tblJournalEntry WHERE id = ?"_s, {1}).toString(), u"QB-1"_s);

    // A new entry that takes the id of a removed last entry inherits no lines.
    ASSERT_TRUE(entry.removeFromDB(-1));
    qevClsJournalEntry next;
    addLine(next, tax, 3, false);
    addLine(next, bank, 3, true);
    ASSERT_TRUE(next.addToDB(errors));
    EXPECT_EQ(next.id, 1);
    qevClsJournalEntry loaded;
    loaded.fromID(1);
    EXPECT_EQ(loaded.list()->Count(), 2);
    EXPECT_EQ(errors.Count(), 0);
}

// Entries are added without a key, so a key names none of them: asking
// for one, or removing by one, is the caller's error 5; a position outside
// the list is the collection's 9. The list stays.
TEST(qevClsJournalEntryListTest, AKeyNamesNoEntryAndAPositionOutsideTheListNoneEither)
{
    qevClsJournalEntryList list;
    list.Add(7, QDate(2024, 1, 5), {}, -1, false, false,
             std::make_shared<qevClsJournalEntryLineList>(), false);
    const struct {
        const char* name;
        std::function<void()> call;
        qint32 number;
    } wrong[] = {
        {"item of key 7", [&] { list.item(u"7"_s); }, RaisedError::InvalidArgument},
        {"Remove of key 7", [&] { list.Remove(u"7"_s); }, RaisedError::InvalidArgument},
        {"item 0", [&] { list.item(0); }, RaisedError::SubscriptOutOfRange},
        {"item 2", [&] { list.item(2); }, RaisedError::SubscriptOutOfRange},
        {"Remove 0", [&] { list.Remove(0); }, RaisedError::SubscriptOutOfRange},
        {"Remove 2", [&] { list.Remove(2); }, RaisedError::SubscriptOutOfRange},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no error raised";
        } catch (const RaisedError& error) {
            EXPECT_EQ(error.number(), c.number);
        }
        EXPECT_EQ(list.Count(), 1);
    }
    EXPECT_EQ(list.item(1)->id, 7);
}

// The lines are added without a key too: a key names none of them.
TEST(qevClsJournalEntryLineListTest, AKeyNamesNoLine)
{
    qevClsJournalEntryLineList lines;
    lines.Add(-1, 5, false, nullptr, nullptr, nullptr, QString());
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { lines.item(u"1"_s); }, [&] { lines.Remove(u"1"_s); }}) {
        try {
            call();
            ADD_FAILURE() << "no error raised";
        } catch (const RaisedError& error) {
            EXPECT_EQ(error.number(), RaisedError::InvalidArgument);
        }
        EXPECT_EQ(lines.Count(), 1);
    }
}

TEST_F(JournalEntryStorageTest, ListFilters)
{
    addJournal(1, QDate(2024, 1, 5), bank, sales, 100);
    addJournal(2, QDate(2024, 2, 5), bank, tax, 7);
    addJournal(3, QDate(2024, 3, 5), tax, sales, 0);
    struct Case {
        const char* what;
        std::function<void(qevClsJournalEntryList&)> set;
        QList<qint32> ids;
    };
    const Case cases[] = {
        {"none", [](qevClsJournalEntryList&) {}, {1, 2, 3}},
        {"id", [](qevClsJournalEntryList& l) { l.id = 2; }, {2}},
        {"account", [this](qevClsJournalEntryList& l) { l.accountID = tax; }, {2, 3}},
        {"from date", [](qevClsJournalEntryList& l) { l.minDate = QDate(2024, 2, 5); }, {2, 3}},
        {"to date", [](qevClsJournalEntryList& l) { l.maxDate = QDate(2024, 2, 4); }, {1}},
        {"min 0", [](qevClsJournalEntryList& l) { l.minAmt = 0; }, {1, 2, 3}},
        {"max 0", [](qevClsJournalEntryList& l) { l.maxAmount = 0; }, {3}},
        {"amount range",
         [](qevClsJournalEntryList& l) {
             l.minAmt = 5;
             l.maxAmount = 50;
         },
         {2}},
    };
    for (const Case& c : cases) {
        qevClsJournalEntryList list;
        c.set(list);
        list.fillList();
        QList<qint32> ids;
        for (const auto& entry : list.NewEnum()) {
            ids.append(entry->id);
            EXPECT_EQ(entry->list()->Count(), 2) << c.what;
        }
        EXPECT_EQ(ids, c.ids) << c.what;
    }

    // A line on an account no longer in the chart is missing from its entry.
    db->connect()->execute(u"DELETE FROM tblAccounts WHERE ID = ?"_s, {tax});
    qevClsJournalEntryList list;
    list.fillList();
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.item(2)->list()->Count(), 1);

    FakeGridSink grid;
    // Each column takes half the grid, rounded, less 150 twips.
    grid.setWidthTwips(5001);
    list.addToGrid(grid);
    EXPECT_EQ(grid.columnWidth(0), 2350);
    EXPECT_EQ(grid.columnWidth(1), 2350);
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.row(0), QStringList({u"Date"_s, u"Amount"_s}));
    EXPECT_EQ(grid.row(1), QStringList({u"1/5/2024"_s, u"100"_s}));
    list.id = 77;
    list.fillList();
    EXPECT_EQ(list.Count(), 0);
    list.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);

    qevClsJournalEntryList all;
    all.fillList();
    qevClsJournalEntryList back;
    back.FromString(all.ToString());
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.item(1)->list()->Count(), 2);
}
