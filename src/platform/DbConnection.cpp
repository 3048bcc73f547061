#include "platform/DbConnection.h"

#include "platform/DbException.h"
#include "platform/OperationReads.h"
#include "platform/PostgresDriver.h"
#include "platform/Recordset.h"
#include "platform/SqlitePatternMatch.h"
#include "platform/SqliteVfs.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <sqlite3.h>

namespace {

std::atomic<DbConnection::StatementObserver> statementObserver{nullptr};

void observe(const QString& statement)
{
    if (const auto observer = statementObserver.load(std::memory_order_relaxed))
        observer(statement);
}
QAtomicInt connectionSerial;

// Primary keys do not change while the program runs; asking the engine for
// them on every edit would cost a catalogue query each time.
QMutex keyCacheMutex;
QHash<QString, QStringList>& keyCache()
{
    static QHash<QString, QStringList> cache;
    return cache;
}

// Sent with the sign-in, so they cost no statement of their own. Notices
// such as "does not exist, skipping" are not for the user; dates come in ISO
// form. A write waits for another workstation's write lock as long as
// SQLite's busy wait, then fails with the program's message; a transaction
// whose workstation stopped talking is ended by the server so its locks are
// freed; keep-alives notice a vanished workstation in well under a minute.
QList<PostgresDriver::Setting> serverSettings(const DatabaseConfig& config)
{
    return {
        // Cursors plan for their first rows (ServerCursor).
        {"options", QStringLiteral("-c client_min_messages=warning -c DateStyle=ISO "
                                   "-c cursor_tuple_fraction=0.01 "
                                   "-c lock_timeout=%1 -c idle_in_transaction_session_timeout=%2")
                        .arg(config.busyTimeoutMs)
                        .arg(config.idleInTransactionTimeoutMs)
                        .toLatin1()},
        {"connect_timeout", QByteArray::number(qMax(2, config.connectTimeoutSeconds))},
        {"keepalives", "1"},
        {"keepalives_idle", "10"},
        {"keepalives_interval", "5"},
        {"keepalives_count", "3"}};
}

} // namespace

DbConnection::DbConnection(const DatabaseConfig& config)
    : m_config(config), m_dialect(config.engine),
      m_name(QStringLiteral("dxm-%1").arg(connectionSerial.fetchAndAddRelaxed(1)))
{
    {
        // The server's driver is the program's own: Qt's would send five
        // set-up statements with every new connection and a statement with
        // values in three round trips.
        QSqlDatabase db =
            config.engine == SqlEngine::Postgres
                ? QSqlDatabase::addDatabase(new PostgresDriver(serverSettings(config)), m_name)
                : QSqlDatabase::addDatabase(m_dialect.qtDriverName(), m_name);
        Q_UNUSED(db);
    }
    try {
        if (config.engine == SqlEngine::Sqlite)
            openSqlite();
        else
            openPostgres();
        probe();
    } catch (...) {
        // The constructor did not finish, so the destructor will not run:
        // release the registration here and let the caller see the failure.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
        throw;
    }
}

DbConnection::~DbConnection()
{
    if (m_inTransaction)
        rollback();
    m_sqliteStatements.clear();
    {
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase DbConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

void DbConnection::openSqlite()
{
    const QFileInfo file(m_config.sqliteFile);
    if (!file.exists())
        throw DbException(DbException::FileNotFound,
                          QStringLiteral("Could not find file '%1'.").arg(m_config.sqliteFile));
    SqliteVfs::install();
    QSqlDatabase db = database();
    db.setDatabaseName(m_config.sqliteFile);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_config.busyTimeoutMs));
    if (!db.open())
        throw m_dialect.toException(db.lastError(), QString());
    m_file = FileIdentity::of(m_config.sqliteFile);
    // SQLite would otherwise read a quoted name it does not know as a text
    // value, so a statement naming a missing column would quietly succeed.
    if (sqlite3* engine = sqliteHandle()) {
        sqlite3_db_config(engine, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(engine, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        SqlitePatternMatch::install(engine);
    }
}

void DbConnection::openPostgres()
{
    QSqlDatabase db = database();
    db.setHostName(m_config.host);
    db.setPort(m_config.port);
    db.setDatabaseName(m_config.databaseName);
    db.setUserName(m_config.userName);
    db.setPassword(m_config.password);
    if (!db.open()) {
        DbException failure = m_dialect.toException(db.lastError(), QString());
        // The driver's text names the server and user, never the password,
        // but a text that somehow echoes it must not reach a message box.
        QString text = failure.description();
        if (!m_config.password.isEmpty())
            text.replace(m_config.password, QStringLiteral("*****"));
        if (failure.number() == DbException::OtherEngineFailure)
            throw DbException(DbException::CannotConnect, text);
        throw DbException(failure.number(), text);
    }
}

// Reading the catalogue tells at once whether the file is a database at all,
// whether another program holds it exclusively, and sets per-connection
// durability: every committed save must survive a power cut.
void DbConnection::probe()
{
    QSqlQuery query(database());
    if (m_config.engine == SqlEngine::Sqlite) {
        if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            const DbException failure = m_dialect.toException(query.lastError(), QString());
            if (failure.number() == DbException::RecordLocked)
                throw DbException(DbException::DatabaseInUse,
                                  QStringLiteral("The database '%1' is in use by another program.")
                                      .arg(m_config.sqliteFile));
            throw failure;
        }
        query.exec(m_config.durable ? QStringLiteral("PRAGMA synchronous = FULL")
                                    : QStringLiteral("PRAGMA synchronous = OFF"));
        // A connection per operation starts with an empty page cache; read
        // through a memory map, its pages come straight from the system's
        // cache instead of being copied in one by one (a search that scans
        // the stock ran several times slower than on a connection kept open).
        query.exec(QStringLiteral("PRAGMA mmap_size = 268435456"));
    }
    // A server connection that opened has answered already.
}

void DbConnection::addStreamingReader(Recordset* reader)
{
    if (!m_streamingReaders.contains(reader))
        m_streamingReaders.append(reader);
}

void DbConnection::removeStreamingReader(Recordset* reader)
{
    m_streamingReaders.removeAll(reader);
}

void DbConnection::drainStreamingReaders()
{
    while (!m_streamingReaders.isEmpty())
        m_streamingReaders.takeLast()->readAllRows();
}

QSqlQuery DbConnection::run(const QString& statement, const QVariantList& values, bool forwardOnly)
{
    drainStreamingReaders();
    QSqlQuery query(database());
    // A server's driver would otherwise leave the rows of a statement without
    // values on the wire, where any other statement of the connection drops
    // them unread; it receives them whole instead (large searches read a
    // batch at a time through a cursor).
    query.setForwardOnly(forwardOnly && m_dialect.engine() == SqlEngine::Sqlite);
    const QString text = m_dialect.prepare(statement);
    // A statement without values runs as it is: servers cannot prepare
    // statements such as CREATE DATABASE or BEGIN.
    if (values.isEmpty()) {
        if (!query.exec(text))
            throw failure(query.lastError(), statement);
        ran(statement);
        return query;
    }
    if (!query.prepare(text))
        throw failure(query.lastError(), statement);
    for (const QVariant& value : values)
        query.addBindValue(m_dialect.toBindValue(value));
    if (!query.exec())
        throw failure(query.lastError(), statement);
    ran(statement);
    return query;
}

QSqlQuery DbConnection::runPrepared(const QString& statement, const QVariantList& values,
                                    QString* keptText)
{
    keptText->clear();
    const QString text = m_dialect.prepare(statement);
    if (m_dialect.engine() != SqlEngine::Sqlite || !SqliteStatementCache::keeps(text))
        return run(statement, values);
    drainStreamingReaders();
    std::optional<QSqlQuery> kept = m_sqliteStatements.take(text, sqliteHandle());
    QSqlQuery query = kept ? std::move(*kept) : QSqlQuery(database());
    if (!kept) {
        query.setForwardOnly(true);
        if (!query.prepare(text))
            throw failure(query.lastError(), statement);
    }
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, m_dialect.toBindValue(values.at(i)));
    if (!query.exec())
        throw failure(query.lastError(), statement);
    ran(statement);
    *keptText = text;
    return query;
}

void DbConnection::givePreparedBack(const QString& keptText, QSqlQuery query)
{
    if (!keptText.isEmpty())
        m_sqliteStatements.giveBack(keptText, std::move(query));
}

void DbConnection::ran(const QString& statement)
{
    observe(statement);
    OperationReads::ran(statement);
}

QList<QVariantList> DbConnection::readRows(const QString& statement, const QVariantList& values,
                                           QStringList* names)
{
    OperationReads* reads =
        OperationReads::cacheable(statement) ? OperationReads::current() : nullptr;
    if (reads)
        if (const OperationReads::Rows* kept = reads->find(m_config.key(), statement, values)) {
            if (names)
                *names = kept->fieldNames;
            return kept->rows;
        }
    QString keptText;
    QSqlQuery query = runPrepared(statement, values, &keptText);
    QList<QVariantList> rows = rowsOf(query, statement);
    if (names || reads) {
        const QStringList read = fieldNames(query);
        if (names)
            *names = read;
        if (reads)
            reads->keep(m_config.key(), statement, values, {read, rows});
    }
    givePreparedBack(keptText, std::move(query));
    return rows;
}

QList<QVariantList> DbConnection::rowsOf(QSqlQuery& query, const QString& statement)
{
    const int columns = query.record().count();
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(query.value(i));
        rows.append(row);
    }
    if (query.lastError().isValid())
        throw failure(query.lastError(), statement);
    return rows;
}

QStringList DbConnection::fieldNames(const QSqlQuery& query) const
{
    QStringList names;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        names.append(record.fieldName(i));
    return names;
}

QString DbConnection::statementProblem(const QString& statement) const
{
    const QString text = m_dialect.prepare(statement);
    if (m_dialect.engine() == SqlEngine::Postgres) {
        const QSqlError error = postgresDriver()->check(text);
        return error.isValid() ? error.text() : QString();
    }
    QSqlQuery query(database());
    return query.prepare(text) ? QString() : query.lastError().text();
}

DbException DbConnection::failure(const QSqlError& error, const QString& statement)
{
    OperationReads::failed();
    if (m_inTransaction && m_dialect.engine() == SqlEngine::Postgres)
        m_transactionAbandoned = true;
    return m_dialect.toException(error, statement);
}

void DbConnection::setStatementObserver(StatementObserver observer)
{
    statementObserver.store(observer, std::memory_order_relaxed);
}

int DbConnection::execute(const QString& statement, const QVariantList& values)
{
    QString keptText;
    QSqlQuery query = runPrepared(statement, values, &keptText);
    const int changed = query.numRowsAffected();
    givePreparedBack(keptText, std::move(query));
    return changed;
}

QVariant DbConnection::scalar(const QString& statement, const QVariantList& values)
{
    if (OperationReads::cacheable(statement) && OperationReads::current()) {
        const QList<QVariantList> rows = readRows(statement, values);
        return rows.isEmpty() || rows.first().isEmpty() ? QVariant() : rows.first().first();
    }
    QString keptText;
    QSqlQuery query = runPrepared(statement, values, &keptText);
    QVariant value;
    if (query.next())
        value = query.value(0);
    givePreparedBack(keptText, std::move(query));
    return value;
}

QStringList DbConnection::primaryKey(const QString& table)
{
    const QString cacheKey = m_config.key() + QLatin1Char('|') + table.toLower();
    {
        const QMutexLocker lock(&keyCacheMutex);
        const auto found = keyCache().constFind(cacheKey);
        if (found != keyCache().constEnd())
            return *found;
    }
    const QString engineName = m_config.engine == SqlEngine::Postgres ? table.toLower() : table;
    const QSqlIndex index = database().primaryIndex(engineName);
    QStringList columns;
    for (int i = 0; i < index.count(); ++i)
        columns.append(index.fieldName(i));
    if (!columns.isEmpty()) {
        const QMutexLocker lock(&keyCacheMutex);
        keyCache().insert(cacheKey, columns);
    }
    return columns;
}

sqlite3* DbConnection::sqliteHandle() const
{
    const QVariant handle = database().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

PostgresDriver* DbConnection::postgresDriver() const
{
    if (m_dialect.engine() != SqlEngine::Postgres)
        return nullptr;
    return static_cast<PostgresDriver*>(database().driver());
}

bool DbConnection::hasTable(const QString& table)
{
    // Asked of the catalogue rather than by reading the table: on a server a
    // failed statement would spoil the transaction it runs in.
    return scalar(m_dialect.tableExistsStatement(), {table}).toInt() > 0;
}

void DbConnection::begin(bool writeLockNow)
{
    // A transaction begun and then refused its lock is rolled back too.
    m_inTransaction = true;
    m_writeLocked = false;
    try {
        if (PostgresDriver* server = postgresDriver())
            server->beginWithNextStatement(); // no round trip of its own
        else
            execute(m_dialect.beginWithoutWriteLock());
        m_writeLocked = m_dialect.writeLockStatement().isEmpty();
        if (m_writeLocked)
            OperationReads::forgetAll(); // the engine took the lock with BEGIN
        if (writeLockNow)
            takeWriteLock();
    } catch (const DbException&) {
        rollback();
        throw;
    }
}

void DbConnection::takeWriteLock()
{
    if (!m_inTransaction || m_writeLocked)
        return;
    execute(m_dialect.writeLockStatement());
    m_writeLocked = true;
    // What was read before the lock may have been changed by another
    // workstation meanwhile.
    OperationReads::forgetAll();
}

void DbConnection::commit()
{
    if (m_transactionAbandoned) {
        rollback();
        throw DbException(DbException::OtherEngineFailure,
                          QStringLiteral("The changes were not saved because a step of the "
                                         "operation failed."));
    }
    // A transaction that ran nothing was never begun on the server.
    if (PostgresDriver* server = postgresDriver(); server && server->beginPending()) {
        server->forgetBegin();
        m_inTransaction = false;
        m_writeLocked = false;
        return;
    }
    try {
        execute(QStringLiteral("COMMIT"));
        m_inTransaction = false;
    } catch (const DbException&) {
        rollback();
        throw;
    }
}

void DbConnection::rollback()
{
    OperationReads::forgetAll();
    m_inTransaction = false;
    m_writeLocked = false;
    m_transactionAbandoned = false;
    if (PostgresDriver* server = postgresDriver(); server && server->beginPending()) {
        server->forgetBegin();
        return;
    }
    QSqlQuery query(database());
    query.exec(QStringLiteral("ROLLBACK"));
}

void DbConnection::setSavepoint(const QString& name)
{
    execute(QStringLiteral("SAVEPOINT ") + name);
}

void DbConnection::rollbackToSavepoint(const QString& name)
{
    OperationReads::forgetAll();
    execute(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
    m_transactionAbandoned = false;
}

void DbConnection::releaseSavepoint(const QString& name)
{
    execute(QStringLiteral("RELEASE SAVEPOINT ") + name);
}

bool DbConnection::idleAndAlive() const
{
    if (m_inTransaction || !m_streamingReaders.isEmpty())
        return false;
    if (const PostgresDriver* server = postgresDriver())
        return server->idleAndAlive();
    return sqliteIdleOnSameFile();
}

// A statement left stepping would hold a read snapshot, and the next
// operation would not see what others saved since; a file deleted or
// replaced under its name is not the program's database any more.
bool DbConnection::sqliteIdleOnSameFile() const
{
    sqlite3* engine = sqliteHandle();
    if (!engine || !sqlite3_get_autocommit(engine))
        return false;
    for (sqlite3_stmt* statement = sqlite3_next_stmt(engine, nullptr); statement;
         statement = sqlite3_next_stmt(engine, statement)) {
        if (sqlite3_stmt_busy(statement))
            return false;
    }
    return m_file && FileIdentity::of(m_config.sqliteFile) == m_file;
}
