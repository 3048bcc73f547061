#include "platform/DbSavepoint.h"

#include "platform/DbConnection.h"
#include "platform/DbException.h"

#include <QDebug>
#include <atomic>
#include <utility>

namespace {

std::atomic<quint64> nextMark{1};

} // namespace

DbSavepoint::DbSavepoint(std::shared_ptr<DbConnection> connection)
    : m_connection(std::move(connection))
{
    if (!m_connection || !m_connection->inTransaction())
        return;
    m_name = QStringLiteral("dxm_mark_") + QString::number(nextMark.fetch_add(1));
    m_connection->setSavepoint(m_name);
}

DbSavepoint::~DbSavepoint()
{
    try {
        takeBack();
    } catch (const DbException& error) {
        // The unit of work was given up meanwhile; its own end reports that.
        qWarning() << "A step could not be taken back:" << error.description();
    }
}

void DbSavepoint::keep()
{
    if (m_name.isEmpty())
        return;
    const QString name = std::exchange(m_name, QString());
    m_connection->releaseSavepoint(name);
}

void DbSavepoint::takeBack()
{
    if (m_name.isEmpty())
        return;
    const QString name = std::exchange(m_name, QString());
    m_connection->rollbackToSavepoint(name);
    m_connection->releaseSavepoint(name);
}
