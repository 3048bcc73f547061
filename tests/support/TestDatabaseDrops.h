#pragma once

#include "platform/DatabaseConfig.h"

#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Drops used PostgreSQL test databases on a thread and connection of its
// own. A drop waits for the server to end the sessions the test left on the
// database (the server looks again only every tenth of a second), so neither
// the test nor the making of the next copy should wait for it.
class TestDatabaseDrops {
public:
    // Starts the thread; returns once its connection to the server is open
    // (so a test that counts connections sees one steady extra connection).
    explicit TestDatabaseDrops(const DatabaseConfig& server);
    // Drops what is still queued, then stops the thread.
    ~TestDatabaseDrops();
    TestDatabaseDrops(const TestDatabaseDrops&) = delete;
    TestDatabaseDrops& operator=(const TestDatabaseDrops&) = delete;

    // Drops the database later, ending any session still open on it.
    void drop(const QString& name);

private:
    void run();

    const DatabaseConfig m_server;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<QString> m_queue;
    bool m_started = false;
    bool m_stopping = false;
    std::thread m_thread;
};
