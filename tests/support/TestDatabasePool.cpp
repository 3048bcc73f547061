#include "support/TestDatabasePool.h"

#include "platform/DbConnection.h"
#include "platform/DbException.h"

#include <stdexcept>

namespace {

// Copies ready ahead of the test that takes the next one: one for the next
// test and one in the making.
constexpr size_t kTestDatabasesAhead = 2;

} // namespace

TestDatabasePool::TestDatabasePool(const DatabaseConfig& server, const QString& templateName,
                                   Namer nextName)
    : m_server(server), m_template(templateName), m_nextName(std::move(nextName))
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
    {
        const std::lock_guard lock(m_mutex);
        m_toDrop.push_back(name);
    }
    m_changed.notify_all();
}

// A copy comes first while a test may be waiting for one; drops fill the
// time between.
TestDatabasePool::Work TestDatabasePool::nextWork(std::unique_lock<std::mutex>& lock)
{
    m_changed.wait(lock, [this] {
        return m_stopping || !m_toDrop.empty() ||
               (m_failure.isEmpty() && m_ready.size() < kTestDatabasesAhead);
    });
    if (m_failure.isEmpty() && m_ready.empty() && !m_stopping)
        return Work::Create;
    if (!m_toDrop.empty())
        return Work::Drop;
    if (m_stopping)
        return Work::Stop;
    return m_ready.size() < kTestDatabasesAhead ? Work::Create : Work::None;
}

void TestDatabasePool::run()
{
    std::unique_ptr<DbConnection> admin;
    try {
        admin = std::make_unique<DbConnection>(m_server);
    } catch (const DbException& failure) {
        const std::lock_guard lock(m_mutex);
        m_failure = failure.message();
    }
    {
        const std::lock_guard lock(m_mutex);
        m_connected = admin != nullptr;
    }
    m_changed.notify_all();
    if (!admin)
        return;
    std::unique_lock lock(m_mutex);
    for (Work work = nextWork(lock); work != Work::Stop; work = nextWork(lock)) {
        QString name;
        if (work == Work::Drop) {
            name = m_toDrop.front();
            m_toDrop.pop_front();
        } else if (work == Work::Create) {
            name = m_nextName();
        } else {
            continue;
        }
        lock.unlock();
        try {
            if (work == Work::Drop) {
                admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
                lock.lock();
                continue;
            }
            admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
            admin->execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, m_template));
            lock.lock();
            m_ready.push_back(name);
        } catch (const DbException& failure) {
            lock.lock();
            if (work == Work::Create)
                m_failure = failure.message();
            else
                qWarning("test database %s not dropped: %s", qPrintable(name),
                         qPrintable(failure.message()));
        }
        m_changed.notify_all();
    }
    // What no test took and what is still to drop go with the program.
    m_toDrop.insert(m_toDrop.end(), m_ready.begin(), m_ready.end());
    m_ready.clear();
    const std::deque<QString> left = std::move(m_toDrop);
    m_toDrop.clear();
    lock.unlock();
    for (const QString& name : left) {
        try {
            admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
        } catch (const DbException& failure) {
            qWarning("test database %s not dropped: %s", qPrintable(name),
                     qPrintable(failure.message()));
        }
    }
}
