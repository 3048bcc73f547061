#include "platform/Recordset.h"

#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/OperationReads.h"
#include "platform/ServerCursor.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The table a statement reads when it reads exactly one: the name after the
// first FROM, provided no JOIN or second table follows.
QString singleTableOf(const QString& statement)
{
    static const QRegularExpression fromClause(
        QStringLiteral("\\bfrom\\s+([A-Za-z_][A-Za-z0-9_]*)\\s*([,]?)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression join(QStringLiteral("\\bjoin\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = fromClause.match(statement);
    if (!match.hasMatch() || !match.captured(2).isEmpty() || join.match(statement).hasMatch())
        return {};
    return match.captured(1);
}

QString quoted(const QString& name)
{
    // Plain names stay as written; others were created lower case in quotes.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (plain.match(name).hasMatch())
        return name;
    return QLatin1Char('"') + name.toLower() + QLatin1Char('"');
}

} // namespace

Recordset::Recordset(std::shared_ptr<DbConnection> connection, const QString& statement,
                     const QVariantList& values, Access access)
    : m_connection(std::move(connection)), m_statement(statement),
      m_table(singleTableOf(statement)), m_access(access)
{
    // Within an operation that keeps its reads, a read-only set is read
    // whole in one statement (or taken from what the operation read before).
    const bool kept = access == Access::ReadOnly && OperationReads::current() &&
                      OperationReads::cacheable(statement);
    if (kept) {
        m_rows = m_connection->readRows(statement, values, &m_fieldNames);
        m_readCount = int(m_rows.size());
        m_exhausted = true;
    } else if (access != Access::Editable &&
               m_connection->dialect().engine() == SqlEngine::Postgres &&
               !m_connection->holdsWriteLock()) {
        // Under the writer lock every other workstation's change waits for
        // this one: its reads are a prepared statement each (planned once
        // per session, one round trip), not a cursor planned anew and read
        // in three.
        m_cursor = std::make_unique<ServerCursor>(*m_connection, statement, values);
        m_fieldNames = m_cursor->fieldNames();
    } else {
        m_query = std::make_unique<QSqlQuery>(
            m_connection->runPrepared(statement, values, &m_preparedText));
        m_fieldNames = m_connection->fieldNames(*m_query);
    }
    // Names are found regardless of case (the last of two alike wins); the
    // names as the engine gives them lead to the same field, so the usual
    // exact lookup needs no lower-casing of every name asked for.
    for (int i = 0; i < m_fieldNames.size(); ++i)
        m_fieldIndex.insert(m_fieldNames.at(i).toLower(), i);
    for (const QString& name : std::as_const(m_fieldNames))
        m_fieldIndex.insert(name, m_fieldIndex.value(name.toLower()));
    if (kept)
        return;
    m_connection->addStreamingReader(this);
    fetchOne();
}

Recordset::~Recordset()
{
    m_connection->removeStreamingReader(this);
    givePreparedBack();
}

void Recordset::givePreparedBack()
{
    if (!m_query)
        return;
    m_connection->givePreparedBack(m_preparedText, std::move(*m_query));
    m_query.reset();
}

bool Recordset::fetchOne()
{
    if (m_exhausted)
        return false;
    // A forward set standing on the row the engine holds copies it before
    // the engine moves on (the rows are then read ahead of the current one).
    if (m_live && m_current < m_readCount)
        keepLiveRow();
    m_live = false;
    QVariantList row;
    bool fetched = false;
    try {
        fetched = m_cursor ? m_cursor->next(&row) : m_query->next();
        // SQLite reports a row that fails to compute as the end of the rows.
        if (!fetched && m_query && m_query->lastError().isValid())
            throw m_connection->failure(m_query->lastError(), m_statement);
    } catch (const DbException&) {
        finishReading();
        throw;
    }
    if (!fetched) {
        finishReading();
        return false;
    }
    ++m_readCount;
    if (m_query && m_access == Access::ReadForward && m_rows.isEmpty()) {
        // Nothing is read ahead: the new row stays where the engine holds it.
        m_live = true;
        m_firstKept = m_readCount;
        return true;
    }
    if (m_query)
        row = engineRow();
    if (m_rows.isEmpty())
        m_firstKept = m_readCount - 1;
    m_rows.append(std::move(row));
    return true;
}

QVariantList Recordset::engineRow() const
{
    QVariantList row;
    row.reserve(m_fieldNames.size());
    for (int i = 0; i < m_fieldNames.size(); ++i)
        row.append(m_query->value(i));
    return row;
}

void Recordset::keepLiveRow()
{
    m_rows.append(engineRow());
    m_firstKept = m_readCount - 1;
    m_live = false;
}

void Recordset::dropPassedRows()
{
    while (!m_rows.isEmpty() && m_firstKept < m_current) {
        m_rows.removeFirst();
        ++m_firstKept;
    }
}

void Recordset::refuseForward(const char* what) const
{
    throw DbException(DbException::NoCurrentRecord,
                      QStringLiteral("A forward record set cannot %1.").arg(QLatin1String(what)),
                      m_statement);
}

void Recordset::finishReading()
{
    m_exhausted = true;
    givePreparedBack();
    m_connection->removeStreamingReader(this);
}

void Recordset::fetchAll()
{
    while (fetchOne()) {
    }
}

bool Recordset::eof() const
{
    return m_current >= m_readCount && m_exhausted;
}

bool Recordset::bof() const
{
    return m_current < 0 || (m_readCount == 0 && m_exhausted);
}

bool Recordset::isEmpty() const
{
    return m_readCount == 0 && m_exhausted;
}

void Recordset::moveNext()
{
    if (eof())
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."));
    ++m_current;
    if (m_access == Access::ReadForward)
        dropPassedRows();
    if (m_current >= m_readCount)
        fetchOne();
    if (m_current > m_readCount)
        m_current = m_readCount;
}

void Recordset::movePrevious()
{
    if (m_access == Access::ReadForward)
        refuseForward("move back");
    if (m_current < 0)
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."));
    --m_current;
}

void Recordset::moveFirst()
{
    if (isEmpty())
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."));
    if (m_access == Access::ReadForward && m_current > 0 &&
        (m_live || m_firstKept > 0 || m_rows.isEmpty()))
        refuseForward("return to a row it has moved past");
    m_current = 0;
}

void Recordset::moveLast()
{
    fetchAll();
    if (m_readCount == 0)
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."));
    m_current = m_readCount - 1;
}

int Recordset::absolutePosition() const
{
    return (m_current >= 0 && m_current < m_readCount) ? m_current : -1;
}

bool Recordset::hasField(const QString& name) const
{
    return findFieldPosition(name) >= 0;
}

int Recordset::fieldIndex(const QString& name) const
{
    // A literal (QStringLiteral, u""_s) owns no allocated data: its text
    // sits in the program for as long as it runs, so its address and
    // length name it for the life of this set. Other strings may be freed
    // and their address reused; they are always looked up by their text.
    const bool literal = !name.data_ptr().isMutable() && !name.isEmpty();
    LiteralSlot* free = nullptr;
    if (literal) {
        if (m_literalSlots.empty()) {
            std::size_t capacity = 64;
            while (capacity < std::size_t(m_fieldNames.size()) * 4)
                capacity *= 2;
            m_literalSlots.resize(capacity);
        }
        const std::size_t mask = m_literalSlots.size() - 1;
        std::size_t slot =
            (quint64(reinterpret_cast<quintptr>(name.constData())) * 0x9E3779B97F4A7C15ULL) >> 32;
        for (;; slot = slot + 1) {
            LiteralSlot& probe = m_literalSlots[slot & mask];
            if (probe.text == nullptr) {
                free = &probe;
                break;
            }
            if (probe.text == name.constData() && probe.size == name.size())
                return probe.index;
        }
    }
    const int position = findFieldPosition(name);
    if (position < 0)
        throw DbException(DbException::ItemNotFound,
                          QStringLiteral("Item not found in this collection: %1").arg(name),
                          m_statement);
    // Kept at most three quarters full, so a probe always meets a free slot.
    if (free && (m_literalCount + 1) * 4 <= qsizetype(m_literalSlots.size()) * 3) {
        *free = LiteralSlot{name.constData(), name.size(), position};
        ++m_literalCount;
    }
    return position;
}

void Recordset::requireCurrent() const
{
    if (absolutePosition() < 0)
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."),
                          m_statement);
}

int Recordset::findFieldPosition(const QString& name) const
{
    auto found = m_fieldIndex.constFind(name);
    if (found == m_fieldIndex.constEnd())
        found = m_fieldIndex.constFind(name.toLower());
    return found == m_fieldIndex.constEnd() ? -1 : *found;
}

QVariant Recordset::value(const QString& name) const
{
    return valueAt(fieldIndex(name));
}

QVariant Recordset::valueAt(int index) const
{
    if (m_mode != Mode::Browse) {
        const auto pending = m_pending.constFind(index);
        if (pending != m_pending.constEnd())
            return *pending;
        if (m_mode == Mode::AddNew)
            return {};
    }
    requireCurrent();
    if (m_live && m_current == m_readCount - 1)
        return m_query->value(index);
    return keptRow(m_current).at(index);
}

bool Recordset::isNull(const QString& name) const
{
    return DbValue::isNull(value(name));
}

QString Recordset::text(const QString& name) const
{
    return DbValue::toText(value(name));
}

int Recordset::toInt(const QString& name) const
{
    return DbValue::toInt(value(name));
}

qint64 Recordset::toLong(const QString& name) const
{
    return DbValue::toLong(value(name));
}

double Recordset::toDouble(const QString& name) const
{
    return DbValue::toDouble(value(name));
}

bool Recordset::toBool(const QString& name) const
{
    return DbValue::toBool(value(name));
}

QDate Recordset::toDate(const QString& name) const
{
    return DbValue::toDate(value(name));
}

QDateTime Recordset::toDateTime(const QString& name) const
{
    return DbValue::toDateTime(value(name));
}

void Recordset::requireUpdatable()
{
    if (m_table.isEmpty() || m_access != Access::Editable)
        throw DbException(DbException::NotUpdatable,
                          QStringLiteral("Cannot update. Database or object is read-only."),
                          m_statement);
    if (m_key.isEmpty())
        m_key = m_connection->primaryKey(m_table);
    if (m_key.isEmpty())
        throw DbException(DbException::NotUpdatable,
                          QStringLiteral("Cannot update. The table %1 has no key.").arg(m_table),
                          m_statement);
}

void Recordset::edit()
{
    requireCurrent();
    requireUpdatable();
    m_mode = Mode::Edit;
    m_pending.clear();
}

void Recordset::addNew()
{
    requireUpdatable();
    m_mode = Mode::AddNew;
    m_pending.clear();
}

void Recordset::setValue(const QString& name, const QVariant& value)
{
    if (m_mode == Mode::Browse)
        throw DbException(DbException::UpdateWithoutEdit,
                          QStringLiteral("Update or CancelUpdate without AddNew or Edit."),
                          m_statement);
    m_pending.insert(fieldIndex(name), value);
}

void Recordset::cancelUpdate()
{
    m_mode = Mode::Browse;
    m_pending.clear();
}

QVariantList Recordset::keyValues(QString* condition) const
{
    QVariantList values;
    QStringList parts;
    for (const QString& column : m_key) {
        const int index = fieldIndex(column);
        parts.append(quoted(column) + QStringLiteral(" = ?"));
        values.append(keptRow(m_current).at(index));
    }
    *condition = parts.join(QStringLiteral(" AND "));
    return values;
}

void Recordset::update()
{
    switch (m_mode) {
    case Mode::Browse:
        throw DbException(DbException::UpdateWithoutEdit,
                          QStringLiteral("Update or CancelUpdate without AddNew or Edit."),
                          m_statement);
    case Mode::Edit:
        updateRow();
        break;
    case Mode::AddNew:
        insertRow();
        break;
    }
    m_mode = Mode::Browse;
    m_pending.clear();
}

bool Recordset::updateWhere(const QString& condition, const QVariantList& conditionValues)
{
    if (m_mode != Mode::Edit)
        throw DbException(DbException::UpdateWithoutEdit,
                          QStringLiteral("Update or CancelUpdate without AddNew or Edit."),
                          m_statement);
    if (!updateRow(condition, conditionValues))
        return false;
    m_mode = Mode::Browse;
    m_pending.clear();
    return true;
}

bool Recordset::readCurrentAgain(const QString& keyCondition, const QVariantList& keys)
{
    QStringList columns;
    for (const QString& name : std::as_const(m_fieldNames))
        columns.append(quoted(name));
    QSqlQuery stored =
        m_connection->run(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                              .arg(columns.join(QStringLiteral(", ")), m_table, keyCondition),
                          keys);
    if (!stored.next())
        return false;
    QVariantList& row = keptRow(m_current);
    for (int i = 0; i < row.size(); ++i)
        row[i] = stored.value(i);
    return true;
}

bool Recordset::updateRow(const QString& guard, const QVariantList& guardValues)
{
    if (m_pending.isEmpty())
        return true;
    QStringList assignments;
    QVariantList values;
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it) {
        assignments.append(quoted(m_fieldNames.at(it.key())) + QStringLiteral(" = ?"));
        values.append(it.value());
    }
    QString condition;
    const QVariantList keys = keyValues(&condition);
    values.append(keys);
    QString statement = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(m_table, assignments.join(QStringLiteral(", ")), condition);
    if (!guard.isEmpty()) {
        statement += QStringLiteral(" AND (%1)").arg(guard);
        values.append(guardValues);
    }
    if (m_connection->execute(statement, values) == 0) {
        // Refused by the guard while the row is still there: nothing was
        // written, and the row's stored values are read again.
        if (!guard.isEmpty() && readCurrentAgain(condition, keys))
            return false;
        // The row was deleted since it was read: nothing was saved.
        throw DbException(DbException::RecordDeleted, QStringLiteral("Record is deleted."),
                          m_statement);
    }
    QVariantList& row = keptRow(m_current);
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it)
        row[it.key()] = it.value();
    return true;
}

void Recordset::insertRow()
{
    QStringList columns;
    QStringList marks;
    QVariantList values;
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it) {
        columns.append(quoted(m_fieldNames.at(it.key())));
        marks.append(QStringLiteral("?"));
        values.append(it.value());
    }
    const bool keyGiven = m_key.size() == 1 && m_pending.contains(fieldIndex(m_key.first()));
    QString statement =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(m_table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    const bool returning =
        !keyGiven && m_key.size() == 1 && m_connection->dialect().engine() == SqlEngine::Postgres;
    if (returning)
        statement += QStringLiteral(" RETURNING ") + quoted(m_key.first());
    if (columns.isEmpty())
        statement = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_table);

    QSqlQuery query = m_connection->run(statement, values);
    if (keyGiven)
        m_lastInsertId = m_pending.value(fieldIndex(m_key.first()));
    else if (returning && query.next())
        m_lastInsertId = query.value(0);
    else
        m_lastInsertId = query.lastInsertId();

    // The new row joins the end of the set and becomes the current row, so
    // a save can go straight on to lock and fill it.
    fetchAll();
    QVariantList row(m_fieldNames.size());
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it)
        row[it.key()] = it.value();
    if (!keyGiven && m_key.size() == 1 && hasField(m_key.first()))
        row[fieldIndex(m_key.first())] = m_lastInsertId;
    m_rows.append(row);
    m_current = m_readCount++;
}

void Recordset::deleteCurrent()
{
    requireCurrent();
    requireUpdatable();
    QString condition;
    const QVariantList values = keyValues(&condition);
    m_connection->execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_table, condition),
                          values);
    // The deleted row stays in the set as a gap; reading it fails as it did.
    keptRow(m_current) = QVariantList(m_fieldNames.size());
}

bool Recordset::updateIf(const QString& name, const QVariant& value, const QString& condition,
                         const QVariantList& conditionValues)
{
    requireCurrent();
    requireUpdatable();
    const int index = fieldIndex(name);
    QString keyCondition;
    const QVariantList keys = keyValues(&keyCondition);
    QVariantList values{value};
    values.append(keys);
    values.append(conditionValues);
    const int written = m_connection->execute(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 AND (%4)")
            .arg(m_table, quoted(m_fieldNames.at(index)), keyCondition, condition),
        values);
    if (written > 0) {
        keptRow(m_current)[index] = value;
        return true;
    }
    keptRow(m_current)[index] =
        m_connection->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                 .arg(quoted(m_fieldNames.at(index)), m_table, keyCondition),
                             keys);
    return false;
}
