#include "support/TestDatabase.h"

#include "db/SchemaBuilder.h"
#include "platform/Database.h"
#include "platform/DatabaseUrl.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/FixtureConnections.h"
#include "support/TestDatabaseDrops.h"
#include "support/TestDatabasePool.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <stdexcept>

namespace {

void buildFullSchema(DbConnection& connection)
{
    QSqlDatabase db = connection.database();
    connection.begin();
    SchemaBuilder::create(db, connection.dialect().engine());
    connection.commit();
}

// Building the full schema takes a while, so each test program builds it
// once and copies it for every test.
QString sqliteTemplate()
{
    static QTemporaryDir folder;
    static const QString file = [] {
        const QString path = folder.filePath(QStringLiteral("template.db"));
        QFile blank(path);
        blank.open(QIODevice::WriteOnly);
        blank.close();
        DatabaseConfig config;
        config.sqliteFile = path;
        config.durable = false;
        {
            DbConnection connection(config);
            buildFullSchema(connection);
        }
        return path;
    }();
    return file;
}

DatabaseConfig serverConfig()
{
    DatabaseConfig config;
    QString reason;
    if (!DatabaseUrl::parse(qEnvironmentVariable("DXM_TEST_PG_URL"), &config, &reason))
        throw std::runtime_error("DXM_TEST_ENGINE=postgres needs DXM_TEST_PG_URL: " +
                                 reason.toStdString());
    return config;
}

// Runs a statement on the server's maintenance database (CREATE and DROP
// DATABASE cannot run inside the test database itself).
void onServer(const QString& statement)
{
    DbConnection admin(serverConfig());
    admin.execute(statement);
}

std::atomic<int> serial{0};
std::atomic<int> fullSchemaDatabases{0};

QString nextDatabaseName()
{
    return QStringLiteral("dxm_t%1_%2").arg(QCoreApplication::applicationPid()).arg(++serial);
}

QString postgresTemplate()
{
    static const QString name = [] {
        const QString templateName =
            QStringLiteral("dxm_tpl_%1").arg(QCoreApplication::applicationPid());
        onServer(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(templateName));
        onServer(QStringLiteral("CREATE DATABASE %1").arg(templateName));
        DatabaseConfig config = serverConfig();
        config.databaseName = templateName;
        {
            DbConnection connection(config);
            buildFullSchema(connection);
        }
        return templateName;
    }();
    return name;
}

// Used test databases are dropped by a thread of their own: a drop waits for
// the sessions the test left on its database to end.
std::unique_ptr<TestDatabaseDrops>& postgresDrops()
{
    static std::unique_ptr<TestDatabaseDrops> drops;
    return drops;
}

TestDatabaseDrops& drops()
{
    auto& drops = postgresDrops();
    if (!drops)
        drops = std::make_unique<TestDatabaseDrops>(serverConfig());
    return *drops;
}

// Copies of the full-schema template, made ahead of the tests (a copy and
// a drop each cost a good part of a second on a busy server).
std::unique_ptr<TestDatabasePool>& postgresPool()
{
    static std::unique_ptr<TestDatabasePool> pool;
    return pool;
}

TestDatabasePool& fullSchemaPool()
{
    auto& pool = postgresPool();
    if (!pool)
        pool = std::make_unique<TestDatabasePool>(serverConfig(), postgresTemplate(),
                                                  nextDatabaseName, drops());
    return *pool;
}

} // namespace

SqlEngine TestDatabase::engineUnderTest()
{
    return qEnvironmentVariable("DXM_TEST_ENGINE") == QStringLiteral("postgres")
               ? SqlEngine::Postgres
               : SqlEngine::Sqlite;
}

bool TestDatabase::fullSchemaInUse()
{
    return fullSchemaDatabases.load() > 0;
}

TestDatabase::TestDatabase() : m_previous(Database::config()), m_fullSchema(true)
{
    ++fullSchemaDatabases;
    if (engineUnderTest() == SqlEngine::Postgres)
        createPostgres(true);
    else
        createSqlite(true);
    Database::configure(m_config);
    FixtureConnections::closeAll();
}

TestDatabase::TestDatabase(const Builder& builder) : m_previous(Database::config())
{
    if (engineUnderTest() == SqlEngine::Postgres)
        createPostgres(false);
    else
        createSqlite(false);
    Database::configure(m_config);
    FixtureConnections::closeAll();
    if (builder) {
        // Not kept for the test: it starts with no connection open.
        DbConnection connection(m_config);
        builder(connection);
    }
}

TestDatabase::~TestDatabase()
{
    if (m_fullSchema)
        --fullSchemaDatabases;
    Database::configure(m_previous);
    FixtureConnections::closeAll();
    if (m_config.engine == SqlEngine::Postgres)
        drops().drop(m_config.databaseName);
}

void TestDatabase::createSqlite(bool fullSchema)
{
    m_config.engine = SqlEngine::Sqlite;
    m_config.sqliteFile = m_dir.filePath(QStringLiteral("serverdb.db"));
    // Long enough for the concurrency tests' writers to wait for each other
    // on a busy machine.
    m_config.busyTimeoutMs = 5000;
    m_config.durable = false; // a throwaway database need not wait for the disk
    if (fullSchema) {
        // Copied by hand: QFile::copy waits for the disk.
        QFile source(sqliteTemplate());
        QFile target(m_config.sqliteFile);
        source.open(QIODevice::ReadOnly);
        target.open(QIODevice::WriteOnly);
        target.write(source.readAll());
    } else {
        QFile file(m_config.sqliteFile);
        file.open(QIODevice::WriteOnly); // an empty file is an empty SQLite database
    }
    DbConnection connection(m_config);
    connection.execute(QStringLiteral("PRAGMA journal_mode = WAL"));
}

void TestDatabase::createPostgres(bool fullSchema)
{
    m_config = serverConfig();
    if (fullSchema) {
        m_config.databaseName = fullSchemaPool().take();
        return;
    }
    m_config.databaseName = nextDatabaseName();
    onServer(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_config.databaseName));
    onServer(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(m_config.databaseName));
}

void TestDatabase::finishAll()
{
    auto& pool = postgresPool();
    const bool templateMade = pool != nullptr;
    pool.reset();            // what no test took goes to the drops
    postgresDrops().reset(); // drops what is still to drop
    if (!templateMade)
        return;
    try {
        onServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(postgresTemplate()));
    } catch (const DbException& failure) {
        qWarning("template database not dropped: %s", qPrintable(failure.message()));
    }
}

// A fixture statement takes up a connection an earlier one of its thread
// gave back idle (FixtureConnections); the program's own operations open
// their own. A connection still held, or given back inside a transaction, is
// never shared.
std::shared_ptr<DbConnection> TestDatabase::connect() const
{
    if (auto kept = FixtureConnections::take(m_config))
        return kept;
    return FixtureConnections::lend(std::make_unique<DbConnection>(m_config));
}
