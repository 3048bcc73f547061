#include "platform/IdleConnections.h"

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

// The session of a connection an operation had and gave back.
QString sessionGivenBack()
{
    return sessionOf(*Database::connectNew());
}

// Holds a connection until its thread ends, as an object of the program
// that outlives the thread's kept connections can.
struct HeldToTheThreadsEnd {
    std::shared_ptr<DbConnection> connection;
};
thread_local HeldToTheThreadsEnd heldToTheThreadsEnd;

} // namespace

TEST(IdleConnections, TheNextOperationTakesUpASessionGivenBackIdle)
{
    TestDatabase db(makeCounter);
    QString first;
    {
        auto connection = Database::connectNew();
        EXPECT_TRUE(connection->idleAndAlive());
        first = sessionOf(*connection);
    }
    const int inUse = Database::connectionsInUse();
    const int handedOut = Database::connectionsHandedOut();
    {
        TransactionScope tx;
        EXPECT_EQ(sessionOf(*tx.connection()), first);
        EXPECT_FALSE(tx.connection()->idleAndAlive()) << "inside a transaction";
        EXPECT_EQ(Database::connectionsInUse(), inUse + 1);
        tx.connection()->execute(QStringLiteral("UPDATE tblCounter SET Hits = Hits + 1"));
        tx.commit();
    }
    EXPECT_EQ(Database::connectionsInUse(), inUse);
    EXPECT_EQ(Database::connectionsHandedOut(), handedOut + 1);
    EXPECT_EQ(hits(db), 1);
}

TEST(IdleConnections, ASessionLeftInATransactionIsClosedAndItsWorkUndone)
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

TEST(IdleConnections, ASessionTheServerEndedIsNotHandedOut)
{
    if (!onServer())
        GTEST_SKIP() << "only server connections are kept";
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

TEST(IdleConnections, AnotherConfigurationClosesWhatWasKept)
{
    TestDatabase db(makeCounter);
    const QString kept = sessionGivenBack();
    DatabaseConfig shorterWait = db.config();
    shorterWait.busyTimeoutMs = 1234;
    Database::configure(shorterWait);
    auto connection = Database::connectNew();
    EXPECT_NE(sessionOf(*connection), kept);
    if (onServer())
        EXPECT_EQ(connection->scalar(QStringLiteral("SHOW lock_timeout")).toString(),
                  QStringLiteral("1234ms"));
    else
        EXPECT_EQ(connection->scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), 1234);
    Database::configure(db.config());
}

TEST(IdleConnections, AKeptFileConnectionSeesWhatOthersSavedMeanwhile)
{
    if (onServer())
        GTEST_SKIP() << "a file's own rule";
    TestDatabase db(makeCounter);
    const QString kept = sessionGivenBack();
    {
        // Another workstation's save, on a connection of its own.
        DbConnection other(db.config());
        other.execute(QStringLiteral("UPDATE tblCounter SET Hits = 7"));
    }
    auto next = Database::connectNew();
    EXPECT_EQ(sessionOf(*next), kept);
    EXPECT_EQ(DbValue::toLong(next->scalar(QStringLiteral("SELECT Hits FROM tblCounter"))), 7);
}

TEST(IdleConnections, AFileReplacedUnderItsNameIsOpenedAfresh)
{
    if (onServer())
        GTEST_SKIP() << "a file's own rule";
    TestDatabase other(makeCounter);
    {
        DbConnection replacement(other.config());
        replacement.execute(QStringLiteral("UPDATE tblCounter SET Hits = 42"));
    }
    TestDatabase db(makeCounter); // the program's database from here on
    const QString kept = sessionGivenBack();
    // A restore puts another file where the database was.
    ASSERT_TRUE(QFile::remove(db.file()));
    QFile::remove(db.file() + QStringLiteral("-wal"));
    QFile::remove(db.file() + QStringLiteral("-shm"));
    ASSERT_TRUE(QFile::copy(other.file(), db.file()));
    auto next = Database::connectNew();
    EXPECT_NE(sessionOf(*next), kept);
    EXPECT_EQ(DbValue::toLong(next->scalar(QStringLiteral("SELECT Hits FROM tblCounter"))), 42);
}

TEST(IdleConnections, AConnectionGivenBackAfterItsThreadLetGoOfWhatItKeptIsClosed)
{
    TestDatabase db(makeCounter);
    QString connectionName;
    // Joined only once the thread has run its thread-local destructors.
    std::thread thread([&connectionName] {
        // Made before the thread keeps anything, so destroyed after it.
        heldToTheThreadsEnd.connection.reset();
        // The thread keeps a connection, then hands it out again to the
        // holder, which gives it back only as the thread ends.
        Database::connectNew().reset();
        heldToTheThreadsEnd.connection = Database::connectNew();
        connectionName = heldToTheThreadsEnd.connection->database().connectionName();
    });
    thread.join();
    ASSERT_FALSE(connectionName.isEmpty());
    EXPECT_FALSE(QSqlDatabase::connectionNames().contains(connectionName))
        << "the connection is closed, not kept for a thread that has ended";
    auto next = Database::connectNew();
    next->execute(QStringLiteral("UPDATE tblCounter SET Hits = Hits + 1"));
    EXPECT_EQ(hits(db), 1);
}
