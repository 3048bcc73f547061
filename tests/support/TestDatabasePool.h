#pragma once

#include "platform/DatabaseConfig.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Fresh PostgreSQL databases, copied from the template by a thread of its
// own ahead of the tests that take them, and dropped by it after them: a
// test then waits neither for its database's copy nor for its drop. Every
// database handed out is a fresh copy of the template, never reused.
class TestDatabasePool {
public:
    using Namer = std::function<QString()>;

    // Starts the thread; returns once its connection to the server is open
    // (so a test that counts connections sees one steady extra connection).
    TestDatabasePool(const DatabaseConfig& server, const QString& templateName, Namer nextName);
    ~TestDatabasePool();
    TestDatabasePool(const TestDatabasePool&) = delete;
    TestDatabasePool& operator=(const TestDatabasePool&) = delete;

    // A fresh copy of the template; waits while none is ready yet. Throws
    // when the server refused to make one.
    QString take();
    // Drops the database later, on the pool's thread.
    void giveBack(const QString& name);

private:
    enum class Work { None, Create, Drop, Stop };

    void run();
    Work nextWork(std::unique_lock<std::mutex>& lock);

    const DatabaseConfig m_server;
    const QString m_template;
    const Namer m_nextName;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QString> m_ready;
    std::deque<QString> m_toDrop;
    QString m_failure;
    bool m_connected = false;
    bool m_stopping = false;
    std::thread m_thread;
};
