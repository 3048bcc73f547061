#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <optional>

// The statements one SQLite connection keeps prepared between runs. SQLite
// reads and plans a statement afresh at every preparation, and a deal's
// reads name views over a dozen tables: preparing them took most of a short
// operation's time on a connection kept open. A statement is taken out
// while it runs, so a read that runs the same text inside another's rows
// prepares a second one, and given back reset, so it holds no snapshot of
// the file between runs.
class SqliteStatementCache {
public:
    // Statements a connection keeps at most; further ones are finished.
    static constexpr int Limit = 200;

    // Whether a statement may be kept: reads and row changes only (a
    // statement that changes the schema or the transaction runs once).
    static bool keeps(const QString& text);

    // The prepared statement of this text, taken out of the cache, if kept.
    std::optional<QSqlQuery> take(const QString& text);
    // A statement whose rows have been read, reset and kept for its next run.
    void giveBack(const QString& text, QSqlQuery query);
    // Finishes every kept statement (before its connection closes).
    void clear() { m_prepared.clear(); }

private:
    QHash<QString, QSqlQuery> m_prepared;
};
