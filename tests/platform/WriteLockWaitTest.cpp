// A save that cannot get the write lock within the configured wait fails
// with the program's own message, the engine's text on a second line, and
// changes nothing; server connections carry the limits that free the locks
// of a workstation that stopped.
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void makeWriteLockTable(DbConnection& db)
{
    db.execute(QStringLiteral("CREATE TABLE tblWaited (ID INTEGER PRIMARY KEY)"));
}

} // namespace

TEST(WriteLockWait, SaveThatWaitedOutAnotherWriterSaysSoAndChangesNothing)
{
    TestDatabase db(makeWriteLockTable);
    DbConnection holder(db.config());
    holder.begin();
    DatabaseConfig impatient = db.config();
    impatient.busyTimeoutMs = 300;
    Database::configure(impatient);
    try {
        TransactionScope transaction;
        transaction.connection()->execute(QStringLiteral("INSERT INTO tblWaited (ID) VALUES (1)"));
        transaction.commit();
        ADD_FAILURE() << "saved while another writer held the lock";
    } catch (const DbException& failure) {
        EXPECT_EQ(failure.number(), DbException::RecordLocked);
        const QStringList lines = failure.message().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << failure.message().toStdString();
        EXPECT_EQ(lines.at(0), DbException::databaseBusyText());
        EXPECT_FALSE(lines.at(1).isEmpty());
    }
    holder.rollback();
    EXPECT_EQ(db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblWaited")).toInt(), 0);
    TransactionScope transaction;
    transaction.connection()->execute(QStringLiteral("INSERT INTO tblWaited (ID) VALUES (1)"));
    EXPECT_NO_THROW(transaction.commit());
}

TEST(WriteLockWait, ServerConnectionsCarryTheLimitsOfTheSettings)
{
    if (TestDatabase::engineUnderTest() != SqlEngine::Postgres)
        GTEST_SKIP() << "server settings";
    TestDatabase db(makeWriteLockTable);
    DatabaseConfig config = db.config();
    config.busyTimeoutMs = 10000;
    config.idleInTransactionTimeoutMs = 60000;
    DbConnection connection(config);
    EXPECT_EQ(connection.scalar(QStringLiteral("SHOW lock_timeout")).toString(),
              QStringLiteral("10s"));
    EXPECT_EQ(
        connection.scalar(QStringLiteral("SHOW idle_in_transaction_session_timeout")).toString(),
        QStringLiteral("1min"));
}

TEST(WriteLockWait, ServerEndsAnIdleWriteTransactionAndFreesTheLock)
{
    if (TestDatabase::engineUnderTest() != SqlEngine::Postgres)
        GTEST_SKIP() << "a server's own limit";
    TestDatabase db(makeWriteLockTable);
    DatabaseConfig stalled = db.config();
    stalled.idleInTransactionTimeoutMs = 300;
    DbConnection holder(stalled);
    const int holderPid = holder.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    holder.begin();
    holder.execute(QStringLiteral("INSERT INTO tblWaited (ID) VALUES (7)"));
    // Waits for the server to end the idle session, however long the
    // machine takes to get there (bounded only against a hang).
    auto watcher = db.connect();
    const auto holderSessionEnded = [&] {
        return watcher
                   ->scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"),
                            {holderPid})
                   .toInt() == 0;
    };
    ASSERT_TRUE(QTest::qWaitFor(holderSessionEnded, 120000));
    {
        TransactionScope transaction;
        transaction.connection()->execute(QStringLiteral("INSERT INTO tblWaited (ID) VALUES (1)"));
        EXPECT_NO_THROW(transaction.commit());
    }
    EXPECT_THROW(holder.commit(), DbException);
    EXPECT_EQ(db.connect()->scalar(QStringLiteral("SELECT SUM(ID) FROM tblWaited")).toInt(), 1);
}

// A server address that takes the connection but never answers: the attempt
// ends within the configured time with a failure to connect.
TEST(WriteLockWait, ServerThatNeverAnswersFailsWithinTheConnectTime)
{
    QTcpServer silent; // never accepts: the system queues the connection
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    DatabaseConfig config;
    config.engine = SqlEngine::Postgres;
    config.host = QStringLiteral("127.0.0.1");
    config.port = silent.serverPort();
    config.databaseName = QStringLiteral("dxm_silent");
    config.userName = QStringLiteral("dxm");
    config.connectTimeoutSeconds = 2;
    QElapsedTimer clock;
    clock.start();
    try {
        DbConnection connection(config);
        ADD_FAILURE() << "connected to a server that never answers";
    } catch (const DbException& failure) {
        EXPECT_EQ(failure.number(), DbException::CannotConnect) << failure.message().toStdString();
    }
    // The wait ends: a bound far above the two seconds asked for, which even
    // a machine ten times slower keeps.
    EXPECT_LT(clock.elapsed(), 30000);
}
