#include "platform/Database.h"

#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/SqliteFileHolder.h"
#include "platform/TransactionScope.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QMutex>
#include <QSqlQuery>

namespace {

QMutex configMutex;
QAtomicInt connectionsOpen;
QAtomicInt connectionsOpened;
DatabaseConfig currentConfig;
bool configured = false;
// Guarded by configMutex.
SqliteFileHolder& fileHolder()
{
    static SqliteFileHolder holder;
    return holder;
}

void holdFileOf(const DatabaseConfig& config)
{
    if (config.engine == SqlEngine::Sqlite && !config.sqliteFile.isEmpty())
        fileHolder().hold(config.sqliteFile);
    else
        fileHolder().release();
}

QString integrityResult(DbConnection& connection)
{
    QSqlQuery query = connection.run(QStringLiteral("PRAGMA integrity_check"));
    return query.next() ? query.value(0).toString() : QString();
}

void repairSqlite(const DatabaseConfig& config)
{
    if (!QFileInfo::exists(config.sqliteFile))
        throw DbException(DbException::FileNotFound,
                          QStringLiteral("Could not find file '%1'.").arg(config.sqliteFile));
    DbConnection connection(config); // a file that is no database fails here
    if (integrityResult(connection) == QStringLiteral("ok"))
        return;
    // Damaged indexes are rebuilt from the table rows, which keeps every row
    // that can still be read; damaged tables are beyond this repair.
    connection.execute(QStringLiteral("REINDEX"));
    if (integrityResult(connection) != QStringLiteral("ok"))
        throw DbException(DbException::CorruptDatabase,
                          QStringLiteral("The database '%1' is damaged and cannot be repaired.")
                              .arg(config.sqliteFile));
}

// Hands the new connection to its caller alone; it is closed when the
// caller's last reference goes.
std::shared_ptr<DbConnection> handOut(std::unique_ptr<DbConnection> connection)
{
    connectionsOpen.ref();
    connectionsOpened.ref();
    return std::shared_ptr<DbConnection>(connection.release(), [](DbConnection* returned) {
        delete returned;
        connectionsOpen.deref();
    });
}

} // namespace

void Database::configure(const DatabaseConfig& config)
{
    const QMutexLocker lock(&configMutex);
    currentConfig = config;
    configured = true;
    holdFileOf(config);
}

const DatabaseConfig& Database::config()
{
    return currentConfig;
}

bool Database::isConfigured()
{
    return configured;
}

std::shared_ptr<DbConnection> Database::connect()
{
    if (auto ambient = TransactionScope::ambientConnection())
        return ambient;
    return connectNew();
}

std::shared_ptr<DbConnection> Database::connectNew()
{
    DatabaseConfig config;
    {
        const QMutexLocker lock(&configMutex);
        config = currentConfig;
    }
    std::unique_ptr<DbConnection> connection;
    try {
        connection = std::make_unique<DbConnection>(config);
    } catch (const DbException& failure) {
        if (failure.number() != DbException::DatabaseInUse)
            repair(config);
    }
    if (!connection)
        connection = std::make_unique<DbConnection>(config);
    // A file made or replaced after the configuration is held from now on.
    if (config.engine == SqlEngine::Sqlite) {
        const QMutexLocker lock(&configMutex);
        if (currentConfig.sqliteFile == config.sqliteFile)
            holdFileOf(config);
    }
    return handOut(std::move(connection));
}

int Database::connectionsInUse()
{
    return connectionsOpen.loadRelaxed();
}

int Database::connectionsHandedOut()
{
    return connectionsOpened.loadRelaxed();
}

void Database::repair(const DatabaseConfig& config)
{
    if (config.engine == SqlEngine::Sqlite)
        repairSqlite(config);
    // A database server mends its own files; the second attempt follows.
}
