#include "platform/IdleConnections.h"

#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/TransactionScope.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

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

// The server session behind a connection.
qint64 sessionOf(DbConnection& connection)
{
    return DbValue::toLong(connection.scalar(QStringLiteral("SELECT pg_backend_pid()")));
}

qint64 hits(const TestDatabase& db)
{
    return DbValue::toLong(
        db.connect()->scalar(QStringLiteral("SELECT Hits FROM tblCounter WHERE ID = 1")));
}

// The session of a connection an operation had and gave back.
qint64 sessionGivenBack()
{
    return sessionOf(*Database::connectNew());
}

} // namespace

TEST(IdleConnections, TheNextOperationTakesUpASessionGivenBackIdle)
{
    TestDatabase db(makeCounter);
    if (!onServer()) {
        // A file connection is closed as soon as it is given back.
        EXPECT_FALSE(Database::connectNew()->idleAndAlive());
        GTEST_SKIP() << "only server connections are kept";
    }
    qint64 first = 0;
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
    if (!onServer())
        GTEST_SKIP() << "only server connections are kept";
    TestDatabase db(makeCounter);
    qint64 left = 0;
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
    const qint64 ended = sessionGivenBack();
    {
        // Another workstation's administrator, or a server restart.
        DbConnection admin(db.config());
        admin.execute(QStringLiteral("SELECT pg_terminate_backend(?)"), {ended});
        // Wait until the server has closed it.
        while (DbValue::toLong(admin.scalar(
                   QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"),
                   {ended})) > 0) {
        }
    }
    auto next = Database::connectNew();
    EXPECT_NE(sessionOf(*next), ended);
    next->execute(QStringLiteral("UPDATE tblCounter SET Hits = Hits + 1"));
    EXPECT_EQ(hits(db), 1);
}

TEST(IdleConnections, AnotherConfigurationClosesWhatWasKept)
{
    if (!onServer())
        GTEST_SKIP() << "only server connections are kept";
    TestDatabase db(makeCounter);
    const qint64 kept = sessionGivenBack();
    DatabaseConfig shorterWait = db.config();
    shorterWait.busyTimeoutMs = 1234;
    Database::configure(shorterWait);
    auto connection = Database::connectNew();
    EXPECT_NE(sessionOf(*connection), kept);
    EXPECT_EQ(connection->scalar(QStringLiteral("SHOW lock_timeout")).toString(),
              QStringLiteral("1234ms"));
    Database::configure(db.config());
}
