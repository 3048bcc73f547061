#include "platform/Database.h"

#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/TransactionScope.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSqlDatabase>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

void makeCounter(DbConnection& db)
{
    db.execute(QStringLiteral("CREATE TABLE tblCounter (ID INTEGER PRIMARY KEY, Hits INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO tblCounter (ID, Hits) VALUES (1, 0)"));
}

bool onServer()
{
    return TestDatabase::engineUnderTest() == SqlEngine::Postgres;
}

// The server session behind a connection; on SQLite the engine connection
// the program opened.
QString sessionOf(DbConnection& connection)
{
    if (!onServer())
        return connection.database().connectionName();
    return connection.scalar(QStringLiteral("SELECT pg_backend_pid()")).toString();
}

qint64 hits(const TestDatabase& db)
{
    return DbValue::toLong(
        db.connect()->scalar(QStringLiteral("SELECT Hits FROM tblCounter WHERE ID = 1")));
}

// Whether the connection sees the temporary table tblMine, which only the
// connection that made it can see. Asked without failing, so that a
// transaction it is asked in goes on.
bool hasOwnTable(DbConnection& connection)
{
    const QString question = onServer()
                                 ? QStringLiteral("SELECT COUNT(*) FROM pg_class "
                                                  "WHERE oid = to_regclass('tblmine')")
                                 : QStringLiteral("SELECT COUNT(*) FROM sqlite_temp_master "
                                                  "WHERE name = 'tblMine'");
    return DbValue::toLong(connection.scalar(question)) > 0;
}

// The session of a connection an operation had and gave back.
QString sessionGivenBack()
{
    return sessionOf(*Database::connectNew());
}

// Holds a connection until its thread ends, as an object of the program
// that lives as long as its thread can.
struct HeldToTheThreadsEnd {
    std::shared_ptr<DbConnection> connection;
};
thread_local HeldToTheThreadsEnd heldToTheThreadsEnd;

} // namespace

TEST(DatabaseConnections, NoConnectionGivenBackIsHandedOutAgain)
{
    TestDatabase db(makeCounter);
    {
        // A table of the connection's own, gone with the connection.
        auto connection = Database::connectNew();
        connection->execute(QStringLiteral("CREATE TEMPORARY TABLE tblMine (ID INTEGER)"));
        EXPECT_TRUE(hasOwnTable(*connection));
    }
    const int inUse = Database::connectionsInUse();
    const int handedOut = Database::connectionsHandedOut();
    EXPECT_FALSE(hasOwnTable(*Database::connect()));
    {
        TransactionScope tx;
        EXPECT_FALSE(hasOwnTable(*tx.connection()));
        EXPECT_EQ(Database::connectionsInUse(), inUse + 1);
        tx.connection()->execute(QStringLiteral("UPDATE tblCounter SET Hits = Hits + 1"));
        tx.commit();
    }
    EXPECT_EQ(Database::connectionsInUse(), inUse);
    EXPECT_EQ(Database::connectionsHandedOut(), handedOut + 2);
    EXPECT_EQ(hits(db), 1);
}

TEST(DatabaseConnections, ConnectionsOfOneOperationAreIndependentOutsideAUnitOfWork)
{
    TestDatabase db(makeCounter);
    const int before = Database::connectionsInUse();
    {
        const auto first = Database::connect();
        const auto second = Database::connect();
        EXPECT_NE(first.get(), second.get());
        EXPECT_FALSE(first->inTransaction());
        EXPECT_EQ(Database::connectionsInUse(), before + 2);
        first->execute(QStringLiteral("CREATE TEMPORARY TABLE tblMine (ID INTEGER)"));
        EXPECT_FALSE(hasOwnTable(*second));

        // Inside a unit of work every statement runs on its connection, and
        // a connection opened afterwards sees what it committed.
        {
            TransactionScope tx;
            EXPECT_NE(tx.connection().get(), first.get());
            EXPECT_EQ(Database::connect().get(), tx.connection().get());
            tx.connection()->execute(QStringLiteral("UPDATE tblCounter SET Hits = 20"));
            tx.commit();
        }
        EXPECT_EQ(Database::connect()->scalar(QStringLiteral("SELECT Hits FROM tblCounter")).toInt(),
                  20);
        EXPECT_EQ(Database::connectionsInUse(), before + 2);
    }
    EXPECT_EQ(Database::connectionsInUse(), before);
}

TEST(DatabaseConnections, ASessionLeftInATransactionIsClosedAndItsWorkUndone)
{
    TestDatabase db(makeCounter);
    QString left;
    {
        auto connection = Database::connectNew();
        connection->begin();
        connection->execute(QStringLiteral("UPDATE tblCounter SET Hits = 5"));
        left = sessionOf(*connection);
        // The owner lets go without ending the transaction.
    }
    auto next = Database::connectNew();
    EXPECT_NE(sessionOf(*next), left);
    EXPECT_EQ(hits(db), 0);
}

TEST(DatabaseConnections, ASessionTheServerEndedIsNotHandedOut)
{
    if (!onServer())
        GTEST_SKIP() << "a server's own rule";
    TestDatabase db(makeCounter);
    const QString ended = sessionGivenBack();
    {
        // Another workstation's administrator, or a server restart.
        DbConnection admin(db.config());
        admin.execute(QStringLiteral("SELECT pg_terminate_backend(?)"), {ended.toLongLong()});
        // Wait until the server has closed it.
        while (DbValue::toLong(admin.scalar(
                   QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"),
                   {ended.toLongLong()})) > 0) {
        }
    }
    auto next = Database::connectNew();
    EXPECT_NE(sessionOf(*next), ended);
    next->execute(QStringLiteral("UPDATE tblCounter SET Hits = Hits + 1"));
    EXPECT_EQ(hits(db), 1);
}

TEST(DatabaseConnections, AConnectionAfterAnotherConfigurationHasItsSettings)
{
    TestDatabase db(makeCounter);
    const QString earlier = sessionGivenBack();
    DatabaseConfig shorterWait = db.config();
    shorterWait.busyTimeoutMs = 1234;
    Database::configure(shorterWait);
    auto connection = Database::connectNew();
    EXPECT_NE(sessionOf(*connection), earlier);
    if (onServer())
        EXPECT_EQ(connection->scalar(QStringLiteral("SHOW lock_timeout")).toString(),
                  QStringLiteral("1234ms"));
    else
        EXPECT_EQ(connection->scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), 1234);
    Database::configure(db.config());
}

TEST(DatabaseConnections, TheNextFileConnectionSeesWhatOthersSavedMeanwhile)
{
    if (onServer())
        GTEST_SKIP() << "a file's own rule";
    TestDatabase db(makeCounter);
    const QString earlier = sessionGivenBack();
    {
        // Another workstation's save, on a connection of its own.
        DbConnection other(db.config());
        other.execute(QStringLiteral("UPDATE tblCounter SET Hits = 7"));
    }
    auto next = Database::connectNew();
    EXPECT_NE(sessionOf(*next), earlier);
    EXPECT_EQ(DbValue::toLong(next->scalar(QStringLiteral("SELECT Hits FROM tblCounter"))), 7);
}

TEST(DatabaseConnections, AFileReplacedUnderItsNameIsOpenedAfresh)
{
    if (onServer())
        GTEST_SKIP() << "a file's own rule";
    TestDatabase other(makeCounter);
    {
        DbConnection replacement(other.config());
        replacement.execute(QStringLiteral("UPDATE tblCounter SET Hits = 42"));
    }
    TestDatabase db(makeCounter); // the program's database from here on
    const QString earlier = sessionGivenBack();
    // A restore puts another file where the database was.
    ASSERT_TRUE(QFile::remove(db.file()));
    QFile::remove(db.file() + QStringLiteral("-wal"));
    QFile::remove(db.file() + QStringLiteral("-shm"));
    ASSERT_TRUE(QFile::copy(other.file(), db.file()));
    auto next = Database::connectNew();
    EXPECT_NE(sessionOf(*next), earlier);
    EXPECT_EQ(DbValue::toLong(next->scalar(QStringLiteral("SELECT Hits FROM tblCounter"))), 42);
}

TEST(DatabaseConnections, AConnectionHeldToItsThreadsEndIsClosedWithIt)
{
    TestDatabase db(makeCounter);
    QString connectionName;
    // Joined only once the thread has run its thread-local destructors.
    std::thread thread([&connectionName] {
        // Made before the thread opens anything, so destroyed after it.
        heldToTheThreadsEnd.connection.reset();
        // One connection given back at once, one held until the thread ends.
        Database::connectNew().reset();
        heldToTheThreadsEnd.connection = Database::connectNew();
        connectionName = heldToTheThreadsEnd.connection->database().connectionName();
    });
    thread.join();
    ASSERT_FALSE(connectionName.isEmpty());
    EXPECT_FALSE(QSqlDatabase::connectionNames().contains(connectionName))
        << "the connection is closed with the thread that held it";
    auto next = Database::connectNew();
    next->execute(QStringLiteral("UPDATE tblCounter SET Hits = Hits + 1"));
    EXPECT_EQ(hits(db), 1);
}
