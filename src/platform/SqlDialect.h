#pragma once

#include "platform/SqlEngine.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class DbException;
class QSqlError;

// Everything that differs between the engines, in one place: how a write
// transaction starts, the few statement words that differ, how values are
// bound and how engine errors become the program's error numbers.
class SqlDialect {
public:
    explicit SqlDialect(SqlEngine engine) : m_engine(engine) {}

    SqlEngine engine() const { return m_engine; }
    QString qtDriverName() const;

    // Starts a transaction that will write. It takes the database's one
    // writer lock at once, so two workstations never both read the highest id
    // and then both insert the next one: SQLite's own write lock, and on a
    // server a lock of the program's own held until the transaction ends.
    QStringList beginTransaction() const;
    // A transaction that reads before it writes may begin without the
    // writer lock and take it later: BEGIN alone, then this statement (empty
    // on SQLite, whose write transactions take the lock as they begin).
    QString beginWithoutWriteLock() const;
    QString writeLockStatement() const;

    // Statements are written once for both engines. Text comparison that must
    // ignore case is written ILIKE; SQLite's LIKE already ignores case. A
    // match with a bound pattern form (LikePattern) becomes each engine's
    // own match of that form.
    QString prepare(const QString& statement) const;

    // Dates and times are stored by SQLite as ISO text that sorts correctly;
    // times are the workstation's clock time on either engine.
    QVariant toBindValue(const QVariant& value) const;

    // The engine's error as the program's. A write that waited out another
    // workstation's write lock says so in the program's words first, with
    // the engine's text as a second line.
    DbException toException(const QSqlError& error, const QString& statement) const;

    // Counts the tables of the database (not views, not the engine's own).
    QString tableCountStatement() const;
    // Counts the tables and views of the given name (one bound value).
    QString tableExistsStatement() const;

private:
    bool waitedOutWriteLock(const QString& nativeCode) const;

    SqlEngine m_engine;
};
