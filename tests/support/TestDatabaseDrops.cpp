#include "support/TestDatabaseDrops.h"

#include "platform/DbConnection.h"
#include "platform/DbException.h"

#include <memory>

TestDatabaseDrops::TestDatabaseDrops(const DatabaseConfig& server) : m_server(server)
{
    m_thread = std::thread([this] { run(); });
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_started; });
}

TestDatabaseDrops::~TestDatabaseDrops()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void TestDatabaseDrops::drop(const QString& name)
{
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push_back(name);
    }
    m_changed.notify_all();
}

void TestDatabaseDrops::run()
{
    std::unique_ptr<DbConnection> admin;
    QString failure;
    try {
        admin = std::make_unique<DbConnection>(m_server);
    } catch (const DbException& refused) {
        failure = refused.message();
    }
    {
        const std::lock_guard lock(m_mutex);
        m_started = true;
    }
    m_changed.notify_all();
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_queue.empty())
            return; // stopping, and nothing left to drop
        const QString name = m_queue.front();
        m_queue.pop_front();
        lock.unlock();
        try {
            if (!admin)
                throw DbException(DbException::OtherEngineFailure, failure);
            admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        } catch (const DbException& refused) {
            qWarning("test database %s not dropped: %s", qPrintable(name),
                     qPrintable(refused.message()));
        }
        lock.lock();
    }
}
