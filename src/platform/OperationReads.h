#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// What one business operation has read, kept for the rest of it: while it
// lives, a read statement asked again with the same values on this thread
// (a read-only record set, DbConnection::scalar or DbConnection::readRows)
// is answered from memory instead of the database. A posting that asks for
// the note's rows, the deal's tax rates or the posting accounts from a
// dozen routines then reads each once.
//
// The operation's own writes keep it true: a statement that writes a table
// forgets every read of that table (a view counts as the tables it reads);
// a statement the engine refused, a rollback, a statement whose target is
// not plain (schema changes) forget everything. Taking the writers' lock
// forgets everything too, since another workstation may have written before
// it. Scopes opened inside one join it.
class OperationReads {
public:
    // For each view (lower case), the tables it reads (lower case), views
    // within it already expanded.
    using ViewTables = QHash<QString, QSet<QString>>;

    explicit OperationReads(std::shared_ptr<const ViewTables> viewTables);
    ~OperationReads();
    OperationReads(const OperationReads&) = delete;
    OperationReads& operator=(const OperationReads&) = delete;

    struct Rows {
        QStringList fieldNames;
        QList<QVariantList> rows;
    };

    // The reads of the operation running on this thread, if any.
    static OperationReads* current();

    // Whether the statement may be answered from memory: a plain SELECT that
    // changes nothing and means the same each time it runs.
    static bool cacheable(const QString& statement);

    // The rows kept for the statement and values read from the database
    // (DatabaseConfig::key), or nullptr.
    const Rows* find(const QString& database, const QString& statement, const QVariantList& values);
    void keep(const QString& database, const QString& statement, const QVariantList& values,
              Rows rows);

    // Told of every statement that ran on this thread (and of one that
    // failed), so the writes forget what they change.
    static void ran(const QString& statement);
    static void failed();
    // Forgets every read (rollback, the writers' lock taken).
    static void forgetAll();

    // The tables a statement may read: every name in it, and the tables of
    // each view it names.
    static QSet<QString> tablesRead(const QString& statement, const ViewTables* views);

    // Statements answered from memory so far (tests and benchmarks).
    int answered() const { return m_answered; }

private:
    void written(const QString& table);
    QSet<QString> tablesOf(const QString& statement) const;

    struct Entry {
        Rows rows;
        QSet<QString> tables;
    };

    std::shared_ptr<const ViewTables> m_viewTables;
    QHash<QString, Entry> m_entries;
    OperationReads* m_outer = nullptr;
    int m_answered = 0;
};
