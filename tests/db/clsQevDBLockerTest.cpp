#include "db/clsQevDBLocker.h"

#include "common/qevClsErrorMsgs.h"
#include "platform/DbConnection.h"
#include "platform/Database.h"
#include "platform/DatabaseConfig.h"
#include "platform/DbException.h"
#include "platform/NoticePrinter.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "support/CapturedNotices.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

const QStringList dealTables{QStringLiteral("tblBuyerDeals"),
                             QStringLiteral("tblComments"),
                             QStringLiteral("tblDeferred"),
                             QStringLiteral("tblInsurance"),
                             QStringLiteral("tblMiscContractCharges"),
                             QStringLiteral("tblNote"),
                             QStringLiteral("tblStatusChange"),
                             QStringLiteral("tblTitleProgress"),
                             QStringLiteral("tblTradeIns")};

void makeDealTables(DbConnection& db)
{
    db.execute(
        QStringLiteral("CREATE TABLE tblDeal (Stock_Number INTEGER PRIMARY KEY, Locked_By TEXT)"));
    for (const QString& table : dealTables)
        db.execute(QStringLiteral("CREATE TABLE %1 (ID INTEGER PRIMARY KEY, Stock_Number INTEGER, "
                                  "Locked_By TEXT, Table_Locked_By TEXT)")
                       .arg(table));
    db.execute(
        QStringLiteral("CREATE TABLE tblPaymentGroup (ID INTEGER PRIMARY KEY, StockNum INTEGER, "
                       "Locked_By TEXT)"));
    db.execute(QStringLiteral("INSERT INTO tblDeal VALUES (5, NULL)"));
    db.execute(QStringLiteral("INSERT INTO tblBuyerDeals VALUES (1, 5, NULL, NULL)"));
}

QString workstationName()
{
    return QStringLiteral("DESK-1");
}
QString noName()
{
    return QString();
}

struct LockCase {
    const char* what;
    bool nameMode;
    QVariant stored; // Locked_By before
    bool expectedResult;
    QString expectedMessage;
    QVariant storedAfter; // Locked_By after
};

// The stored owner, with Null shown as a null variant whatever the engine returns.
QVariant storedLock(TestDatabase& db)
{
    const QVariant owner =
        db.connect()->scalar(QStringLiteral("SELECT Locked_By FROM tblBuyerDeals WHERE ID = 1"));
    return owner.isNull() ? QVariant() : owner;
}

void store(TestDatabase& db, const QVariant& owner)
{
    db.connect()->execute(QStringLiteral("UPDATE tblBuyerDeals SET Locked_By = ?, "
                                         "Table_Locked_By = 'DESK-9' WHERE ID = 1"),
                          {owner});
}

} // namespace

class LockerTest : public ::testing::Test {
protected:
    void SetUp() override { clsQevDBLocker::setComputerNameSource(&workstationName); }
    void TearDown() override { clsQevDBLocker::setComputerNameSource(nullptr); }
    TestDatabase db{makeDealTables};
};

TEST_F(LockerTest, RecordLockFollowsTheOwnerMatrix)
{
    const QVariant null;
    const std::vector<LockCase> cases = {
        {"id free", false, null, true, {}, QStringLiteral("0")},
        {"id empty", false, QStringLiteral(""), true, {}, QStringLiteral("0")},
        {"id same owner again", false, QStringLiteral("0"), true, {}, QStringLiteral("0")},
        {"id other number", false, QStringLiteral("7"), false, QStringLiteral("Record is locked"),
         QStringLiteral("7")},
        {"id computer name", false, QStringLiteral("DESK-9"), false,
         QStringLiteral("Record is locked"), QStringLiteral("DESK-9")},
        {"name free", true, null, true, {}, QStringLiteral("DESK-1")},
        {"name same", true, QStringLiteral("DESK-1"), true, {}, QStringLiteral("DESK-1")},
        {"name other", true, QStringLiteral("DESK-9"), false,
         QStringLiteral("This record is in use by DESK-9"), QStringLiteral("DESK-9")},
    };
    for (const LockCase& c : cases) {
        store(db, c.stored);
        clsQevDBLocker locker;
        locker.setClientInfoOnly(c.nameMode);
        qevClsErrorMsgs errors;
        Recordset row(db.connect(), QStringLiteral("SELECT * FROM tblBuyerDeals WHERE ID = 1"));
        EXPECT_EQ(locker.lockCurrentRecord(row, errors), c.expectedResult) << c.what;
        EXPECT_EQ(errors.Count() ? errors.item(1)->ErrorMsg() : QString(), c.expectedMessage)
            << c.what;
        EXPECT_EQ(storedLock(db), c.storedAfter) << c.what;
    }
}

TEST_F(LockerTest, RowTakenAfterItWasReadIsNotTakenAgain)
{
    clsQevDBLocker locker;
    locker.setClientInfoOnly(true);
    Recordset row(db.connect(), QStringLiteral("SELECT * FROM tblBuyerDeals WHERE ID = 1"));
    ASSERT_TRUE(row.isNull(QStringLiteral("Locked_By"))); // free when this desk read it
    store(db, QStringLiteral("DESK-9"));                  // another desk takes it meanwhile
    qevClsErrorMsgs errors;
    EXPECT_FALSE(locker.lockCurrentRecord(row, errors));
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QStringLiteral("This record is in use by DESK-9"));
    EXPECT_EQ(storedLock(db), QStringLiteral("DESK-9"));
}

// A row written inside the operation's own transaction is marked, written
// and unmarked in one statement: the same owners are refused with the same
// messages, a refused row keeps its owner and its values, and a written row
// is left unmarked.
TEST_F(LockerTest, LockedRecordUpdateFollowsTheOwnerMatrixInOneStatement)
{
    const QVariant null;
    const std::vector<LockCase> cases = {
        {"id free", false, null, true, {}, null},
        {"id empty", false, QStringLiteral(""), true, {}, null},
        {"id same owner", false, QStringLiteral("0"), true, {}, null},
        {"id other number", false, QStringLiteral("7"), false, QStringLiteral("Record is locked"),
         QStringLiteral("7")},
        {"name free", true, null, true, {}, null},
        {"name other", true, QStringLiteral("DESK-9"), false,
         QStringLiteral("This record is in use by DESK-9"), QStringLiteral("DESK-9")},
    };
    for (const LockCase& c : cases) {
        store(db, c.stored);
        clsQevDBLocker locker;
        locker.setClientInfoOnly(c.nameMode);
        qevClsErrorMsgs errors;
        TransactionScope tx;
        Recordset row(tx.connection(), QStringLiteral("SELECT * FROM tblBuyerDeals WHERE ID = 1"));
        row.edit();
        row.setValue(QStringLiteral("Stock_Number"), 6);
        EXPECT_EQ(locker.updateLockedRecord(row, errors), c.expectedResult) << c.what;
        tx.commit();
        EXPECT_EQ(errors.Count() ? errors.item(1)->ErrorMsg() : QString(), c.expectedMessage)
            << c.what;
        EXPECT_EQ(storedLock(db), c.storedAfter) << c.what;
        EXPECT_EQ(
            db.connect()
                ->scalar(QStringLiteral("SELECT Stock_Number FROM tblBuyerDeals WHERE ID = 1"))
                .toInt(),
            c.expectedResult ? 6 : 5)
            << c.what;
        db.connect()->execute(QStringLiteral("UPDATE tblBuyerDeals SET Stock_Number = 5"));
    }
}

TEST_F(LockerTest, LockedRecordTakenAfterItWasReadIsNotWritten)
{
    clsQevDBLocker locker;
    locker.setClientInfoOnly(true);
    Recordset row(db.connect(), QStringLiteral("SELECT * FROM tblBuyerDeals WHERE ID = 1"));
    ASSERT_TRUE(row.isNull(QStringLiteral("Locked_By"))); // free when this desk read it
    store(db, QStringLiteral("DESK-9"));                  // another desk takes it meanwhile
    row.edit();
    row.setValue(QStringLiteral("Stock_Number"), 6);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(locker.updateLockedRecord(row, errors));
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QStringLiteral("This record is in use by DESK-9"));
    EXPECT_EQ(storedLock(db), QStringLiteral("DESK-9"));
    EXPECT_EQ(row.toInt(QStringLiteral("Stock_Number")), 5);
}

TEST_F(LockerTest, UnlockTreatsEmptyAsForeignInIdMode)
{
    CapturedNotices notices;
    const std::vector<LockCase> cases = {
        {"free", false, QVariant(), true, {}, QVariant()},
        {"own", false, QStringLiteral("0"), true, {}, QVariant()},
        {"empty", false, QStringLiteral(""), false, QStringLiteral("Record locked by another user"),
         QStringLiteral("")},
        {"name mode foreign", true, QStringLiteral("DESK-9"), false,
         QStringLiteral("You are not able to unlock this record.  It is locked by DESK-9"),
         QStringLiteral("DESK-9")},
    };
    for (const LockCase& c : cases) {
        store(db, c.stored);
        clsQevDBLocker locker;
        locker.setClientInfoOnly(c.nameMode);
        qevClsErrorMsgs errors;
        Recordset row(db.connect(), QStringLiteral("SELECT * from tblBuyerDeals WHERE ID = 1"));
        EXPECT_EQ(locker.unLockCurrentRecord(row, errors, true), c.expectedResult) << c.what;
        EXPECT_EQ(errors.Count() ? errors.item(1)->ErrorMsg() : QString(), c.expectedMessage)
            << c.what;
        EXPECT_EQ(storedLock(db), c.storedAfter) << c.what;
    }
    // Only the id-mode refusal prints its notice.
    ASSERT_EQ(notices.printed.size(), 1);
    EXPECT_EQ(notices.printed.first().first(),
              QStringLiteral("Unable to unlock record in tblBuyerDeals with ID = 0"));
}

// A database that cannot be opened is the caller's error, not a held table.
TEST_F(LockerTest, ABuyerTableLockWithoutADatabaseRaisesTheEnginesError)
{
    DatabaseConfig unreachable;
    unreachable.engine = SqlEngine::Sqlite;
    unreachable.sqliteFile = QStringLiteral("/no-such-folder/at-all/dxm.sqlite");
    Database::configure(unreachable);
    clsQevDBLocker locker;
    qevClsErrorMsgs errors;
    EXPECT_THROW(locker.lockBuyerTable(5, errors), DbException);
    Database::configure(db.config());
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(LockerTest, BuyerTableLockAndItsMessages)
{
    clsQevDBLocker locker;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(locker.isTableLocked(5, errors));
    EXPECT_TRUE(locker.lockBuyerTable(5, errors));
    EXPECT_TRUE(locker.lockBuyerTable(5, errors)) << "re-entrant";
    EXPECT_EQ(storedLock(db), QStringLiteral("0"));
    EXPECT_TRUE(locker.unlockBuyerTable(5, errors, true));
    EXPECT_TRUE(storedLock(db).isNull());
    EXPECT_TRUE(locker.unlockBuyerTable(99, errors, true)) << "nothing to unlock";
    EXPECT_EQ(errors.Count(), 0);

    EXPECT_FALSE(locker.lockBuyerTable(99, errors));
    EXPECT_TRUE(locker.isTableLocked(99, errors));
    store(db, QStringLiteral("3"));
    EXPECT_FALSE(locker.lockBuyerTable(5, errors));
    EXPECT_TRUE(locker.isTableLocked(5, errors));
    EXPECT_FALSE(locker.unlockBuyerTable(5, errors, true));
    const QStringList expected{QStringLiteral("Table does not exist"),
                               QStringLiteral("Deal not in tblBuyerDeals"),
                               QStringLiteral("Table is locked by another user"),
                               QStringLiteral("Table is locked by another user.")};
    ASSERT_EQ(errors.Count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(errors.item(i + 1)->ErrorMsg(), expected.at(i));

    locker.setClientInfoOnly(true);
    qevClsErrorMsgs named;
    store(db, QStringLiteral("DESK-9"));
    EXPECT_FALSE(locker.lockBuyerTable(5, named));
    EXPECT_EQ(named.item(1)->ErrorMsg(), QStringLiteral("This record is in use by DESK-9"));
}

TEST_F(LockerTest, WithoutAComputerNameNothingIsLocked)
{
    clsQevDBLocker::setComputerNameSource(&noName);
    clsQevDBLocker locker;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(locker.lockBuyerTable(5, errors));
    EXPECT_TRUE(locker.isTableLocked(5, errors));
    EXPECT_FALSE(locker.isDealLocked(5));
    EXPECT_EQ(errors.item(1)->ErrorMsg(), QStringLiteral("Error retrieving computer name"));
    EXPECT_TRUE(storedLock(db).isNull());
}

TEST_F(LockerTest, DealIsLockedWhenAnyOfItsRowsIsHeldByAnother)
{
    clsQevDBLocker locker;
    EXPECT_FALSE(locker.isDealLocked(-1));
    EXPECT_FALSE(locker.isDealLocked(5));
    auto connection = db.connect();
    for (const QString& table : dealTables) {
        if (table == QStringLiteral("tblBuyerDeals"))
            continue;
        connection->execute(
            QStringLiteral("INSERT INTO %1 (ID, Stock_Number, Locked_By) VALUES (1, 5, '0')")
                .arg(table));
        EXPECT_FALSE(locker.isDealLocked(5)) << "own lock in " << table.toStdString();
        connection->execute(QStringLiteral("UPDATE %1 SET Locked_By = 'DESK-9'").arg(table));
        EXPECT_TRUE(locker.isDealLocked(5)) << table.toStdString();
        connection->execute(QStringLiteral("DELETE FROM %1").arg(table));
    }
    connection->execute(QStringLiteral("INSERT INTO tblPaymentGroup VALUES (1, 5, '4')"));
    EXPECT_TRUE(locker.isDealLocked(5));
    EXPECT_FALSE(locker.isDealLocked(6));
}

TEST_F(LockerTest, DealIsLockedWhenItsOwnRowIsHeldByAnother)
{
    auto connection = db.connect();
    const std::vector<std::tuple<bool, QString, bool>> cases = {
        {false, QStringLiteral("0"), false},
        {false, QStringLiteral("DESK-9"), true},
        {true, QStringLiteral("DESK-1"), false},
        {true, QStringLiteral("DESK-9"), true},
    };
    for (const auto& [nameMode, owner, locked] : cases) {
        connection->execute(QStringLiteral("UPDATE tblDeal SET Locked_By = ?"), {owner});
        clsQevDBLocker locker;
        locker.setClientInfoOnly(nameMode);
        EXPECT_EQ(locker.isDealLocked(5), locked) << owner.toStdString() << " " << nameMode;
    }
}

TEST(clsQevDBLocker, NoticeNamesTheTableAfterTheLowerCaseFrom)
{
    EXPECT_EQ(clsQevDBLocker::tableNameOf(QStringLiteral("SELECT * from tblDeal where x = 1")),
              QStringLiteral("tblDeal"));
    EXPECT_EQ(clsQevDBLocker::tableNameOf(QStringLiteral("SELECT * FROM tblDeal")),
              QStringLiteral("SELECT"));
    EXPECT_EQ(clsQevDBLocker::tableNameOf(QStringLiteral("SELECT * from")), QString());
}

// A long-running account has many rows in several of the deal's tables; the
// check still answers for the whole deal (its cost is measured in
// bench/locker_bench.cpp).
TEST_F(LockerTest, DealCheckOfALongAccountSeesEveryTable)
{
    {
        TransactionScope transaction;
        DbConnection* connection = transaction.connection().get();
        int id = 1;
        for (const QString& table :
             {QStringLiteral("tblComments"), QStringLiteral("tblStatusChange"),
              QStringLiteral("tblTitleProgress"), QStringLiteral("tblMiscContractCharges")}) {
            for (int i = 0; i < 30; ++i)
                connection->execute(
                    QStringLiteral("INSERT INTO %1 (ID, Stock_Number) VALUES (?, 5)").arg(table),
                    {id++});
        }
        for (int i = 0; i < 100; ++i)
            connection->execute(QStringLiteral("INSERT INTO tblPaymentGroup VALUES (?, 5, NULL)"),
                                {i + 1});
        transaction.commit();
    }
    clsQevDBLocker locker;
    EXPECT_FALSE(locker.isDealLocked(5));
    // One locked row among many, in any of the tables, locks the deal.
    db.connect()->execute(
        QStringLiteral("UPDATE tblPaymentGroup SET Locked_By = 'DESK-9' WHERE ID = 100"));
    EXPECT_TRUE(locker.isDealLocked(5));
}

TEST_F(LockerTest, BuyerTableErrorsAreReportedAndNeverSavedWithTheOperation)
{
    CapturedNotices notices;
    clsQevDBLocker locker;
    qevClsErrorMsgs errors;
    db.connect()->execute(QStringLiteral("ALTER TABLE tblBuyerDeals RENAME TO tblBuyersGone"));
    {
        // Inside an operation's unit of work the failed read must not let the
        // operation's later commit report its work as saved.
        TransactionScope tx;
        EXPECT_FALSE(locker.lockBuyerTable(5, errors));
        EXPECT_FALSE(locker.unlockBuyerTable(5, errors, true));
        EXPECT_FALSE(locker.unlockBuyerTable(5, errors, false));
        if (db.engine() == SqlEngine::Postgres) {
            EXPECT_THROW(tx.commit(), DbException);
        }
    }
    const QStringList expected{QStringLiteral("Table buyerDeals is open"),
                               QStringLiteral("Error unlocking table"),
                               QStringLiteral("Error unlocking table")};
    ASSERT_EQ(errors.Count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(errors.item(i + 1)->ErrorMsg(), expected.at(i));
    ASSERT_EQ(notices.printed.size(), 1);
    EXPECT_EQ(notices.printed.first(),
              (QStringList{QStringLiteral("Unable to unlock BuyerTable 5"),
                           QStringLiteral("Please contact software distributer, please save this "
                                          "message as a reference.")}));
}
