#pragma once

#include "platform/PostgresStatementCache.h"

#include <QByteArray>
#include <QList>
#include <QSqlDriver>
#include <QString>
#include <utility>

struct pg_conn;
struct pg_result;

// The program's own way to a PostgreSQL server, straight over libpq. Every
// statement is one round trip: with values it goes out once with the values
// bound beside it (never pasted into the text), without values as it is.
// The sign-in sends the session's settings along, so a new connection runs
// no statement of its own before the operation's first.
class PostgresDriver : public QSqlDriver {
public:
    using Setting = std::pair<QByteArray, QByteArray>;
    // Settings are libpq connection keywords with their values, sent with
    // the sign-in besides the server, database, user and password.
    explicit PostgresDriver(QList<Setting> settings);
    ~PostgresDriver() override;
    PostgresDriver(const PostgresDriver&) = delete;
    PostgresDriver& operator=(const PostgresDriver&) = delete;

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString& db, const QString& user, const QString& password, const QString& host,
              int port, const QString& options) override;
    void close() override;
    QSqlResult* createResult() const override;

    // The names of the tables and/or views of the database's schema.
    QStringList tables(QSql::TableType type) const override;
    // The key columns of a table, from the server's catalogue.
    QSqlIndex primaryIndex(const QString& tableName) const override;
    // The columns of a table or view, read from an empty result of it.
    QSqlRecord record(const QString& tableName) const override;

    pg_conn* connection() const { return m_connection; }

    // A transaction's BEGIN travels with the next statement, in the same
    // round trip, instead of on its own.
    void beginWithNextStatement() { m_beginPending = true; }
    // Whether BEGIN still waits for a statement; cancelled by forgetBegin()
    // when the transaction ends with nothing run in it.
    bool beginPending() const { return m_beginPending; }
    void forgetBegin() { m_beginPending = false; }
    // For a result about to send its statement: whether BEGIN goes with it.
    bool takeBegin() const { return std::exchange(m_beginPending, false); }
    // The server's error for a failed statement (its code as the native
    // one), or the connection's error when no result came back.
    QSqlError errorOf(const pg_result* result) const;
    // Whether the server accepts the statement, values as placeholders;
    // the server's error when it does not.
    QSqlError check(const QString& statement) const;
    // Whether the session is open, outside any transaction, and has had
    // nothing from the server since its last answer: an idle session is
    // told nothing, so anything waiting is the server closing it. Asks
    // the server nothing.
    bool idleAndAlive() const;

    // The statements this session keeps prepared (PostgresStatementCache).
    PostgresStatementCache& statements() const { return m_statements; }
    // Before a statement runs: whether the session's prepared statements
    // may be used. When any connection of this program has changed the
    // shape of a table since they were prepared, the server is first told
    // to drop them all (a statement prepared before would fail); false
    // when it could not be told, to be tried again before the next one.
    bool statementsUsable() const;
    // Called after a statement ran: one that may change a table's shape
    // makes every session of this program drop its prepared statements.
    static void ran(const QByteArray& statement);

private:
    // The first column of every row the catalogue question gives for the table.
    QStringList namesOf(const QString& statement, const QString& tableName) const;

    QList<Setting> m_settings;
    pg_conn* m_connection = nullptr;
    mutable bool m_beginPending = false;
    mutable PostgresStatementCache m_statements;
    mutable quint64 m_statementsSchema = 0;
};
