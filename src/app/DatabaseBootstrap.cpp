#include "app/DatabaseBootstrap.h"

#include "app/NewDatabaseSeed.h"
#include "app/StartupMessage.h"
#include "db/SchemaBuilder.h"
#include "db/UpgradeAborted.h"
#include "db/fuvModVersion.h"
#include "platform/DataFolder.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <stdexcept>

// Only here, where the program makes a database of its own, does the seed
// run: a database that exists already keeps its rows as they are.
void DatabaseBootstrap::createNewDatabase(DbConnection& connection)
{
    QSqlDatabase db = connection.database();
    SchemaBuilder::create(db, connection.dialect().engine());
    NewDatabaseSeed::apply(connection);
}

DatabaseBootstrap::DatabaseBootstrap(SchemaCreator createSchema)
    : m_createSchema(createSchema ? std::move(createSchema)
                                  : SchemaCreator(&DatabaseBootstrap::createNewDatabase))
{}

DatabaseBootstrap::Outcome DatabaseBootstrap::prepare(const DataFolder& folder)
{
    DatabaseConfig config;
    config.engine = SqlEngine::Sqlite;
    config.sqliteFile = folder.databaseFile();
    return prepareInFolder(folder, config);
}

DatabaseBootstrap::Outcome DatabaseBootstrap::prepare(const DataFolder& folder,
                                                      const DatabaseConfig& config)
{
    return prepareInFolder(folder, config);
}

// The folder itself is needed for an SQLite file; the folders for letters,
// documents, receipts and contracts are made only once the database has
// opened, so a start that fails leaves nothing behind but the folder.
DatabaseBootstrap::Outcome DatabaseBootstrap::prepareInFolder(const DataFolder& folder,
                                                              const DatabaseConfig& config)
{
    QString reason;
    if (config.engine == SqlEngine::Sqlite && !folder.ensureRootExists(&reason)) {
        m_message = reason;
        return Outcome::Failed;
    }
    DataFolder::setCurrent(folder.path());
    const Outcome outcome = prepare(config);
    if (outcome == Outcome::Ready && !folder.ensureExists(&reason)) {
        m_message = reason;
        return Outcome::Failed;
    }
    return outcome;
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
        m_message = StartupMessage::describe(config, failure);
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

// The new database is built in a file of its own, under a name no other
// workstation starting at the same moment uses, and put in place only when
// complete and checked. It is built with a rollback journal, so the commit
// writes everything into the file itself and reports a full disk: a
// write-ahead log could keep the schema behind in a log file whose
// checkpoint fails silently at close. A failed creation leaves no file
// behind; a workstation that loses the race opens the winner's database.
void DatabaseBootstrap::createSqliteDatabase(const QString& file)
{
    const QString building =
        QStringLiteral("%1.new-%2-%3")
            .arg(file, QString::number(QCoreApplication::applicationPid()),
                 QString::number(QRandomGenerator::system()->generate64(), 16));
    const auto removeBuilding = [&building] {
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(building + QString::fromLatin1(suffix));
    };
    {
        // It will hold the employees' password hashes: readable by its
        // owner only from its first moment (SQLite gives its journals the
        // same permissions).
        QFile blank(building);
        if (!blank.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw DbException(DbException::NoPermission,
                              QStringLiteral("The database '%1' cannot be created: %2")
                                  .arg(file, blank.errorString()));
    }
    try {
        DatabaseConfig config;
        config.sqliteFile = building;
        DbConnection connection(config);
        connection.execute(QStringLiteral("PRAGMA journal_mode = DELETE"));
        connection.begin();
        m_createSchema(connection);
        connection.commit();
        const QString check = connection.scalar(QStringLiteral("PRAGMA quick_check")).toString();
        if (check != QStringLiteral("ok"))
            throw DbException(DbException::CorruptDatabase,
                              QStringLiteral("The new database failed its check: %1").arg(check));
        // Every later connection works with a write-ahead log; the switch
        // itself is one small write whose result is checked.
        const QString mode =
            connection.scalar(QStringLiteral("PRAGMA journal_mode = WAL")).toString();
        if (mode.compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0)
            throw DbException(DbException::OtherEngineFailure,
                              QStringLiteral("database or disk is full"));
    } catch (...) {
        removeBuilding();
        throw;
    }
    if (QFile::rename(building, file)) {
        removeBuilding();
        return;
    }
    removeBuilding();
    // Another workstation put its new database in place first: that one is used.
    if (!QFile::exists(file))
        throw DbException(DbException::NoPermission,
                          QStringLiteral("The database '%1' cannot be created.").arg(file));
}
