#include "support/TestDatabasePool.h"

#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/TestDatabaseDrops.h"

#include <memory>
#include <stdexcept>

namespace {

// Copies ready ahead of the test that takes the next one: one for the next
// test and one in the making.
constexpr size_t kTestDatabasesAhead = 2;

} // namespace

TestDatabasePool::TestDatabasePool(const DatabaseConfig& server, const QString& templateName,
                                   Namer nextName, TestDatabaseDrops& drops)
    : m_server(server), m_template(templateName), m_nextName(std::move(nextName)), m_drops(drops)
{
    m_thread = std::thread([this] { run(); });
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_connected || !m_failure.isEmpty(); });
}

TestDatabasePool::~TestDatabasePool()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
    for (const QString& name : m_ready)
        m_drops.drop(name);
}

QString TestDatabasePool::take()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_ready.empty() || !m_failure.isEmpty(); });
    if (m_ready.empty())
        throw std::runtime_error("test database not made: " + m_failure.toStdString());
    const QString name = m_ready.front();
    m_ready.pop_front();
    lock.unlock();
    m_changed.notify_all();
    return name;
}

void TestDatabasePool::giveBack(const QString& name)
{
    m_drops.drop(name);
}

// Since PostgreSQL 15 a copy writes every page of the template through the
// write-ahead log unless told to copy the files; the file copy took a third
// to a half of the time on this project's template.
QString TestDatabasePool::copyStatement(DbConnection& admin) const
{
    const bool fileCopy = admin.scalar(QStringLiteral("SHOW server_version_num")).toInt() >= 150000;
    return QStringLiteral("CREATE DATABASE %1 TEMPLATE ") + m_template +
           (fileCopy ? QStringLiteral(" STRATEGY FILE_COPY") : QString());
}

void TestDatabasePool::run()
{
    std::unique_ptr<DbConnection> admin;
    QString copy;
    try {
        admin = std::make_unique<DbConnection>(m_server);
        copy = copyStatement(*admin);
    } catch (const DbException& failure) {
        const std::lock_guard lock(m_mutex);
        m_failure = failure.message();
    }
    {
        const std::lock_guard lock(m_mutex);
        m_connected = m_failure.isEmpty();
    }
    m_changed.notify_all();
    std::unique_lock lock(m_mutex);
    while (m_failure.isEmpty()) {
        m_changed.wait(lock, [this] { return m_stopping || m_ready.size() < kTestDatabasesAhead; });
        if (m_stopping)
            return;
        const QString name = m_nextName();
        lock.unlock();
        try {
            admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
            admin->execute(copy.arg(name));
            lock.lock();
            m_ready.push_back(name);
        } catch (const DbException& failure) {
            lock.lock();
            m_failure = failure.message();
        }
        m_changed.notify_all();
    }
}
