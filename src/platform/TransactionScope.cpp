#include "platform/TransactionScope.h"

#include "platform/Database.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"

namespace {
thread_local TransactionScope* outermostScope = nullptr;
thread_local QString runningStep;
} // namespace

TransactionScope::Step::Step(const QString& name) : m_before(runningStep)
{
    runningStep = name;
}

TransactionScope::Step::~Step()
{
    // A server gives a transaction up at its failed statement, even when
    // the step caught the failure and went on: the step ending now is the
    // one that failed.
    if (outermostScope && outermostScope->m_connection->transactionAbandoned())
        outermostScope->noteFailedStep();
    runningStep = m_before;
}

QString TransactionScope::currentStep()
{
    return runningStep;
}

QString TransactionScope::stepFailedMessage(const QString& step)
{
    const QString sentence =
        QStringLiteral("The changes were not saved because a step of the operation failed");
    if (step.isEmpty())
        return sentence + u'.';
    return sentence + QStringLiteral(": ") + step + u'.';
}

void TransactionScope::noteFailedStep()
{
    if (m_failureNoted)
        return;
    m_failureNoted = true;
    m_failedStep = runningStep;
}

TransactionScope::TransactionScope(WriteLock when)
{
    open(nullptr, when);
}

TransactionScope::TransactionScope(std::shared_ptr<DbConnection> onConnection, WriteLock when)
{
    open(std::move(onConnection), when);
}

void TransactionScope::open(std::shared_ptr<DbConnection> onConnection, WriteLock when)
{
    if (outermostScope) {
        m_outer = outermostScope;
        m_connection = outermostScope->m_connection;
        if (when == WriteLock::AtBegin)
            m_connection->takeWriteLock();
        return;
    }
    m_connection = onConnection ? std::move(onConnection) : Database::connectNew();
    m_connection->begin(when == WriteLock::AtBegin);
    outermostScope = this;
}

void TransactionScope::takeWriteLock()
{
    m_connection->takeWriteLock();
}

TransactionScope::~TransactionScope()
{
    if (m_outer) {
        if (!m_committed) {
            m_outer->m_innerFailed = true;
            outermostScope->noteFailedStep();
        }
        return;
    }
    outermostScope = nullptr;
    if (!m_committed && m_connection->inTransaction())
        m_connection->rollback();
}

void TransactionScope::commit()
{
    if (m_committed)
        return;
    m_committed = true;
    if (m_outer)
        return;
    if (m_innerFailed || m_connection->transactionAbandoned()) {
        noteFailedStep();
        m_connection->rollback();
        throw DbException(DbException::OtherEngineFailure, stepFailedMessage(m_failedStep));
    }
    m_connection->commit();
}

std::shared_ptr<DbConnection> TransactionScope::ambientConnection()
{
    return outermostScope ? outermostScope->m_connection : nullptr;
}
