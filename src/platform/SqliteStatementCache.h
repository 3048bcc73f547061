#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// The statements one SQLite connection keeps prepared between runs. SQLite
// reads and plans a statement afresh at every preparation, and a deal's
// reads name views over a dozen tables: preparing them took most of a short
// operation's time on a connection kept open. A statement is taken out
// while it runs, so a read that runs the same text inside another's rows
// prepares a second one, and given back reset, so it holds no snapshot of
// the file between runs. Once the schema has changed (an upgrade, from any
// connection) every kept statement is let go: the engine would prepare it
// again by itself, but the rows of a read whose columns changed would come
// with the old number of columns.
class SqliteStatementCache {
public:
    // Statements a connection keeps at most; further ones are finished.
    static constexpr int Limit = 200;

    SqliteStatementCache() = default;
    ~SqliteStatementCache();
    SqliteStatementCache(const SqliteStatementCache&) = delete;
    SqliteStatementCache& operator=(const SqliteStatementCache&) = delete;

    // Whether a statement may be kept: reads and row changes only (a
    // statement that changes the schema or the transaction runs once).
    static bool keeps(const QString& text);

    // The prepared statement of this text, taken out of the cache, if kept
    // and the schema of the connection's database is still the one it was
    // prepared on.
    std::optional<QSqlQuery> take(const QString& text, sqlite3* engine);
    // A statement whose rows have been read, reset and kept for its next run.
    void giveBack(const QString& text, QSqlQuery query);
    // Finishes every statement kept (before the connection closes).
    void clear();

private:
    // The schema's change counter, or -1 when it cannot be read.
    int schemaVersion(sqlite3* engine);

    QHash<QString, QSqlQuery> m_prepared;
    sqlite3_stmt* m_versionStatement = nullptr;
    int m_schemaVersion = -1;
};
