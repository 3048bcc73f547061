#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class DbConnection;
class QSqlQuery;
class ServerCursor;

// The rows of one statement with a current position, read as they are
// needed, and — when the statement reads one table whose key it selects —
// editable row by row: edit/addNew, setValue, update, deleteCurrent.
// Field names are matched without regard to case. The record set keeps its
// connection open for as long as it lives.
class Recordset {
public:
    // A read-only set is never edited; on a database server its rows are
    // then fetched a batch at a time, so a large search shows its first
    // rows at once. A forward set is read-only and read once from the first
    // row to the last: it keeps no row it has moved past (on SQLite the
    // current row is read where the engine holds it, never copied), so a
    // long list costs one row's values at a time. Moving back is refused;
    // moveLast still counts the rows, and moveFirst returns to a first row
    // not yet moved past.
    enum class Access { Editable, ReadOnly, ReadForward };

    Recordset(std::shared_ptr<DbConnection> connection, const QString& statement,
              const QVariantList& values = {}, Access access = Access::Editable);
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    const QString& statement() const { return m_statement; }
    DbConnection& connection() const { return *m_connection; }
    const std::shared_ptr<DbConnection>& sharedConnection() const { return m_connection; }

    bool eof() const;
    bool bof() const;
    bool isEmpty() const; // no rows at all
    void moveNext();
    void movePrevious();
    void moveFirst();
    void moveLast();
    // 0-based position of the current row, -1 when there is none.
    int absolutePosition() const;
    // Rows read so far (all of them after moveLast).
    int recordCount() const { return m_readCount; }

    QStringList fieldNames() const { return m_fieldNames; }
    bool hasField(const QString& name) const;

    QVariant value(const QString& name) const;
    // The position of a field, so a long read looks each name up once;
    // an unknown name fails as value() does.
    int fieldPosition(const QString& name) const { return fieldIndex(name); }
    // The same, case aside, but -1 when the set has no such field (a reader
    // of rows whose columns vary).
    int findFieldPosition(const QString& name) const;
    // The current row's value at a position fieldPosition gave.
    QVariant valueAt(int position) const;
    bool isNull(const QString& name) const;
    QString text(const QString& name) const;
    int toInt(const QString& name) const;
    qint64 toLong(const QString& name) const;
    double toDouble(const QString& name) const;
    bool toBool(const QString& name) const;
    QDate toDate(const QString& name) const;
    QDateTime toDateTime(const QString& name) const;

    void edit();
    void addNew();
    void setValue(const QString& name, const QVariant& value);
    void update();
    void cancelUpdate();
    void deleteCurrent();
    // Writes the value into one column of the current row in a single
    // statement, and only while the stored row meets the condition (SQL over
    // that row, with its own bound values). True when it was written; when
    // not, the column's stored value is read again.
    bool updateIf(const QString& name, const QVariant& value, const QString& condition,
                  const QVariantList& conditionValues);
    // Writes the edit begun with edit() like update(), but only while the
    // stored row meets the condition (SQL over that row, with its own bound
    // values), in the same statement. False, with the edit still pending and
    // the row's stored values read again, when the row no longer meets it.
    bool updateWhere(const QString& condition, const QVariantList& conditionValues);
    // The key of the last row added (the engine's, for tables that number
    // their own rows). After update() the added row is the current row.
    QVariant lastInsertId() const { return m_lastInsertId; }

    // The single table the statement reads, empty when it reads several.
    const QString& table() const { return m_table; }

    // Reads every remaining row now (the connection asks for it before it
    // runs another statement).
    void readAllRows() { fetchAll(); }

private:
    enum class Mode { Browse, Edit, AddNew };

    bool fetchOne();
    void finishReading();
    // Hands the engine's statement back to its connection for the next
    // read of the same text.
    void givePreparedBack();
    void fetchAll();
    // The values of the row the engine stands on.
    QVariantList engineRow() const;
    // A forward set's current row copied out of the engine, before the
    // engine moves on while the set still stands on it.
    void keepLiveRow();
    // A forward set lets go of the rows before the current one.
    void dropPassedRows();
    void refuseForward(const char* what) const;
    // The row at an absolute position among those the set keeps.
    QVariantList& keptRow(int position) { return m_rows[position - m_firstKept]; }
    const QVariantList& keptRow(int position) const { return m_rows.at(position - m_firstKept); }
    int fieldIndex(const QString& name) const;
    void requireCurrent() const;
    void requireUpdatable();
    QVariantList keyValues(QString* condition) const;
    bool updateRow(const QString& guard = QString(), const QVariantList& guardValues = {});
    // Reads the current row's stored values again; false when it is gone.
    bool readCurrentAgain(const QString& keyCondition, const QVariantList& keys);
    void insertRow();

    std::shared_ptr<DbConnection> m_connection;
    QString m_statement;
    QString m_table;
    Access m_access;
    std::unique_ptr<QSqlQuery> m_query;
    // The text m_query is kept prepared under by its connection, if any.
    QString m_preparedText;
    std::unique_ptr<ServerCursor> m_cursor;
    bool m_exhausted = false;

    QStringList m_fieldNames;
    QHash<QString, int> m_fieldIndex;
    // Positions of the names the code writes as literals, found by the
    // address of their text: a loader that reads many columns of many rows
    // then hashes no text per value (see fieldIndex). Open addressing,
    // made on the first literal asked for.
    struct LiteralSlot {
        const QChar* text = nullptr;
        qsizetype size = 0;
        int index = -1;
    };
    mutable std::vector<LiteralSlot> m_literalSlots;
    mutable qsizetype m_literalCount = 0;
    // The rows kept, from the absolute position m_firstKept on (always 0
    // but in a forward set). m_readCount rows were read from the engine.
    QList<QVariantList> m_rows;
    int m_firstKept = 0;
    int m_readCount = 0;
    int m_current = 0;
    // A forward set on SQLite whose current row, the last one read, is
    // still held by the engine and not in m_rows.
    bool m_live = false;

    Mode m_mode = Mode::Browse;
    QHash<int, QVariant> m_pending;
    QStringList m_key;
    QVariant m_lastInsertId;
};
