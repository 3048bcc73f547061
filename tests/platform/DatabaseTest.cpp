#include "platform/Database.h"

#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

void makeCars(DbConnection& db)
{
    db.execute(QStringLiteral("CREATE TABLE tblCar (ID INTEGER PRIMARY KEY, "
                              "Vehicle_Identification_Number VARCHAR(17), Miles INTEGER, "
                              "\"surcharge rate\" DOUBLE PRECISION, Bought DATE, Sold BOOLEAN)"));
    db.execute(
        QStringLiteral("INSERT INTO tblCar VALUES (1, 'VIN1', 100, 1.5, '2024-03-15', TRUE)"));
    db.execute(QStringLiteral("INSERT INTO tblCar VALUES (2, 'VIN2', 200, NULL, NULL, FALSE)"));
}

int openFileHandles()
{
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                   .size());
}

int expectFailure(const std::function<void()>& action)
{
    try {
        action();
    } catch (const DbException& failure) {
        return failure.number();
    }
    ADD_FAILURE() << "no DbException";
    return 0;
}

} // namespace

TEST(Database, EveryCallGivesItsOwnConnectionAndReleasesIt)
{
    TestDatabase db(makeCars);
    const int before = DbConnection::openCount();
    {
        auto first = Database::connect();
        auto second = Database::connect();
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(DbConnection::openCount(), before + 2);
    }
    EXPECT_EQ(DbConnection::openCount(), before);
}

TEST(Database, TenThousandConnectionsLeakNothing)
{
    TestDatabase db(makeCars);
    const int connections = DbConnection::openCount();
    const int handles = openFileHandles();
    for (int i = 0; i < 10000; ++i) {
        auto connection = Database::connect();
        ASSERT_EQ(connection->scalar(QStringLiteral("SELECT Miles FROM tblCar WHERE ID = ?"), {1})
                      .toInt(),
                  100);
    }
    EXPECT_EQ(DbConnection::openCount(), connections);
    EXPECT_EQ(openFileHandles(), handles);
    EXPECT_LE(QSqlDatabase::connectionNames().size(), connections + 1);
}

TEST(Database, EngineFailuresCarryTheNumbersCallersRelyOn)
{
    TestDatabase db(makeCars);
    auto connection = Database::connect();
    EXPECT_EQ(expectFailure([&] { connection->run(QStringLiteral("SELECT * FROM tblNothing")); }),
              DbException::MissingTable);
    EXPECT_EQ(
        expectFailure([&] { connection->run(QStringLiteral("SELECT OLD_Plate FROM tblCar")); }),
        DbException::MissingColumn);
    EXPECT_EQ(expectFailure([&] {
                  connection->execute(QStringLiteral("INSERT INTO tblCar (ID) VALUES (1)"));
              }),
              DbException::DuplicateKey);
}

TEST(Database, MissingFileIsReportedAndNotCreated)
{
    TestDatabase db;
    DatabaseConfig config = db.config();
    config.sqliteFile = db.folder() + QStringLiteral("/absent.db");
    Database::configure(config);
    EXPECT_EQ(expectFailure([] { Database::connect(); }), DbException::FileNotFound);
    EXPECT_FALSE(QFile::exists(config.sqliteFile));
}

TEST(Database, FileThatIsNoDatabaseIsRefusedAndLeftAlone)
{
    TestDatabase db;
    DatabaseConfig config = db.config();
    config.sqliteFile = db.folder() + QStringLiteral("/letter.db");
    const QByteArray content = QByteArray("Dear customer, this is not a database. ").repeated(200);
    {
        QFile file(config.sqliteFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    Database::configure(config);
    EXPECT_EQ(expectFailure([] { Database::connect(); }), DbException::UnrecognizedFormat);
    QFile file(config.sqliteFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
}

TEST(Database, DatabaseHeldExclusivelyByAnotherProgramIs3045)
{
    TestDatabase db(makeCars);
    {
        // Another program that holds the file exclusively.
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(db.file());
        ASSERT_TRUE(other.open());
        QSqlQuery query(other);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        ASSERT_TRUE(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ASSERT_TRUE(query.exec(QStringLiteral("UPDATE tblCar SET Miles = 1")));

        EXPECT_EQ(expectFailure([] { Database::connect(); }), DbException::DatabaseInUse);

        query.exec(QStringLiteral("ROLLBACK"));
        query.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    EXPECT_NO_THROW(Database::connect());
}

TEST(Recordset, ReadsRowsByNameWhateverTheCaseAndEngineTypes)
{
    TestDatabase db(makeCars);
    Recordset cars(Database::connect(), QStringLiteral("SELECT * FROM tblCar ORDER BY ID"));
    ASSERT_FALSE(cars.eof());
    EXPECT_EQ(cars.absolutePosition(), 0);
    EXPECT_EQ(cars.text(QStringLiteral("vehicle_identification_number")), QStringLiteral("VIN1"));
    EXPECT_DOUBLE_EQ(cars.toDouble(QStringLiteral("Surcharge Rate")), 1.5);
    EXPECT_EQ(cars.toDate(QStringLiteral("Bought")), QDate(2024, 3, 15));
    EXPECT_TRUE(cars.toBool(QStringLiteral("Sold")));
    cars.moveNext();
    EXPECT_TRUE(cars.isNull(QStringLiteral("Bought")));
    EXPECT_FALSE(cars.toBool(QStringLiteral("Sold")));
    cars.moveNext();
    EXPECT_TRUE(cars.eof());
    EXPECT_EQ(cars.absolutePosition(), -1);
    EXPECT_EQ(cars.recordCount(), 2);
    EXPECT_EQ(expectFailure([&] { cars.value(QStringLiteral("Miles")); }),
              DbException::NoCurrentRecord);
    cars.moveFirst();
    EXPECT_EQ(expectFailure([&] { cars.value(QStringLiteral("NoSuchField")); }),
              DbException::ItemNotFound);
}

TEST(Recordset, EmptySetIsBothEndsAtOnce)
{
    TestDatabase db(makeCars);
    const Recordset none(Database::connect(), QStringLiteral("SELECT * FROM tblCar WHERE ID = ?"),
                         {99});
    EXPECT_TRUE(none.eof());
    EXPECT_TRUE(none.bof());
    EXPECT_TRUE(none.isEmpty());
}

TEST(Recordset, EditsAddsAndDeletesRowsByTheirKey)
{
    TestDatabase db(makeCars);
    auto connection = Database::connect();
    {
        Recordset car(connection, QStringLiteral("SELECT * FROM tblCar WHERE ID = ?"), {2});
        car.edit();
        car.setValue(QStringLiteral("Miles"), 250);
        car.setValue(QStringLiteral("Bought"), QDate(2025, 1, 31));
        car.update();
        EXPECT_EQ(car.toInt(QStringLiteral("Miles")), 250);

        car.addNew();
        car.setValue(QStringLiteral("Vehicle_Identification_Number"), QStringLiteral("VIN3"));
        car.update();
        EXPECT_EQ(car.text(QStringLiteral("Vehicle_Identification_Number")),
                  QStringLiteral("VIN3"));
        EXPECT_EQ(car.lastInsertId().toInt(), 3);
    }
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT Miles FROM tblCar WHERE ID = 2")).toInt(),
              250);
    EXPECT_EQ(
        connection->scalar(QStringLiteral("SELECT Bought FROM tblCar WHERE ID = 2")).toString(),
        QStringLiteral("2025-01-31"));
    {
        Recordset car(connection, QStringLiteral("SELECT * FROM tblCar WHERE ID = ?"), {1});
        car.deleteCurrent();
    }
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM tblCar")).toInt(), 2);
}

TEST(Recordset, SetsOverSeveralTablesOrWithoutKeyCannotBeWritten)
{
    TestDatabase db(makeCars);
    Recordset joined(Database::connect(),
                     QStringLiteral("SELECT a.Miles FROM tblCar a JOIN tblCar b ON a.ID = b.ID"));
    EXPECT_EQ(expectFailure([&] { joined.edit(); }), DbException::NotUpdatable);
    Recordset noKey(Database::connect(), QStringLiteral("SELECT Miles FROM tblCar"));
    EXPECT_EQ(expectFailure([&] {
                  noKey.edit();
                  noKey.setValue(QStringLiteral("Miles"), 1);
                  noKey.update();
              }),
              DbException::ItemNotFound);
    Recordset browsing(Database::connect(), QStringLiteral("SELECT * FROM tblCar"));
    EXPECT_EQ(expectFailure([&] { browsing.setValue(QStringLiteral("Miles"), 1); }),
              DbException::UpdateWithoutEdit);
}

TEST(TransactionScope, CommitKeepsTheWorkAndEveryConnectionJoinsIt)
{
    TestDatabase db(makeCars);
    {
        TransactionScope transaction;
        auto joined = Database::connect();
        EXPECT_EQ(joined.get(), transaction.connection().get());
        joined->execute(QStringLiteral("UPDATE tblCar SET Miles = 7"));
        transaction.commit();
    }
    EXPECT_EQ(db.connect()->scalar(QStringLiteral("SELECT SUM(Miles) FROM tblCar")).toInt(), 14);
    EXPECT_EQ(TransactionScope::ambientConnection(), nullptr);
}

TEST(TransactionScope, ScopeWithoutCommitLeavesTheDatabaseAsItWas)
{
    TestDatabase db(makeCars);
    try {
        TransactionScope transaction;
        Database::connect()->execute(QStringLiteral("UPDATE tblCar SET Miles = 7"));
        Database::connect()->execute(QStringLiteral("INSERT INTO tblCar (ID) VALUES (1)"));
        transaction.commit();
    } catch (const DbException& failure) {
        EXPECT_EQ(failure.number(), DbException::DuplicateKey);
    }
    EXPECT_EQ(db.connect()->scalar(QStringLiteral("SELECT SUM(Miles) FROM tblCar")).toInt(), 300);
}

TEST(TransactionScope, FailedInnerStepRollsBackTheWholeOperation)
{
    TestDatabase db(makeCars);
    {
        TransactionScope outer;
        Database::connect()->execute(QStringLiteral("UPDATE tblCar SET Miles = 7"));
        {
            TransactionScope inner; // ends without commit: its step failed
            Database::connect()->execute(QStringLiteral("UPDATE tblCar SET Miles = 8"));
        }
        EXPECT_EQ(expectFailure([&] { outer.commit(); }), DbException::OtherEngineFailure);
    }
    EXPECT_EQ(db.connect()->scalar(QStringLiteral("SELECT SUM(Miles) FROM tblCar")).toInt(), 300);
}
