#include "app/DatabaseBootstrap.h"

#include "db/SchemaBuilder.h"
#include "db/UpgradeAborted.h"
#include "db/fuvModVersion.h"
#include "platform/DataFolder.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

#include <QFile>
#include <QSqlDatabase>
#include <stdexcept>

namespace {

void createFullSchema(DbConnection& connection)
{
    QSqlDatabase db = connection.database();
    SchemaBuilder::create(db, connection.dialect().engine());
}

} // namespace

DatabaseBootstrap::DatabaseBootstrap(SchemaCreator createSchema)
    : m_createSchema(createSchema ? std::move(createSchema) : SchemaCreator(&createFullSchema))
{}

DatabaseBootstrap::Outcome DatabaseBootstrap::prepare(const DataFolder& folder)
{
    QString reason;
    if (!folder.ensureExists(&reason)) {
        m_message = reason;
        return Outcome::Failed;
    }
    DataFolder::setCurrent(folder.path());
    DatabaseConfig config;
    config.engine = SqlEngine::Sqlite;
    config.sqliteFile = folder.databaseFile();
    return prepare(config);
}

DatabaseBootstrap::Outcome DatabaseBootstrap::prepare(const DataFolder& folder,
                                                      const DatabaseConfig& config)
{
    QString reason;
    if (!folder.ensureExists(&reason)) {
        m_message = reason;
        return Outcome::Failed;
    }
    DataFolder::setCurrent(folder.path());
    return prepare(config);
}

DatabaseBootstrap::Outcome DatabaseBootstrap::prepare(const DatabaseConfig& config)
{
    try {
        if (config.engine == SqlEngine::Sqlite && !QFile::exists(config.sqliteFile))
            createSqliteDatabase(config.sqliteFile);
        Database::configure(config);
        if (!adoptDatabase(config))
            return Outcome::Failed;
        fuvModVersion::runUpgrades();
        return Outcome::Ready;
    } catch (const UpgradeAborted&) {
        return Outcome::Aborted;
    } catch (const DbException& failure) {
        m_message = failure.description();
    } catch (const std::runtime_error& failure) {
        m_message = QString::fromUtf8(failure.what());
    }
    return Outcome::Failed;
}

// A database server hands out an empty database for a new installation; it
// gets the full schema. A database holding tables of some other program is
// left alone.
bool DatabaseBootstrap::adoptDatabase(const DatabaseConfig& config)
{
    TransactionScope transaction;
    DbConnection& connection = *transaction.connection();
    if (connection.hasTable(QStringLiteral("tblInitialValues")))
        return true;
    if (connection.scalar(connection.dialect().tableCountStatement()).toInt() > 0) {
        m_message = QStringLiteral("The database '%1' belongs to another program.")
                        .arg(config.displayName());
        return false;
    }
    m_createSchema(connection);
    transaction.commit();
    return true;
}

// The new database is built in a file of its own and put in place only when
// complete, so a failed creation leaves no half-made database behind.
void DatabaseBootstrap::createSqliteDatabase(const QString& file)
{
    const QString building = file + QStringLiteral(".new");
    QFile::remove(building);
    {
        QFile blank(building);
        if (!blank.open(QIODevice::WriteOnly))
            throw DbException(DbException::NoPermission,
                              QStringLiteral("The database '%1' cannot be created: %2")
                                  .arg(file, blank.errorString()));
    }
    try {
        DatabaseConfig config;
        config.sqliteFile = building;
        DbConnection connection(config);
        connection.execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        connection.begin();
        m_createSchema(connection);
        connection.commit();
    } catch (...) {
        QFile::remove(building);
        throw;
    }
    if (!QFile::rename(building, file)) {
        QFile::remove(building);
        throw DbException(DbException::NoPermission,
                          QStringLiteral("The database '%1' cannot be created.").arg(file));
    }
}
