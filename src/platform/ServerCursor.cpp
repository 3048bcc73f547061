#include "platform/ServerCursor.h"

#include "platform/DbConnection.h"
#include "platform/DbException.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

constexpr int BatchRows = 100;

QAtomicInt cursorSerial;

// A search is mostly looked at page by page, so cursors plan for their
// first rows; that setting goes with the connection's sign-in
// (DbConnection), not with every cursor. A list may stay open on the screen
// for long between two batches; its read transaction holds no write lock,
// so the server's end of idle transactions (which frees the locks of a
// stopped workstation) must not cut it off.
const QString ReadTransactionSettings =
    QStringLiteral("SELECT set_config('idle_in_transaction_session_timeout', '0', true)");

} // namespace

ServerCursor::ServerCursor(DbConnection& connection, const QString& statement,
                           const QVariantList& values)
    : m_connection(connection),
      m_name(QStringLiteral("dxm_rows_%1").arg(cursorSerial.fetchAndAddRelaxed(1)))
{
    // The values are bound to the declaration, which runs the statement.
    const QString declaration =
        QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR ").arg(m_name) + statement;
    if (!m_connection.inTransaction()) {
        m_connection.execute(QStringLiteral("BEGIN"));
        m_ownsTransaction = true;
    }
    try {
        if (m_ownsTransaction)
            m_connection.execute(ReadTransactionSettings);
        m_connection.execute(declaration, values);
        m_open = true;
        fetchBatch();
    } catch (const DbException&) {
        close();
        throw;
    }
    m_fieldNames = m_connection.fieldNames(*m_batch);
}

ServerCursor::~ServerCursor()
{
    try {
        close();
    } catch (const DbException& e) {
        // Nothing was written in the read transaction; the connection that
        // failed to end it is past use and goes with its owner.
        qWarning("Closing a server cursor failed: %s", qPrintable(e.message()));
    }
}

void ServerCursor::fetchBatch()
{
    m_batch = std::make_unique<QSqlQuery>(
        exec(QStringLiteral("FETCH %1 FROM %2").arg(BatchRows).arg(m_name)));
    m_lastBatch = m_batch->size() >= 0 && m_batch->size() < BatchRows;
}

// The cursor's own statements go straight to the connection: running them
// through it would first have the connection read this cursor's record set
// to its end, which is what the cursor is there to avoid.
QSqlQuery ServerCursor::exec(const QString& statement)
{
    // Each batch arrives whole, so no other statement can drop part of it.
    QSqlQuery query(m_connection.database());
    if (!query.exec(statement))
        throw m_connection.failure(query.lastError(), statement);
    return query;
}

bool ServerCursor::next(QVariantList* row)
{
    if (!m_open)
        return false;
    if (!m_batch->next()) {
        if (m_lastBatch) {
            close();
            return false;
        }
        try {
            fetchBatch();
        } catch (const DbException&) {
            abandon();
            throw;
        }
        if (!m_batch->next()) {
            close();
            return false;
        }
    }
    row->clear();
    row->reserve(m_fieldNames.size());
    for (int i = 0; i < m_fieldNames.size(); ++i)
        row->append(m_batch->value(i));
    return true;
}

// A failed FETCH has spoilt the transaction the cursor lives in. A read
// transaction of the cursor's own ends here, so the connection serves the
// operation's next statement; the cursor itself is gone with the failure.
void ServerCursor::abandon()
{
    m_batch.reset();
    m_open = false;
    if (m_ownsTransaction) {
        m_ownsTransaction = false;
        QSqlQuery rollback(m_connection.database());
        rollback.exec(QStringLiteral("ROLLBACK"));
    }
}

void ServerCursor::close()
{
    m_batch.reset();
    const bool wasOpen = m_open;
    m_open = false;
    if (wasOpen && !m_ownsTransaction)
        exec(QStringLiteral("CLOSE %1").arg(m_name));
    if (m_ownsTransaction) {
        m_ownsTransaction = false;
        try {
            exec(QStringLiteral("COMMIT"));
        } catch (const DbException&) {
            exec(QStringLiteral("ROLLBACK"));
            throw;
        }
    }
}
