#include "support/FixtureConnections.h"

#include "platform/DatabaseConfig.h"
#include "platform/DbConnection.h"

#include <QThread>
#include <vector>

namespace {

// Set once the thread's kept connections are gone. A plain flag has no
// destructor, so it can still be read by whatever is destroyed after them at
// the thread's end (or, on the main thread, by a static object destroyed at
// the program's end) and still holds a connection.
thread_local bool keptGone = false;

// What a thread keeps, destroyed with its thread, closing what it keeps.
struct KeptConnections {
    std::vector<std::unique_ptr<DbConnection>> connections;
    ~KeptConnections() { keptGone = true; }
};
thread_local KeptConnections kept;

// The thread's kept connections, or null once they are gone.
std::vector<std::unique_ptr<DbConnection>>* keptOfThisThread()
{
    return keptGone ? nullptr : &kept.connections;
}

void giveBack(DbConnection* returned, QThread* lentOn)
{
    std::unique_ptr<DbConnection> connection(returned);
    // A connection belongs to the thread that opened it.
    if (lentOn != QThread::currentThread() || !connection->idleAndAlive())
        return;
    auto* const connections = keptOfThisThread();
    if (!connections || connections->size() >= size_t(FixtureConnections::Limit))
        return;
    connections->push_back(std::move(connection));
}

} // namespace

std::shared_ptr<DbConnection> FixtureConnections::take(const DatabaseConfig& config)
{
    auto* const connections = keptOfThisThread();
    while (connections && !connections->empty()) {
        std::unique_ptr<DbConnection> candidate = std::move(connections->back());
        connections->pop_back();
        if (candidate->config() == config && candidate->idleAndAlive())
            return lend(std::move(candidate));
    }
    return nullptr;
}

std::shared_ptr<DbConnection> FixtureConnections::lend(std::unique_ptr<DbConnection> connection)
{
    QThread* const lentOn = QThread::currentThread();
    return std::shared_ptr<DbConnection>(
        connection.release(), [lentOn](DbConnection* returned) { giveBack(returned, lentOn); });
}

void FixtureConnections::closeAll()
{
    if (auto* const connections = keptOfThisThread())
        connections->clear();
}
