#include "accounting/qevClsFee.h"

#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "common/RaisedError.h"
#include "db/clsQevDBLocker.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/FakeGridSink.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

QString feeTestDesk()
{
    return u"DESK-1"_s;
}

void addFeeLine(qevClsJournalEntry& entry, qint32 accountId, double amount, bool credit)
{
    auto account = std::make_shared<qevClsAccount>();
    account->id = accountId;
    entry.list()->Add(-1, amount, credit, account, std::make_shared<qevClsPerson>(),
                      std::make_shared<qevClsCompany>(), {});
}

} // namespace

// A bank account whose fee account is Bank Charges, and a second bank.
class FeeTest : public AccountingTest {
protected:
    void SetUp() override
    {
        AccountingTest::SetUp();
        charges = addAccount(u"Bank Charges"_s, 13);
        bank = addAccount(u"Checking"_s, 2);
        savings = addAccount(u"Savings"_s, 2);
        setColumn(bank, u"feeAccountID"_s, charges);
        setColumn(savings, u"feeAccountID"_s, charges);
    }
    void TearDown() override
    {
        clsQevDBLocker::instance().setClientInfoOnly(false);
        clsQevDBLocker::setComputerNameSource(nullptr);
    }

    // The fee as the Transfer Funds window builds it.
    static void fill(qevClsFee& fee, qint32 from, qint32 feeAccount, double amount,
                     const QString& description, const QDate& date = QDate(2024, 5, 2))
    {
        fee.journalEntry()->list()->Clear();
        addFeeLine(*fee.journalEntry(), from, amount, true);
        addFeeLine(*fee.journalEntry(), feeAccount, amount, false);
        fee.description = description;
        fee.journalEntry()->tDate = date;
    }
    qint32 store(qevClsFee& fee)
    {
        qevClsErrorMsgs errors;
        EXPECT_TRUE(fee.addToDB(errors, false)) << messages(errors).join(u'\n').toStdString();
        return fee.id;
    }

    qint32 charges = -1;
    qint32 bank = -1;
    qint32 savings = -1;
};

TEST_F(FeeTest, ValidationReportsEveryProblemInOrder)
{
    struct Case {
        const char* what;
        QString description;
        bool withLines;
        QDate date;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"fifty characters pass", QString(50, u'x'), true, QDate(2024, 5, 2), {}},
        {"blanks are a description", u"   "_s, true, QDate(2024, 5, 2), {}},
        {"fifty-one characters",
         QString(51, u'x'),
         true,
         QDate(2024, 5, 2),
         {u"Fee must be 50 characters or less."_s}},
        {"empty description", {}, true, QDate(2024, 5, 2), {u"Fee description is missing."_s}},
        {"no lines",
         u"Service charge"_s,
         false,
         QDate(2024, 5, 2),
         {u"Account Fee to be added to is missing."_s, u"Account Fee is from is missing."_s,
          u"Fee must be greater than 0."_s}},
        {"no lines and no date",
         u"Service charge"_s,
         false,
         EmptyDates::noDate(),
         {u"Account Fee to be added to is missing."_s, u"Account Fee is from is missing."_s,
          u"Fee must be greater than 0."_s, u"Fee date is missing."_s}},
    };
    for (const Case& c : cases) {
        qevClsFee fee;
        if (c.withLines)
            fill(fee, bank, charges, 12.5, c.description, c.date);
        fee.description = c.description;
        fee.journalEntry()->tDate = c.date;
        qevClsErrorMsgs errors;
        EXPECT_EQ(fee.verifyClass(errors), c.expected.isEmpty()) << c.what;
        EXPECT_EQ(messages(errors), c.expected) << c.what;
    }
}

TEST_F(FeeTest, ReadersTakeTheFirstLineOfEachSide)
{
    qevClsFee credits;
    addFeeLine(*credits.journalEntry(), bank, 5, true);
    addFeeLine(*credits.journalEntry(), savings, 7, true);
    EXPECT_EQ(credits.toAccount()->id, -1);
    EXPECT_EQ(credits.fromAccount()->id, bank);
    EXPECT_DOUBLE_EQ(credits.amount(), 5);

    qevClsFee debits;
    addFeeLine(*debits.journalEntry(), charges, 9, false);
    EXPECT_EQ(debits.fromAccount()->id, -1);
    EXPECT_EQ(debits.toAccount()->id, charges);
    EXPECT_EQ(qevClsFee().amount(), 0.0);
}

TEST_F(FeeTest, EditsKeepBothIdsAndExactlyTwoLines)
{
    qevClsFee fee;
    fill(fee, bank, charges, 25, u"Service charge"_s);
    EXPECT_EQ(store(fee), 1);
    const qint32 entry = fee.journalEntry()->id;
    for (double amount : {30.0, 31.25, 12.0}) {
        fill(fee, savings, charges, amount, u"Wire fee"_s);
        EXPECT_EQ(store(fee), 1);
        EXPECT_EQ(fee.journalEntry()->id, entry);
    }
    EXPECT_EQ(count(u"tblFees"_s), 1);
    EXPECT_EQ(count(u"tblJournalEntry"_s), 1);
    EXPECT_EQ(count(u"tblJournalEntryLines"_s, u"journalid = ?"_s, {entry}), 2);
    EXPECT_EQ(value(u"SELECT SUM(amount) FROM tblJournalEntryLines WHERE subtracted = ?"_s, {true})
                  .toDouble(),
              12.0);
    EXPECT_EQ(value(u"SELECT SUM(amount) FROM tblJournalEntryLines WHERE subtracted = ?"_s, {false})
                  .toDouble(),
              12.0);
    EXPECT_EQ(value(u"SELECT description FROM tblFees WHERE ID = 1"_s).toString(), u"Wire fee"_s);
    EXPECT_EQ(value(u"SELECT journalID FROM tblFees WHERE ID = 1"_s).toInt(), entry);

    qevClsFee second;
    fill(second, bank, charges, 3, u"Statement copy"_s);
    EXPECT_EQ(store(second), 2);
}

TEST_F(FeeTest, DeleteFlagAndRemovalByIdTakeEntryAndRow)
{
    qevClsFee fee;
    fill(fee, bank, charges, 25, u"Service charge"_s);
    store(fee);
    qevClsFee other;
    fill(other, savings, charges, 4, u"Stop payment"_s);
    store(other);

    qevClsErrorMsgs errors;
    EXPECT_TRUE(fee.addToDB(errors, true));
    EXPECT_EQ(count(u"tblFees"_s), 1);
    EXPECT_EQ(count(u"tblJournalEntry"_s), 1);
    EXPECT_EQ(count(u"tblJournalEntryLines"_s), 2);

    // A fee that knows only its id finds its entry through the row.
    qevClsFee byId;
    byId.id = other.id;
    EXPECT_TRUE(byId.removeFromDB(errors));
    EXPECT_EQ(count(u"tblFees"_s), 0);
    EXPECT_EQ(count(u"tblJournalEntry"_s), 0);
    EXPECT_EQ(count(u"tblJournalEntryLines"_s), 0);
}

TEST_F(FeeTest, ARowAnotherWorkstationHoldsRefusesAnEditButNotARemoval)
{
    clsQevDBLocker::setComputerNameSource(&feeTestDesk);
    clsQevDBLocker::instance().setClientInfoOnly(true);
    qevClsFee fee;
    fill(fee, bank, charges, 25, u"Service charge"_s);
    store(fee);
    db->connect()->execute(u"UPDATE tblFees SET Locked_By = 'DESK-9' WHERE ID = 1"_s);

    fill(fee, savings, charges, 40, u"Wire fee"_s);
    qevClsErrorMsgs edit;
    EXPECT_FALSE(fee.addToDB(edit, false));
    EXPECT_EQ(messages(edit), QStringList{u"This record is in use by DESK-9"_s});
    EXPECT_EQ(value(u"SELECT description FROM tblFees WHERE ID = 1"_s).toString(),
              u"Service charge"_s);
    EXPECT_EQ(count(u"tblJournalEntryLines"_s, u"amount = 25"_s), 2);
    EXPECT_EQ(count(u"tblJournalEntryLines"_s), 2);
    EXPECT_EQ(count(u"tblJournalEntryLines"_s, u"Accountid = ?"_s, {bank}), 1);

    // Removal takes no lock: the fee goes while the row is held.
    qevClsErrorMsgs removal;
    EXPECT_TRUE(fee.addToDB(removal, true));
    EXPECT_EQ(removal.Count(), 0);
    EXPECT_EQ(count(u"tblFees"_s), 0);
    EXPECT_EQ(count(u"tblJournalEntry"_s), 0);
}

// Whether the fee's row or its entry cannot be removed, the list gets the
// database's own description of the failure, without the statement.
TEST_F(FeeTest, AFailedRemovalReportsTheDatabaseErrorsDescription)
{
    const auto refuseDeletesFrom = [this](const QString& table) {
        const auto connection = db->connect();
        if (db->engine() == SqlEngine::Sqlite) {
            connection->execute(u"CREATE TRIGGER test_refuse_delete BEFORE DELETE ON "_s + table +
                                u" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"_s);
            return;
        }
        connection->execute(u"CREATE FUNCTION test_refuse_delete() RETURNS trigger AS $$ BEGIN "
                            u"RAISE EXCEPTION 'refused by the test'; END $$ LANGUAGE plpgsql"_s);
        connection->execute(u"CREATE TRIGGER test_refuse_delete BEFORE DELETE ON "_s + table +
                            u" FOR EACH ROW EXECUTE FUNCTION test_refuse_delete()"_s);
    };
    for (const QString& table : {u"tblFees"_s, u"tblJournalEntryLines"_s}) {
        SCOPED_TRACE(table.toStdString());
        qevClsFee fee;
        fill(fee, bank, charges, 25, u"Service charge"_s);
        store(fee);
        refuseDeletesFrom(table);
        qevClsErrorMsgs errors;
        EXPECT_FALSE(fee.removeFromDB(errors));
        ASSERT_EQ(errors.Count(), 1);
        EXPECT_TRUE(messages(errors).first().contains(u"refused by the test"_s))
            << messages(errors).first().toStdString();
        EXPECT_FALSE(messages(errors).first().endsWith(u"]"_s))
            << messages(errors).first().toStdString();
        EXPECT_EQ(count(u"tblFees"_s, u"ID = ?"_s, {fee.id}), 1);
        db->connect()->execute(u"DROP TRIGGER test_refuse_delete"_s +
                               (db->engine() == SqlEngine::Sqlite ? QString()
                                                                  : u" ON "_s + table));
        if (db->engine() != SqlEngine::Sqlite)
            db->connect()->execute(u"DROP FUNCTION test_refuse_delete()"_s);
    }
}

TEST_F(FeeTest, AFailureBetweenEntryAndRowLeavesNothing)
{
    // The row cannot be written: the entry written before it goes too.
    db->connect()->execute(u"DROP TABLE tblFees"_s);
    qevClsFee fee;
    fill(fee, bank, charges, 25, u"Service charge"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(fee.addToDB(errors, false));
    EXPECT_GT(errors.Count(), 0);
    EXPECT_EQ(fee.id, -1);
    EXPECT_EQ(fee.journalEntry()->id, -1);
    EXPECT_EQ(count(u"tblJournalEntry"_s), 0);
    EXPECT_EQ(count(u"tblJournalEntryLines"_s), 0);
}

TEST_F(FeeTest, QuickBooksIdIsWrittenToTheEntryAndAFailureReachesTheCaller)
{
    qevClsFee fee;
    fill(fee, bank, charges, 25, u"Service charge"_s);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(fee.addToDB(errors, false));
    fee.journalEntry()->qbid = u"QB-12"_s;
    fee.updateQBID();
    EXPECT_EQ(value(u"SELECT qbid FROM tblJournalEntry WHERE id = ?"_s, {fee.journalEntry()->id})
                  .toString(),
              u"QB-12"_s);
    // An empty id is written as it is, not as Null.
    fee.journalEntry()->qbid.clear();
    fee.updateQBID();
    EXPECT_EQ(count(u"tblJournalEntry"_s, u"id = ? AND qbid = ''"_s, {fee.journalEntry()->id}), 1);

    // The posting that asked must learn that its id was not kept.
    db->connect()->execute(db->engine() == SqlEngine::Sqlite
                               ? u"DROP TABLE tblJournalEntry"_s
                               : u"DROP TABLE tblJournalEntry CASCADE"_s);
    EXPECT_THROW(fee.updateQBID(), DbException);
}

TEST_F(FeeTest, XmlFormCarriesEntryDescriptionAndId)
{
    qevClsFee fee;
    fill(fee, bank, charges, 25.5, u"Service & charge"_s);
    fee.id = 7;
    fee.journalEntry()->id = 3;
    const QString text = fee.ToString();
    EXPECT_TRUE(text.contains(u"<ID>7</ID>"_s));
    qevClsFee back;
    back.FromString(text);
    EXPECT_EQ(back.id, 7);
    EXPECT_EQ(back.description, u"Service & charge"_s);
    EXPECT_EQ(back.journalEntry()->id, 3);
    EXPECT_EQ(back.journalEntry()->tDate, QDate(2024, 5, 2));
    ASSERT_EQ(back.journalEntry()->list()->Count(), 2);
    EXPECT_EQ(back.fromAccount()->id, bank);
    EXPECT_EQ(back.toAccount()->id, charges);
    EXPECT_DOUBLE_EQ(back.amount(), 25.5);

    // A missing element reads as "0", as everywhere in the XML form.
    qevClsFee bare;
    bare.FromString(u"<qevClsFee><ID>9</ID></qevClsFee>"_s);
    EXPECT_EQ(bare.description, u"0"_s);
    EXPECT_EQ(bare.id, 9);
}

class FeeListTest : public FeeTest {
protected:
    qint32 add(qint32 from, double amount, const QString& description, const QDate& date)
    {
        qevClsFee fee;
        fill(fee, from, charges, amount, description, date);
        return store(fee);
    }
    static QStringList descriptions(const qevClsFeeList& list)
    {
        QStringList result;
        for (const auto& fee : list.NewEnum())
            result.append(fee->description);
        return result;
    }
};

TEST_F(FeeListTest, FiltersSelectByPrefixAccountAmountAndDate)
{
    add(bank, 25, u"Service charge"_s, QDate(2024, 5, 1));
    add(savings, 10, u"Wire fee"_s, QDate(2024, 5, 10));
    add(bank, 40, u"Overdraft service"_s, QDate(2024, 6, 1));
    struct Case {
        const char* what;
        std::function<void(qevClsFeeList&)> set;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"none",
         [](qevClsFeeList&) {},
         {u"Service charge"_s, u"Wire fee"_s, u"Overdraft service"_s}},
        {"prefix any case",
         [](qevClsFeeList& l) { l.description = u"ser"_s; },
         {u"Service charge"_s}},
        {"the engine's wildcards are plain characters",
         [](qevClsFeeList& l) { l.description = u"%fee"_s; },
         {}},
        {"the program's wildcards",
         [](qevClsFeeList& l) { l.description = u"*fee"_s; },
         {u"Wire fee"_s}},
        {"one character", [](qevClsFeeList& l) { l.description = u"?ire"_s; }, {u"Wire fee"_s}},
        {"a list of characters",
         [](qevClsFeeList& l) { l.description = u"[ow]"_s; },
         {u"Wire fee"_s, u"Overdraft service"_s}},
        {"minimum inclusive",
         [](qevClsFeeList& l) { l.minAmount = 25; },
         {u"Service charge"_s, u"Overdraft service"_s}},
        {"maximum inclusive",
         [](qevClsFeeList& l) { l.maxAmount = 25; },
         {u"Service charge"_s, u"Wire fee"_s}},
        {"dates inclusive",
         [](qevClsFeeList& l) {
             l.minDate = QDate(2024, 5, 10);
             l.maxDate = QDate(2024, 6, 1);
         },
         {u"Wire fee"_s, u"Overdraft service"_s}},
        {"account", [this](qevClsFeeList& l) { l.acctid = savings; }, {u"Wire fee"_s}},
    };
    for (const Case& c : cases) {
        qevClsFeeList list;
        c.set(list);
        list.fillList();
        EXPECT_EQ(descriptions(list), c.expected) << c.what;
    }

    qevClsFeeList all;
    all.fillList();
    ASSERT_EQ(all.Count(), 3);
    EXPECT_EQ(all.item(1)->journalEntry()->list()->Count(), 2);
    EXPECT_EQ(all.item(1)->fromAccount()->id, bank);
    EXPECT_EQ(all.item(1)->toAccount()->id, charges);
    EXPECT_EQ(all.item(1)->fromAccount()->acctName, u"Checking"_s);

    // With the charged account set only its credit line comes back.
    qevClsFeeList byAccount;
    byAccount.acctid = savings;
    byAccount.fillList();
    ASSERT_EQ(byAccount.Count(), 1);
    EXPECT_EQ(byAccount.item(1)->journalEntry()->list()->Count(), 1);
    EXPECT_EQ(byAccount.item(1)->toAccount()->id, -1);
}

TEST_F(FeeListTest, RowsOfTwoFeesInterleavedStillGiveTwoFees)
{
    // Line ids alternate between the two entries, as two workstations
    // writing at once would leave them.
    const auto connection = db->connect();
    connection->execute(u"INSERT INTO tblJournalEntry (id, date, internal) VALUES "
                        u"(1, ?, ?), (2, ?, ?)"_s,
                        {QDate(2024, 5, 1), true, QDate(2024, 5, 2), true});
    connection->execute(u"INSERT INTO tblJournalEntryLines (id, journalid, Accountid, amount, "
                        u"subtracted) VALUES (1, 1, ?, 5, ?), (2, 2, ?, 7, ?), (3, 1, ?, 5, ?), "
                        u"(4, 2, ?, 7, ?)"_s,
                        {bank, true, savings, true, charges, false, charges, false});
    connection->execute(u"INSERT INTO tblFees (ID, description, journalID) VALUES "
                        u"(1, 'first', 2), (2, 'second', 1)"_s);
    qevClsFeeList list;
    ASSERT_NO_THROW(list.fillList());
    ASSERT_EQ(list.Count(), 2);
    for (const auto& fee : list.NewEnum()) {
        EXPECT_EQ(fee->journalEntry()->list()->Count(), 2);
        EXPECT_TRUE(fee->journalEntry()->list()->item(1)->subtracted);
    }
    EXPECT_DOUBLE_EQ(list.itemById(2)->amount(), 5);
    EXPECT_DOUBLE_EQ(list.itemById(1)->amount(), 7);
}

TEST_F(FeeListTest, AFailedFillLeavesTheListEmpty)
{
    add(bank, 25, u"Service charge"_s, QDate(2024, 5, 1));
    qevClsFeeList list;
    list.fillList();
    ASSERT_EQ(list.Count(), 1);
    db->connect()->execute(db->engine() == SqlEngine::Sqlite ? u"DROP TABLE tblFees"_s
                                                             : u"DROP TABLE tblFees CASCADE"_s);
    EXPECT_THROW(list.fillList(), DbException);
    EXPECT_EQ(list.Count(), 0) << "the fees of the earlier fill are gone";
}

TEST_F(FeeListTest, GridXmlAndEmptyResults)
{
    add(bank, 25, u"Service charge"_s, QDate(2024, 5, 1));
    qevClsFeeList list;
    list.fillList();
    FakeGridSink grid;
    list.addToGrid(grid);
    ASSERT_EQ(grid.rowCount(), 2);
    ASSERT_EQ(grid.columnCount(), 5);
    EXPECT_EQ(grid.text(0, 1), u"Description"_s);
    EXPECT_EQ(grid.text(0, 4), u"Account"_s);
    EXPECT_EQ(grid.text(1, 0), u"1"_s);
    EXPECT_EQ(grid.text(1, 2), u"25"_s);
    EXPECT_EQ(grid.text(1, 4), u"Checking"_s);

    qevClsFeeList back;
    back.FromString(list.ToString());
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.item(1)->description, u"Service charge"_s);
    EXPECT_EQ(back.item(1)->journalEntry()->list()->Count(), 2);

    list.description = u"zzz"_s;
    list.fillList();
    EXPECT_EQ(list.Count(), 0);
    list.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);
}

TEST(FeeListKeyTest, FeesAndInvestmentsAreReachedByTheirIdAsText)
{
    qevClsFeeList fees;
    const auto fee =
        fees.Add(7, QStringLiteral("Wire fee"), std::make_shared<qevClsJournalEntry>());
    EXPECT_EQ(fees.item(QStringLiteral("7")), fee);
    EXPECT_EQ(fees.item(1), fee);
    // A key, a position or an id the list does not hold reaches the caller
    // as the collection's error.
    const auto raises = [](const std::function<void()>& call, qint32 number, const char* what) {
        try {
            call();
            ADD_FAILURE() << "nothing raised: " << what;
        } catch (const RaisedError& error) {
            EXPECT_EQ(error.number(), number) << what;
        }
    };
    raises([&] { fees.item(QStringLiteral("8")); }, RaisedError::InvalidArgument, "item 8");
    raises([&] { fees.item(QStringLiteral("07")); }, RaisedError::InvalidArgument,
           "the key is the id written as text");
    raises([&] { fees.Remove(QStringLiteral("8")); }, RaisedError::InvalidArgument, "Remove 8");
    raises([&] { fees.item(0); }, RaisedError::SubscriptOutOfRange, "position 0");
    raises([&] { fees.item(2); }, RaisedError::SubscriptOutOfRange, "position 2");
    raises([&] { fees.Remove(2); }, RaisedError::SubscriptOutOfRange, "Remove 2");
    raises([&] { fees.Add(7, QStringLiteral("Again"), std::make_shared<qevClsJournalEntry>()); },
           RaisedError::DuplicateKey, "a second fee 7");
    EXPECT_EQ(fees.Count(), 1);
    fees.Remove(QStringLiteral("7"));
    EXPECT_EQ(fees.Count(), 0);
    EXPECT_FALSE(fees.itemById(7));
}
