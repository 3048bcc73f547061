#pragma once

#include "platform/DatabaseConfig.h"
#include "platform/FileIdentity.h"
#include "platform/SqlDialect.h"
#include "platform/SqliteStatementCache.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

struct sqlite3;
class DbException;
class PostgresDriver;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;
class Recordset;

// One open connection to the program's database, owned by whoever asked for
// it. Every operation gets its own connection (or joins the one of the
// transaction it runs in, see TransactionScope); when its last owner lets
// go, it is closed: no connection is kept for another operation, nor
// handed to one.
class DbConnection {
public:
    // Opens the database; throws DbException when it cannot.
    explicit DbConnection(const DatabaseConfig& config);
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    const SqlDialect& dialect() const { return m_dialect; }
    const DatabaseConfig& config() const { return m_config; }
    QSqlDatabase database() const;

    // Runs a statement with bound values; returns the rows it changed.
    int execute(const QString& statement, const QVariantList& values = {});
    // The first column of the first row, or a null value when there is none.
    QVariant scalar(const QString& statement, const QVariantList& values = {});
    // Every row of a read, read at once; within OperationReads a read asked
    // again is answered from memory.
    // The names of the columns go to fieldNames when asked for.
    QList<QVariantList> readRows(const QString& statement, const QVariantList& values = {},
                                 QStringList* fieldNames = nullptr);
    // Every row of a query that ran on this connection, each as its columns'
    // values. A row the engine fails to compute is an error (SQLite would
    // otherwise report it as the end of the rows).
    QList<QVariantList> rowsOf(QSqlQuery& query, const QString& statement);
    // Prepares and runs a statement; the query is positioned before its first row.
    QSqlQuery run(const QString& statement, const QVariantList& values = {},
                  bool forwardOnly = true);

    // Runs a statement as run() does. On SQLite a read or a change of rows
    // comes from the statements this connection keeps prepared, and its text
    // goes to keptText (else it is emptied): the query is handed back with
    // givePreparedBack once its rows are read.
    QSqlQuery runPrepared(const QString& statement, const QVariantList& values, QString* keptText);
    // Resets the query and keeps it for the next run of its text; a query
    // with no kept text is simply let go.
    void givePreparedBack(const QString& keptText, QSqlQuery query);

    // The column names of a statement's result.
    QStringList fieldNames(const QSqlQuery& query) const;

    // Empty when the engine accepts the statement (values as ?), else the
    // engine's error. Nothing runs.
    QString statementProblem(const QString& statement) const;

    // Columns of the table's primary key, as the engine reports them.
    QStringList primaryKey(const QString& table);
    // Whether the table or view exists.
    bool hasTable(const QString& table);

    // Transaction state, driven by TransactionScope. A transaction begun
    // without the writer lock takes it with takeWriteLock() before its
    // first write (nothing to do when it holds it already).
    void begin(bool writeLockNow = true);
    void takeWriteLock();
    void commit();
    void rollback();
    bool inTransaction() const { return m_inTransaction; }
    // A named mark inside the running transaction. Taking the work back to
    // it undoes what ran since and lets the transaction go on, also on a
    // server that had given it up at a statement that failed after the mark.
    void setSavepoint(const QString& name);
    void rollbackToSavepoint(const QString& name);
    void releaseSavepoint(const QString& name);
    // Whether the unit of work running holds the database's writer lock.
    bool holdsWriteLock() const { return m_inTransaction && m_writeLocked; }

    // The engine's error for a statement that failed on this connection. A
    // server abandons a transaction at its first failed statement and then
    // answers its COMMIT with a rollback, not an error; the connection keeps
    // that in mind so commit() can say the work was not saved.
    DbException failure(const QSqlError& error, const QString& statement);
    // Whether the server gave the running transaction up at a failed
    // statement (never on SQLite, which carries on after one).
    bool transactionAbandoned() const { return m_transactionAbandoned; }

    // Whether an operation could take this connection up as it is: outside
    // any transaction, with no rows left to read, and still on the database
    // it opened (a server that has not closed it, a file that is still the
    // one under its name).
    bool idleAndAlive() const;

    // Called with the text of every statement that ran successfully (the
    // tests collect them to check that each also prepares on the other engine).
    using StatementObserver = void (*)(const QString& statement);
    static void setStatementObserver(StatementObserver observer);

    // A record set that reads its rows as they are asked for. Before the
    // connection runs another statement the record set reads the rest of its
    // rows: a server connection answers one statement at a time, and an
    // unfinished SQLite read would keep an old snapshot that cannot write.
    void addStreamingReader(Recordset* reader);
    void removeStreamingReader(Recordset* reader);

private:
    void openSqlite();
    void openPostgres();
    void probe();
    bool sqliteIdleOnSameFile() const;
    void ran(const QString& statement);
    void drainStreamingReaders();
    // The engine's own handle; null on a server.
    sqlite3* sqliteHandle() const;
    // The server's driver; null on SQLite.
    PostgresDriver* postgresDriver() const;

    DatabaseConfig m_config;
    SqlDialect m_dialect;
    QString m_name;
    bool m_inTransaction = false;
    bool m_transactionAbandoned = false;
    bool m_writeLocked = false;
    QList<Recordset*> m_streamingReaders;
    SqliteStatementCache m_sqliteStatements;
    // The SQLite file as it was opened.
    std::optional<FileIdentity> m_file;
};
