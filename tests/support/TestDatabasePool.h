#pragma once

#include "platform/DatabaseConfig.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class DbConnection;
class TestDatabaseDrops;

// Fresh PostgreSQL databases, copied from the template by a thread of its
// own ahead of the tests that take them; the used ones go to the drops'
// thread. A test then waits neither for its database's copy nor for its
// drop. Every database handed out is a fresh copy of the template, never
// reused.
class TestDatabasePool {
public:
    using Namer = std::function<QString()>;

    // Starts the thread; returns once its connection to the server is open
    // (so a test that counts connections sees one steady extra connection).
    TestDatabasePool(const DatabaseConfig& server, const QString& templateName, Namer nextName,
                     TestDatabaseDrops& drops);
    // Stops the thread; the copies no test took go to the drops.
    ~TestDatabasePool();
    TestDatabasePool(const TestDatabasePool&) = delete;
    TestDatabasePool& operator=(const TestDatabasePool&) = delete;

    // A fresh copy of the template; waits while none is ready yet. Throws
    // when the server refused to make one.
    QString take();
    // Drops the database later, on the drops' thread.
    void giveBack(const QString& name);

private:
    void run();
    QString copyStatement(DbConnection& admin) const;

    const DatabaseConfig m_server;
    const QString m_template;
    const Namer m_nextName;
    TestDatabaseDrops& m_drops;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QString> m_ready;
    QString m_failure;
    bool m_connected = false;
    bool m_stopping = false;
    std::thread m_thread;
};
