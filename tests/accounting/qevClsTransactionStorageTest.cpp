#include "accounting/RegisterFixture.h"
#include "accounting/RegisterLineDeal.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/FakeGridSink.h"

#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

using TransactionStorageTest = RegisterTest;

TEST_F(TransactionStorageTest, NewTransactionsTakeIdsOneAndTwoAndComeBackWhole)
{
    auto first = check(bank, {{100, expense, -1, u"Paper"_s}, {20, expense}}, u"1001"_s);
    first->PaymentTo().companyid = -1;
    first->memo = u"Supplies"_s;
    EXPECT_EQ(store(*first), 1);
    auto second = check(bank, {{5, expense}});
    EXPECT_EQ(store(*second), 2);

    qevClsTransaction loaded;
    loaded.fromID(1);
    EXPECT_EQ(loaded.id, 1);
    EXPECT_EQ(loaded.CheckNumber, u"1001"_s);
    EXPECT_EQ(loaded.memo, u"Supplies"_s);
    EXPECT_EQ(loaded.account().acctName, u"Checking"_s);
    ASSERT_EQ(loaded.list().Count(), 2);
    EXPECT_EQ(loaded.list().item(1)->memo, u"Paper"_s);
    EXPECT_DOUBLE_EQ(loaded.total(), 120);
    // An empty check number and memo are stored as Null.
    EXPECT_TRUE(value(u"SELECT Check_Number FROM tblTransactionRegister WHERE ID = 2"_s).isNull());
    EXPECT_TRUE(value(u"SELECT memo FROM tblTransactionRegister WHERE ID = 2"_s).isNull());

    qevClsTransaction untouched;
    untouched.memo = u"kept"_s;
    untouched.fromID(77);
    untouched.fromID(-1);
    EXPECT_EQ(untouched.id, -1);
    EXPECT_EQ(untouched.memo, u"kept"_s);
}

// A card charge taken at 3:15 PM is stored with its time of day, cleared at
// that moment, and found by a search ending on its day.
TEST_F(TransactionStorageTest, ATimeOfDayIsStoredAndTheLastDayOfASearchHoldsIt)
{
    const QDate day(2024, 3, 1);
    auto charge = check(card, {{40, expense}});
    charge->transactiondate = QDateTime(day, QTime(15, 15));
    store(*charge);
    auto morning = check(card, {{25, expense}});
    morning->transactiondate = QDateTime(day, QTime(9, 0));
    store(*morning);

    qevClsTransaction loaded;
    loaded.fromID(charge->id);
    EXPECT_EQ(loaded.transactiondate, QDateTime(day, QTime(15, 15)));
    EXPECT_EQ(loaded.transactionCleardate, QDateTime(day, QTime(15, 15)));
    EXPECT_EQ(loaded.compare(*morning), 1);

    qevClsTransactionList found;
    found.transactionStartdate = day;
    found.transactionEndDate = day;
    found.clearStartDate = day;
    found.clearEndDate = day;
    found.fillList();
    ASSERT_EQ(found.Count(), 2);
    EXPECT_EQ(found.item(1)->id, charge->id);
    EXPECT_EQ(found.item(1)->transactiondate, QDateTime(day, QTime(15, 15)));
    EXPECT_EQ(found.item(2)->transactiondate, QDateTime(day, QTime(9, 0)));
}

TEST_F(TransactionStorageTest, ClearDatesFollowTheKindOfAccount)
{
    auto charge = check(card, {{40, expense}});
    store(*charge);
    EXPECT_EQ(charge->transactionCleardate, QDate(2024, 3, 1).startOfDay());
    EXPECT_EQ(value(u"SELECT Clear_date FROM tblTransactionRegister WHERE ID = ?"_s, {charge->id})
                  .toDate(),
              QDate(2024, 3, 1));
    auto written = check(bank, {{40, expense}});
    store(*written);
    EXPECT_TRUE(
        value(u"SELECT Clear_date FROM tblTransactionRegister WHERE ID = ?"_s, {written->id})
            .isNull());
    auto voided = check(bank, {{0, expense}});
    voided->Void = true;
    store(*voided);
    EXPECT_EQ(value(u"SELECT Clear_date FROM tblTransactionRegister WHERE ID = ?"_s, {voided->id})
                  .toDate(),
              QDate::currentDate());
}

TEST_F(TransactionStorageTest, VehicleLinesOfANewCheckGoWhereTheVehicleStands)
{
    vehicles->add(12, u"1FTEX15H1RKA00012"_s, 0);
    vehicles->add(13, u"1FTEX15H1RKA00013"_s, 2);
    // An empty sale type is no longer in stock.
    vehicles->add(14, u"1FTEX15H1RKA00014"_s, 2);
    db->connect()->execute(u"UPDATE tblDeal SET sale_type = NULL WHERE stock_number = 14"_s);
    auto made = check(
        bank,
        {{100, expense, 12}, {50, expense, 13}, {5, expense, 0}, {7, expense}, {9, inventory, 14}});
    store(*made);
    const auto accountOf = [this](const QString& condition) {
        return value(u"SELECT accountid FROM tblTransactionLines WHERE "_s + condition).toInt();
    };
    EXPECT_EQ(accountOf(u"stockNum = 12"_s), inventory);
    EXPECT_EQ(accountOf(u"stockNum = 13"_s), costOfGoods);
    EXPECT_EQ(accountOf(u"stockNum = 14"_s), costOfGoods);
    EXPECT_EQ(accountOf(u"stockNum = 0"_s), expense);
    EXPECT_EQ(count(u"tblTransactionLines"_s, u"stockNum IS NULL"_s), 1);

    auto missing = check(bank, {{100, expense, 99}});
    missing->list().item(1)->deal->car().setStockId(u"A99"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(missing->addToDB(errors));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_TRUE(messages(errors).first().startsWith(u"Vehicle A99"_s));
    EXPECT_TRUE(messages(errors).first().endsWith(u" not found."_s));
    EXPECT_EQ(missing->id, -1);
    // A line made from a stock number alone has a new deal's car to
    // describe.
    auto bare = check(bank, {{100, expense, 98}});
    errors.Clear();
    EXPECT_FALSE(bare->addToDB(errors));
    EXPECT_EQ(messages(errors), QStringList{u"Vehicle  0 unknown N/A unknown  not found."_s});
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 1);
}

TEST_F(TransactionStorageTest, EditingAnInventoryLineOfASoldCarRewritesItsCostOfGoods)
{
    vehicles->add(12, u"1FTEX15H1RKA00012"_s, 0);
    auto made = check(bank, {{200, expense, 12}});
    const qint32 id = store(*made);
    soldWithEntry(12, 40, 5000);
    value(u"UPDATE tblJournalEntry SET qbid = 'QB-40' WHERE id = 40"_s);
    db->connect()->execute(u"UPDATE tblJournalEntry SET qbid = 'QB-40' WHERE id = 40"_s);

    qevClsTransaction edited;
    edited.fromID(id);
    edited.list().item(1)->account->id = costOfGoods;
    qevClsErrorMsgs errors;
    qevClsJournalEntryList changed;
    ASSERT_TRUE(edited.addToDB(errors, changed, -1)) << messages(errors).join(u'\n').toStdString();
    EXPECT_NEAR(entryAmount(40), 4800, 0.005);
    EXPECT_NEAR(value(u"SELECT SUM(amount) FROM tblJournalEntryLines WHERE journalid = 40 AND "
                      u"subtracted = ?"_s,
                      {true})
                    .toDouble(),
                4800, 0.005);
    EXPECT_EQ(value(u"SELECT qbid FROM tblJournalEntry WHERE id = 40"_s).toString(), u"QB-40"_s);
    EXPECT_EQ(changed.Count(), 1);
    EXPECT_EQ(edited.id, id);
    EXPECT_EQ(
        value(u"SELECT accountid FROM tblTransactionLines WHERE transactionID = ?"_s, {id}).toInt(),
        costOfGoods);
}

TEST_F(TransactionStorageTest, ASoldCarWithoutEntryGetsOneEvenWhenNothingStaysOnInventory)
{
    // The entry is booked from what stays on Inventory Asset, nothing included.
    struct Case {
        qint32 lineAccount;
        double entry;
    };
    const Case cases[] = {{-1, 200}, {-2, 0}};
    qint32 stock = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        vehicles->add(stock, u"1FTEX15H1RKA000"_s + QString::number(stock), 0);
        auto made = check(bank, {{200, expense, stock}});
        const qint32 id = store(*made);
        db->connect()->execute(
            u"UPDATE tblDeal SET Sale_Type = 1, cogsjeid = NULL WHERE Stock_Number = ?"_s, {stock});
        qevClsTransaction edited;
        edited.fromID(id);
        edited.list().item(1)->account->id = c.lineAccount == -1 ? inventory : costOfGoods;
        qevClsErrorMsgs errors;
        qevClsJournalEntryList changed;
        ASSERT_TRUE(edited.addToDB(errors, changed, -1))
            << messages(errors).join(u'\n').toStdString();
        ASSERT_EQ(changed.Count(), 1);
        const QVariant entryId =
            value(u"SELECT cogsjeid FROM tblDeal WHERE Stock_Number = ?"_s, {stock});
        ASSERT_FALSE(entryId.isNull());
        EXPECT_NEAR(entryAmount(entryId.toInt()), c.entry, 0.005);
        ++stock;
    }
}

TEST_F(TransactionStorageTest, TheRegisterMarksALineCarSoldUnlessItStandsOnInventory)
{
    vehicles->add(12, u"1FTEX15H1RKA00012"_s, 0);
    vehicles->add(13, u"1FTEX15H1RKA00013"_s, 1);
    auto made = check(bank, {{200, expense, 12}, {50, expense, 13}});
    const qint32 id = store(*made);
    // Car 12 has been sold since; its line still stands on Inventory Asset.
    db->connect()->execute(u"UPDATE tblDeal SET Sale_Type = 1 WHERE Stock_Number = 12"_s);
    qevClsTransaction loaded;
    loaded.fromID(id);
    ASSERT_EQ(loaded.list().Count(), 2);
    EXPECT_FALSE(loaded.list().item(1)->deal->car().isSold());
    EXPECT_TRUE(loaded.list().item(2)->deal->car().isSold());
    // So the stored check is recorded again as it stands.
    qevClsErrorMsgs errors;
    EXPECT_TRUE(loaded.verifyClass(errors)) << messages(errors).join(u'\n').toStdString();
}

TEST_F(TransactionStorageTest, VoidAndRemovalTakeTheCheckOffTheCostOfGoods)
{
    struct Case {
        const char* name;
        bool isVoid;
        double entry;
        double line;
        bool entryKept;
        double left;
    };
    const Case cases[] = {
        {"void 1000", true, 1000, 300, true, 700}, {"remove 1000", false, 1000, 300, true, 700},
        {"void 300", true, 300, 300, false, 0},    {"remove 300", false, 300, 300, false, 0},
        {"void 250", true, 250, 300, true, -50},   {"remove 250", false, 250, 300, false, 0},
    };
    qint32 stock = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++stock;
        vehicles->add(stock, u"1FTEX15H1RKA000"_s + QString::number(stock), 0);
        auto made = check(bank, {{c.line, expense, stock}});
        const qint32 id = store(*made);
        const qint32 entryId = 100 + stock;
        soldWithEntry(stock, entryId, c.entry);
        qevClsErrorMsgs errors;
        qevClsJournalEntryList changed;
        if (c.isVoid) {
            made->list().item(1)->amount = 0;
            ASSERT_TRUE(made->voidTransaction(errors, changed))
                << messages(errors).join(u'\n').toStdString();
            EXPECT_TRUE(
                value(u"SELECT void FROM tblTransactionRegister WHERE ID = ?"_s, {id}).toBool());
            EXPECT_EQ(value(u"SELECT SUM(amount) FROM tblTransactionLines WHERE "
                            u"transactionID = ?"_s,
                            {id})
                          .toDouble(),
                      0);
        } else {
            qint32 own = -1;
            ASSERT_TRUE(made->removeTransaction(changed, errors, own))
                << messages(errors).join(u'\n').toStdString();
            EXPECT_EQ(own, id);
            EXPECT_EQ(count(u"tblTransactionRegister"_s, u"ID = ?"_s, {id}), 0);
            EXPECT_EQ(count(u"tblTransactionLines"_s, u"transactionID = ?"_s, {id}), 0);
        }
        EXPECT_EQ(changed.Count(), 1);
        EXPECT_EQ(count(u"tblJournalEntry"_s, u"id = ?"_s, {entryId}), c.entryKept ? 1 : 0);
        if (c.entryKept) {
            EXPECT_NEAR(entryAmount(entryId), c.left, 0.005);
        }
        EXPECT_EQ(value(u"SELECT cogsjeid FROM tblDeal WHERE Stock_Number = ?"_s, {stock}).isNull(),
                  !c.entryKept);
    }
}

TEST_F(TransactionStorageTest, VoidRefusesAnUnstoredCheckAndAnEmptySplit)
{
    auto unstored = check(bank, {{0, expense}});
    qevClsErrorMsgs errors;
    qevClsJournalEntryList changed;
    EXPECT_FALSE(unstored->voidTransaction(errors, changed));
    auto stored = check(bank, {{10, expense}});
    store(*stored);
    stored->list().Clear();
    qevClsErrorMsgs empty;
    EXPECT_FALSE(stored->voidTransaction(empty, changed));
    EXPECT_EQ(messages(empty), QStringList{u"Transaction list empty"_s});
    EXPECT_FALSE(
        value(u"SELECT void FROM tblTransactionRegister WHERE ID = ?"_s, {stored->id}).toBool());
    EXPECT_EQ(count(u"tblTransactionLines"_s), 1);
}

// Only the row of a stored void check is replaced under its lock: an edited
// check is saved, voided and removed whoever marked its row, a void one
// waits for the workstation that holds it.
TEST_F(TransactionStorageTest, OnlyAVoidChecksRowWaitsForTheWorkstationHoldingIt)
{
    const auto holdElsewhere = [this](qint32 id) {
        db->connect()->execute(u"UPDATE tblTransactionRegister SET Locked_By = 'ELSEWHERE' "
                               u"WHERE ID = ?"_s,
                               {id});
    };
    auto made = check(bank, {{100, expense}}, u"1001"_s);
    const qint32 id = store(*made);
    holdElsewhere(id);
    qevClsTransaction edited;
    edited.fromID(id);
    edited.memo = u"edited"_s;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(edited.addToDB(errors)) << messages(errors).join(u'\n').toStdString();
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"ID = ? AND memo = 'edited'"_s, {id}), 1);

    holdElsewhere(id);
    qevClsJournalEntryList changed;
    EXPECT_TRUE(edited.voidTransaction(errors, changed));
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"ID = ? AND void = ?"_s, {id, true}), 1);
    EXPECT_EQ(errors.Count(), 0);
    // Voiding changes no other column: the workstation's mark stays.
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"ID = ? AND Locked_By = 'ELSEWHERE'"_s, {id}),
              1);

    holdElsewhere(id);
    qevClsTransaction voided;
    voided.fromID(id);
    voided.memo = u"void again"_s;
    qevClsErrorMsgs held;
    EXPECT_FALSE(voided.addToDB(held));
    EXPECT_GT(held.Count(), 0);
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"ID = ? AND memo = 'edited'"_s, {id}), 1);

    qint32 own = id;
    EXPECT_TRUE(edited.removeTransaction(changed, errors, own));
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"ID = ?"_s, {id}), 0);
    EXPECT_EQ(errors.Count(), 0);
}

// The QuickBooks ids are written into the stored row; a row that is not
// there fails as the database does.
TEST_F(TransactionStorageTest, QuickBooksIdsNeedTheStoredRow)
{
    auto made = check(bank, {{10, expense}}, u"1001"_s);
    const qint32 id = store(*made);
    made->qbid = u"QB-1"_s;
    made->changeJournalID = u"CJ-1"_s;
    made->updateQBID();
    made->updateChangeJournalId();
    EXPECT_EQ(value(u"SELECT qbid FROM tblTransactionRegister WHERE ID = ?"_s, {id}).toString(),
              u"QB-1"_s);
    EXPECT_EQ(value(u"SELECT changeJournalqbID FROM tblTransactionRegister WHERE ID = ?"_s, {id})
                  .toString(),
              u"CJ-1"_s);

    qint32 own = id;
    qevClsJournalEntryList changed;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(made->removeTransaction(changed, errors, own));
    EXPECT_THROW(made->updateQBID(), DbException);
    EXPECT_THROW(made->updateChangeJournalId(), DbException);
}

// A removal the database refuses says so by its result alone; voiding tells
// the database's description.
TEST_F(TransactionStorageTest, AFailedRemovalAddsNoMessageAndAFailedVoidTellsWhy)
{
    auto made = check(bank, {{100, expense}}, u"1001"_s);
    const qint32 id = store(*made);
    const auto connection = db->connect();
    if (db->engine() == SqlEngine::Sqlite) {
        for (const char* when : {"DELETE", "UPDATE"})
            connection->execute(u"CREATE TRIGGER test_refuse_"_s + QString::fromLatin1(when) +
                                u" BEFORE "_s + QString::fromLatin1(when) +
                                u" ON tblTransactionRegister BEGIN SELECT RAISE(ABORT, "
                                u"'refused by the test'); END"_s);
    } else {
        connection->execute(u"CREATE FUNCTION test_refuse() RETURNS trigger AS $$ BEGIN "
                            u"RAISE EXCEPTION 'refused by the test'; END $$ LANGUAGE plpgsql"_s);
        connection->execute(u"CREATE TRIGGER test_refuse BEFORE DELETE OR UPDATE ON "
                            u"tblTransactionRegister FOR EACH ROW EXECUTE FUNCTION test_refuse()"_s);
    }
    qint32 own = id;
    qevClsJournalEntryList changed;
    qevClsErrorMsgs removal;
    EXPECT_FALSE(made->removeTransaction(changed, removal, own));
    EXPECT_EQ(removal.Count(), 0);
    qevClsErrorMsgs voiding;
    EXPECT_FALSE(made->voidTransaction(voiding, changed));
    ASSERT_EQ(voiding.Count(), 1);
    EXPECT_TRUE(messages(voiding).first().contains(u"refused by the test"_s))
        << messages(voiding).first().toStdString();
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"ID = ? AND void = ?"_s, {id, false}), 1);
}

// A database failure once the row is being written ends the save with the
// messages gathered so far: the database's own words are not added.
TEST_F(TransactionStorageTest, AFailureWhileTheLinesAreWrittenAddsNoMessage)
{
    const auto connection = db->connect();
    if (db->engine() == SqlEngine::Sqlite) {
        connection->execute(u"CREATE TRIGGER test_refuse_lines BEFORE INSERT ON "
                            u"tblTransactionLines BEGIN SELECT RAISE(ABORT, "
                            u"'refused by the test'); END"_s);
    } else {
        connection->execute(u"CREATE FUNCTION test_refuse() RETURNS trigger AS $$ BEGIN "
                            u"RAISE EXCEPTION 'refused by the test'; END $$ LANGUAGE plpgsql"_s);
        connection->execute(u"CREATE TRIGGER test_refuse BEFORE INSERT ON "
                            u"tblTransactionLines FOR EACH ROW EXECUTE FUNCTION test_refuse()"_s);
    }
    auto made = check(bank, {{100, expense}}, u"1001"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(made->addToDB(errors));
    EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
    EXPECT_EQ(made->id, -1);
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);
}

TEST_F(TransactionStorageTest, AFailureMidSaveChangesNothingAndTheEditedCheckStays)
{
    vehicles->add(12, u"1FTEX15H1RKA00012"_s, 0);
    auto made = check(bank, {{200, expense, 12}});
    const qint32 id = store(*made);
    // An entry that lost its credit line cannot be stored again: the
    // correction fails after the row was taken out.
    addJournal(40, QDate(2024, 4, 1), costOfGoods, inventory, 5000);
    db->connect()->execute(
        u"DELETE FROM tblJournalEntryLines WHERE journalid = 40 AND subtracted = ?"_s, {true});
    db->connect()->execute(
        u"UPDATE tblDeal SET Sale_Type = 1, cogsjeid = 40 WHERE Stock_Number = 12"_s);
    qevClsTransaction edited;
    edited.fromID(id);
    edited.memo = u"edited"_s;
    edited.list().item(1)->account->id = costOfGoods;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(edited.addToDB(errors));
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"ID = ? AND memo IS NULL"_s, {id}), 1);
    EXPECT_EQ(
        count(u"tblTransactionLines"_s, u"transactionID = ? AND accountid = ?"_s, {id, inventory}),
        1);
    EXPECT_NEAR(entryAmount(40), 5000, 0.005);
    EXPECT_EQ(value(u"SELECT cogsjeid FROM tblDeal WHERE Stock_Number = 12"_s).toInt(), 40);
}

TEST_F(TransactionStorageTest, ACheckNumberAnotherCheckHoldsIsStoredAsWell)
{
    // Check numbers are free text: two checks of one account may share one.
    auto first = check(bank, {{10, expense}}, u"500"_s);
    store(*first);
    auto second = check(bank, {{10, expense}}, u"500"_s);
    EXPECT_EQ(store(*second), 2);
    second->memo = u"still editable"_s;
    EXPECT_EQ(store(*second), 2);
    EXPECT_EQ(
        count(u"tblTransactionRegister"_s, u"AccountID = ? AND Check_Number = '500'"_s, {bank}), 2);
}

TEST_F(TransactionStorageTest, NextCheckNumbersReadTheLeadingNumber)
{
    struct Case {
        QStringList numbers;
        QString next;
    };
    const Case cases[] = {
        {{}, QString()},
        {{u"998"_s, u"999"_s, u"1000"_s}, u"1001"_s},
        {{u"0099"_s}, u"100"_s},
        {{u"EFT"_s}, u"1"_s},
        // A sign and a fraction continue the number the text begins with.
        {{u"-1"_s}, u"0"_s},
        {{u" 12"_s, u"-20"_s}, u"13"_s},
        {{u"12.5"_s}, u"13.5"_s},
        {{u"1001A"_s, u"12"_s}, u"1002"_s},
    };
    qint32 account = bank;
    for (const Case& c : cases) {
        account = addAccount(u"Bank "_s + c.next, 2);
        for (const QString& number : c.numbers) {
            auto made = check(account, {{1, expense}}, number);
            store(*made);
        }
        EXPECT_EQ(qevClsTransaction::getNextCheckNum(account), c.next) << c.next.toStdString();
    }
    auto other = check(card, {{1, expense}}, u"5000"_s);
    store(*other);
    EXPECT_EQ(qevClsTransaction::getNextCheckNum(account), u"1002"_s);
}

TEST_F(TransactionStorageTest, PagingComparesCheckNumbersAsTextOrIds)
{
    for (const QString& number : {u"9999"_s, u"10000"_s, u""_s}) {
        auto made = check(bank, {{1, expense}}, number);
        store(*made);
    }
    qevClsTransaction paged;
    paged.LoadNextCheck(u"10000"_s, bank, -1);
    EXPECT_EQ(paged.CheckNumber, u"9999"_s);
    paged.loadPreviousCheck(u"10000"_s, bank, -1);
    EXPECT_EQ(paged.id, -1);
    paged.loadPreviousCheck(u"99999999"_s, bank, -1);
    EXPECT_EQ(paged.CheckNumber, u"9999"_s);
    paged.LoadNextCheck(u"9999"_s, bank, -1);
    EXPECT_EQ(paged.id, -1);
    EXPECT_EQ(paged.CheckNumber, u"10001"_s);
    paged.LoadNextCheck(QString(), bank, -1);
    EXPECT_EQ(paged.CheckNumber, u"10000"_s);
    // Emptying the object empties the account and line list it holds, also
    // where the caller shares them: the account loses its id and name only.
    auto sharedAccount = std::make_shared<qevClsAccount>();
    sharedAccount->id = bank;
    sharedAccount->acctName = u"Bank"_s;
    sharedAccount->AccountNumber = u"1200"_s;
    auto sharedLines = std::make_shared<qevClsTransactionLineList>();
    sharedLines->Add(5, u"kept?"_s, std::make_shared<qevClsAccount>(), -1);
    paged.setAccount(sharedAccount);
    paged.setList(sharedLines);
    paged.loadPreviousCheck(QString(), 99999999, 999999999);
    EXPECT_EQ(paged.id, -1);
    EXPECT_EQ(sharedAccount->id, -1);
    EXPECT_TRUE(sharedAccount->acctName.isEmpty());
    EXPECT_EQ(sharedAccount->AccountNumber, u"1200"_s);
    EXPECT_EQ(sharedLines->Count(), 0);
    paged.loadPreviousCheck(QString(), bank, 999999999);
    EXPECT_EQ(paged.id, 3);
    paged.LoadNextCheck(QString(), bank, 1);
    EXPECT_EQ(paged.id, 2);
    paged.LoadNextCheck(QString(), bank, 99999999);
    EXPECT_EQ(paged.id, -1);
    EXPECT_EQ(paged.CheckNumber, u"10001"_s);
}

TEST_F(TransactionStorageTest, TheListFiltersFoldsAndShowsTheRegister)
{
    vehicles->add(12, u"1FTEX15H1RKA00012"_s, 0);
    db->connect()->execute(
        u"UPDATE tblCar SET Colors = 'Red,Black' WHERE Vehicle_Identification_Number = ?"_s,
        {u"1FTEX15H1RKA00012"_s});
    const qint32 other = addAccount(u"Rent"_s, 6);
    for (const QString& number : {u"9"_s, u"10"_s, u"99"_s, u"100"_s, u"1000"_s, u"201"_s}) {
        auto made = check(bank, {{10, expense}, {5, other}}, number);
        store(*made);
    }
    auto vehicle = check(bank, {{300, expense, 12}, {20, other}}, u"150"_s);
    vehicle->toPrint = true;
    store(*vehicle);

    qevClsTransactionList all;
    all.fillList();
    ASSERT_EQ(all.Count(), 7);
    EXPECT_EQ(all.item(1)->CheckNumber, u"99"_s);
    EXPECT_EQ(all.item(2)->CheckNumber, u"9"_s);
    EXPECT_EQ(all.item(3)->CheckNumber, u"201"_s);

    qevClsTransactionList range;
    range.minCheckNumber = u"100"_s;
    range.maxCheckNumber = u"200"_s;
    range.fillList();
    QStringList numbers;
    for (const auto& item : range)
        numbers.append(item->CheckNumber);
    EXPECT_EQ(numbers, (QStringList{u"150"_s, u"1000"_s, u"100"_s}));

    qevClsTransactionList byLine;
    byLine.lineAcct = other;
    byLine.fillList();
    ASSERT_EQ(byLine.Count(), 7);
    EXPECT_DOUBLE_EQ(byLine.item(1)->total(), 5);
    qevClsTransactionList whole;
    whole.accountingId = other;
    whole.stocknum = 12;
    whole.fillList();
    ASSERT_EQ(whole.Count(), 1);
    EXPECT_DOUBLE_EQ(whole.total(), 320);
    EXPECT_EQ(whole.item(1)->list().item(1)->deal->car().Vin(), u"1FTEX15H1RKA00012"_s);
    EXPECT_EQ(whole.item(1)->list().item(1)->deal->car().color().Colors(), u"Red,Black"_s);

    qevClsTransactionList unprinted;
    unprinted.unPrinted = true;
    unprinted.accountID = bank;
    unprinted.fillList();
    EXPECT_EQ(unprinted.Count(), 1);

    qevClsTransactionList amounts;
    amounts.mintransactionAmount = 100;
    amounts.fillList();
    EXPECT_EQ(amounts.Count(), 1);

    FakeGridSink grid;
    whole.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.text(0, 1), u"Num"_s);
    EXPECT_EQ(grid.text(1, 4), u"$320.00"_s);
    qevClsTransactionList empty;
    empty.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 1);
    // A date shows its time of day unless it is midnight.
    qevClsTransactionList timed;
    qevClsTransaction afternoon;
    afternoon.transactiondate = QDateTime(QDate(2024, 3, 15), QTime(14, 30));
    timed.addTransaction(afternoon);
    qevClsTransaction midnight;
    midnight.transactiondate = QDate(2024, 3, 16).startOfDay();
    timed.addTransaction(midnight);
    timed.addToGrid(grid);
    EXPECT_EQ(grid.text(1, 0), u"3/15/2024 2:30:00 PM"_s);
    EXPECT_EQ(grid.text(2, 0), u"3/16/2024"_s);

    qevClsTransactionList carried;
    carried.FromString(all.ToString());
    EXPECT_EQ(carried.Count(), 7);
    EXPECT_EQ(carried.ToString(), all.ToString());
    EXPECT_TRUE(empty.ToString().isEmpty());
    carried.FromString(QString());
    EXPECT_EQ(carried.Count(), 0);

    // The line filter goes by the vehicle the register shows for the line:
    // a line whose stock number has no deal on file names no vehicle.
    vehicles->add(13, u"1FTEX15H1RKA00013"_s, 0);
    auto noDeal = check(bank, {{40, expense, 13}}, u"151"_s);
    store(*noDeal);
    db->connect()->execute(u"DELETE FROM tblDeal WHERE Stock_Number = 13"_s);
    for (const auto& [stock, listed, total] :
         {std::tuple{12, 1, 300.0}, std::tuple{13, 0, 0.0}}) {
        SCOPED_TRACE(stock);
        qevClsTransactionList byStock;
        byStock.stockLine = stock;
        byStock.fillList();
        ASSERT_EQ(byStock.Count(), listed);
        if (listed > 0) {
            EXPECT_DOUBLE_EQ(byStock.item(1)->total(), total);
        }
    }
    qevClsTransactionList byStoredLines;
    byStoredLines.stocknum = 13;
    byStoredLines.fillList();
    EXPECT_EQ(byStoredLines.Count(), 1);
}

TEST_F(TransactionStorageTest, UpdateChecksSavesEveryItemAndGoesOnAfterAFailure)
{
    qevClsTransactionList none;
    qevClsErrorMsgs errors;
    EXPECT_TRUE(none.updateChecks(errors));
    for (const QString& number : {u"1"_s, u"2"_s, u"3"_s}) {
        auto made = check(bank, {{10, expense}}, number);
        made->toPrint = true;
        store(*made);
    }
    // The second check is void: its row is replaced only under its lock.
    db->connect()->execute(u"UPDATE tblTransactionRegister SET void = ? WHERE ID = 2"_s, {true});
    qevClsTransactionList list;
    list.fillList();
    for (const auto& item : list)
        item->toPrint = false;
    ASSERT_TRUE(list.item(2)->Void);
    // Another workstation holds the second check's row.
    db->connect()->execute(
        u"UPDATE tblTransactionRegister SET Locked_By = 'ELSEWHERE' WHERE ID = ?"_s,
        {list.item(2)->id});
    EXPECT_FALSE(list.updateChecks(errors));
    EXPECT_EQ(messages(errors), QStringList{u"Record is locked"_s});
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"toprint = ?"_s, {true}), 1);
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 3);
}

} // namespace

namespace {

// A group's first transaction comes back with its header and lines; what
// the group does not carry (memo, void, clear date, to-print) keeps the
// object's own values, and a group without rows leaves the lines empty.
TEST_F(TransactionStorageTest, AGroupLoadsItsFirstTransactionAndKeepsWhatItDoesNotCarry)
{
    auto first = check(bank, {{100, expense, -1, u"Paper"_s}, {20, expense}}, u"1001"_s);
    first->memo = u"Supplies"_s;
    qevClsErrorMsgs errors;
    qevClsJournalEntryList changed;
    ASSERT_TRUE(first->addToDB(errors, changed, 7)) << errors.Display().toStdString();
    auto second = check(bank, {{5, expense}}, u"1002"_s);
    ASSERT_TRUE(second->addToDB(errors, changed, 7)) << errors.Display().toStdString();

    qevClsTransaction loaded;
    loaded.memo = u"kept"_s;
    loaded.toPrint = true;
    loaded.loadFromGroupID(7);
    EXPECT_EQ(loaded.id, first->id);
    EXPECT_EQ(loaded.CheckNumber, u"1001"_s);
    EXPECT_EQ(loaded.account().id, bank);
    EXPECT_EQ(loaded.account().acctName, u"Checking"_s);
    ASSERT_EQ(loaded.list().Count(), 2);
    EXPECT_EQ(loaded.list().item(1)->memo, u"Paper"_s);
    EXPECT_DOUBLE_EQ(loaded.total(), 120);
    EXPECT_EQ(loaded.memo, u"kept"_s);
    EXPECT_TRUE(loaded.toPrint);

    loaded.loadFromGroupID(99);
    EXPECT_EQ(loaded.list().Count(), 0);
    EXPECT_EQ(loaded.id, first->id);
}

} // namespace

TEST_F(TransactionStorageTest, ListAddHoldsTheGivenObjectsThemselves)
{
    qevClsTransactionList checks;
    auto lines = std::make_shared<qevClsTransactionLineList>();
    auto account = std::make_shared<qevClsAccount>();
    auto company = std::make_shared<qevClsCompany>();
    auto person = std::make_shared<qevClsPerson>();
    auto other = std::make_shared<qevClsOtherName>();
    const auto added = checks.Add(u"1001"_s, QDate(2026, 3, 2).startOfDay(), 7, lines, account,
                                  company, QDate(2026, 3, 1).startOfDay(), true, u"QB"_s, 4, person,
                                  true, u"Rent"_s, true, other);
    ASSERT_EQ(checks.Count(), 1);
    EXPECT_EQ(checks.item(1), added);
    EXPECT_EQ(&added->list(), lines.get());
    EXPECT_EQ(&added->account(), account.get());
    EXPECT_EQ(&added->PaymentTo(), company.get());
    EXPECT_EQ(&added->paymenttoCust(), person.get());
    EXPECT_EQ(&added->paymentToOther(), other.get());
    EXPECT_EQ(added->CheckNumber, u"1001"_s);
    EXPECT_EQ(added->transactionCleardate, QDate(2026, 3, 2).startOfDay());
    EXPECT_EQ(added->id, 7);
    EXPECT_EQ(added->transactiondate, QDate(2026, 3, 1).startOfDay());
    EXPECT_TRUE(added->Void);
    EXPECT_EQ(added->qbid, u"QB"_s);
    EXPECT_EQ(added->EditSequence, 4);
    EXPECT_TRUE(added->doNotAddToQB);
    EXPECT_EQ(added->memo, u"Rent"_s);
    EXPECT_TRUE(added->toPrint);
    EXPECT_EQ(added->pendingID, -1);
}

namespace {

// The check table's last check of a bank account: its highest number, a row
// without a number not counting, and nothing for an account without rows.
TEST_F(TransactionStorageTest, TheLastCheckOfTheCheckTableIsItsHighestNumber)
{
    struct Row {
        qint32 id;
        QVariant number;
        qint32 account;
        const char16_t* qbid;
        qint32 editSequence;
        bool noQB;
        const char16_t* memo;
        bool toPrint;
    };
    const Row rows[] = {
        {1, 98, bank, u"Q98", 1, false, u"rent", false},
        {2, QVariant(QMetaType::fromType<int>()), bank, u"QN", 2, false, u"none", false},
        {3, 105, bank, u"Q105", 7, true, u"parts", true},
        {4, 999, card, u"Q999", 3, false, u"other", false},
    };
    for (const Row& row : rows)
        db->connect()->execute(
            u"INSERT INTO tblCheckRegister (ID, Void, Check_Number, bank_account_id, qbid, "
            u"editsequence, noQB, memo, toprint) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {row.id, false, row.number, row.account, QString::fromUtf16(row.qbid),
             row.editSequence, row.noQB, QString::fromUtf16(row.memo), row.toPrint});

    qevClsTransactionList last;
    last.accountID = bank;
    last.getLastCheck();
    ASSERT_EQ(last.Count(), 1);
    const auto check = last.item(1);
    EXPECT_EQ(check->CheckNumber, u"105"_s);
    EXPECT_EQ(check->id, 1);
    EXPECT_EQ(check->transactiondate, QDate(1900, 1, 1).startOfDay());
    EXPECT_EQ(check->transactionCleardate, QDate(1900, 1, 1).startOfDay());
    EXPECT_FALSE(check->Void);
    EXPECT_EQ(check->qbid, u"Q105"_s);
    EXPECT_EQ(check->EditSequence, 7);
    EXPECT_TRUE(check->doNotAddToQB);
    EXPECT_EQ(check->memo, u"parts"_s);
    EXPECT_TRUE(check->toPrint);
    EXPECT_EQ(check->list().Count(), 0);

    qevClsTransactionList none;
    none.accountID = addAccount(u"Savings"_s, 2);
    none.getLastCheck();
    EXPECT_EQ(none.Count(), 0);
}

} // namespace
