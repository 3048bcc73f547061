#include "platform/IdleConnections.h"

#include "platform/DatabaseConfig.h"
#include "platform/DbConnection.h"

#include <QAtomicInt>
#include <QThread>
#include <vector>

namespace {

QAtomicInt connectionsInUse;
QAtomicInt connectionsHandedOut;

// Destroyed with its thread, closing what it keeps.
thread_local std::vector<std::unique_ptr<DbConnection>> kept;

void giveBack(DbConnection* returned, QThread* lentOn)
{
    std::unique_ptr<DbConnection> connection(returned);
    connectionsInUse.deref();
    // A connection belongs to the thread that opened it.
    if (lentOn != QThread::currentThread() || !connection->idleAndAlive())
        return;
    if (kept.size() >= size_t(IdleConnections::Limit))
        return;
    kept.push_back(std::move(connection));
}

} // namespace

std::shared_ptr<DbConnection> IdleConnections::take(const DatabaseConfig& config)
{
    while (!kept.empty()) {
        std::unique_ptr<DbConnection> candidate = std::move(kept.back());
        kept.pop_back();
        if (candidate->config() == config && candidate->idleAndAlive())
            return lend(std::move(candidate));
    }
    return nullptr;
}

std::shared_ptr<DbConnection> IdleConnections::lend(std::unique_ptr<DbConnection> connection)
{
    connectionsInUse.ref();
    connectionsHandedOut.ref();
    QThread* const lentOn = QThread::currentThread();
    return std::shared_ptr<DbConnection>(
        connection.release(), [lentOn](DbConnection* returned) { giveBack(returned, lentOn); });
}

void IdleConnections::closeAll()
{
    kept.clear();
}

int IdleConnections::inUse()
{
    return connectionsInUse.loadRelaxed();
}

int IdleConnections::handedOut()
{
    return connectionsHandedOut.loadRelaxed();
}
