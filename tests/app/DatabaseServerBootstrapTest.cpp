#include "app/DatabaseBootstrap.h"
#include "app/DatabaseSetting.h"
#include "platform/DataFolder.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const TestDatabase::Builder nothing = [](DbConnection&) {
};

int tableCount(const TestDatabase& db)
{
    auto connection = db.connect();
    return connection->scalar(connection->dialect().tableCountStatement()).toInt();
}

} // namespace

// An installation on a database server starts from an empty database.
TEST(DatabaseBootstrap, EmptyDatabaseGetsTheFullSchemaOnceAndIsThenUsedAsItIs)
{
    TestDatabase empty(nothing);
    ScriptedMessageBox boxes;
    ASSERT_EQ(tableCount(empty), 0);
    DatabaseBootstrap first;
    ASSERT_EQ(first.prepare(empty.config()), DatabaseBootstrap::Outcome::Ready)
        << first.message().toStdString();
    EXPECT_EQ(tableCount(empty), 82);
    EXPECT_EQ(
        empty.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblInitialValues")).toInt(),
        1);
    DatabaseBootstrap second;
    ASSERT_EQ(second.prepare(empty.config()), DatabaseBootstrap::Outcome::Ready);
    EXPECT_EQ(tableCount(empty), 82);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(DatabaseBootstrap, DatabaseOfAnotherProgramIsLeftAlone)
{
    TestDatabase other([](DbConnection& db) {
        db.execute(QStringLiteral(
            "CREATE TABLE ledger (id INTEGER PRIMARY KEY, amount DOUBLE PRECISION)"));
    });
    DatabaseBootstrap bootstrap;
    EXPECT_EQ(bootstrap.prepare(other.config()), DatabaseBootstrap::Outcome::Failed);
    EXPECT_TRUE(bootstrap.message().contains(QStringLiteral("belongs to another program")));
    EXPECT_EQ(tableCount(other), 1);
}

TEST(DatabaseBootstrap, UnreachableServerFailsWithoutShowingThePassword)
{
    QTemporaryDir nowhere;
    DatabaseConfig config;
    config.engine = SqlEngine::Postgres;
    config.host = nowhere.filePath(QStringLiteral("no-server-here"));
    config.databaseName = QStringLiteral("dealer");
    config.userName = QStringLiteral("clerk");
    config.password = QStringLiteral("s3cret-Pa55");
    const DatabaseConfig previous = Database::config();
    DatabaseBootstrap bootstrap;
    EXPECT_EQ(bootstrap.prepare(config), DatabaseBootstrap::Outcome::Failed);
    Database::configure(previous);
    const QStringList lines = bootstrap.message().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << bootstrap.message().toStdString();
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral("cannot be reached")));
    EXPECT_TRUE(lines.at(0).contains(config.displayName()));
    EXPECT_EQ(lines.at(1), lines.at(1).simplified()) << "the engine's text on one line";
    EXPECT_FALSE(bootstrap.message().contains(QStringLiteral("s3cret-Pa55")));
}

TEST(DatabaseSetting, CommandLineThenSettingsThenTheDataFolder)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("dxm.ini")), QSettings::IniFormat);
    const DataFolder folder(dir.path());
    DatabaseConfig config;
    QString reason;

    ASSERT_TRUE(
        DatabaseSetting::choose({QStringLiteral("dxm")}, folder, settings, &config, &reason));
    EXPECT_EQ(config.engine, SqlEngine::Sqlite);
    EXPECT_EQ(config.sqliteFile, folder.databaseFile());

    settings.setValue(QStringLiteral("Database/Url"),
                      QStringLiteral("postgresql://clerk@lot-server/dealer"));
    settings.setValue(QStringLiteral("Database/Password"), QStringLiteral("kept-in-settings"));
    ASSERT_TRUE(
        DatabaseSetting::choose({QStringLiteral("dxm")}, folder, settings, &config, &reason));
    EXPECT_EQ(config.engine, SqlEngine::Postgres);
    EXPECT_EQ(config.host, QStringLiteral("lot-server"));
    EXPECT_EQ(config.password, QStringLiteral("kept-in-settings"));

    ASSERT_TRUE(DatabaseSetting::choose({QStringLiteral("dxm"), QStringLiteral("--database"),
                                         QStringLiteral("postgresql://boss@main:5433/books")},
                                        folder, settings, &config, &reason));
    EXPECT_EQ(config.databaseName, QStringLiteral("books"));
    EXPECT_EQ(config.port, 5433);

    EXPECT_FALSE(DatabaseSetting::choose({QStringLiteral("dxm"), QStringLiteral("--database"),
                                          QStringLiteral("postgresql://boss:pw@main/books")},
                                         folder, settings, &config, &reason));
}

TEST(DatabaseBootstrap, WrongPasswordIsRefusedWithoutShowingIt)
{
    if (TestDatabase::engineUnderTest() != SqlEngine::Postgres)
        GTEST_SKIP() << "needs the test server's password sign-in";
    TestDatabase server(nothing);
    DatabaseConfig config = server.config();
    config.userName = QStringLiteral("dxm_signin"); // signs in with a password
    const DatabaseConfig previous = Database::config();

    config.password = QStringLiteral("Not-The-Right-One");
    DatabaseBootstrap refused;
    EXPECT_EQ(refused.prepare(config), DatabaseBootstrap::Outcome::Failed);
    EXPECT_TRUE(refused.message().contains(QStringLiteral("password authentication failed")))
        << refused.message().toStdString();
    EXPECT_FALSE(refused.message().contains(QStringLiteral("Not-The-Right-One")));

    config.password = QStringLiteral("signin-test-password");
    EXPECT_NO_THROW(DbConnection{config});
    Database::configure(previous);
}
