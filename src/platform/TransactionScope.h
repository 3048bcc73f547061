#pragma once

#include <QString>
#include <memory>

class DbConnection;

// One business operation's unit of work. The outermost scope on a thread
// opens a connection and starts a transaction; every scope opened inside it,
// and every connection asked for while it lives (Database::connect), joins
// that same connection. The work is committed when the outermost scope's
// commit() succeeds; a scope that ends without commit() rolls everything
// back, so a failed save leaves the database exactly as it was.
class TransactionScope {
public:
    // When the outermost scope takes the database's writer lock: as it
    // begins, or when takeWriteLock() is called (an operation that reads and
    // checks first, and asks again under the lock what another workstation
    // may have changed meanwhile). A scope that joins one begun without the
    // lock and wants it at once takes it as it joins.
    enum class WriteLock { AtBegin, WhenAsked };
    explicit TransactionScope(WriteLock when = WriteLock::AtBegin);
    // The same, begun on the caller's own connection instead of a new one
    // when it is the outermost scope: a caller that runs many small units of
    // work one after another keeps one connection for them all, instead of
    // opening (and reading the schema of) the database for each. Inside a
    // running unit it joins that unit, as any scope does.
    TransactionScope(std::shared_ptr<DbConnection> onConnection, WriteLock when);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    // Marks this scope's part as done. The outermost scope then commits;
    // it throws DbException when an inner scope failed or the engine refused.
    void commit();

    const std::shared_ptr<DbConnection>& connection() const { return m_connection; }
    // Takes the writer lock now, if the unit of work does not hold it yet.
    void takeWriteLock();

    // The connection of the unit of work running on this thread, if any.
    static std::shared_ptr<DbConnection> ambientConnection();

    // Names the step of the operation that runs while it lives, in words a
    // dealer understands ("recording the late fee"), so that an operation
    // not saved because a step failed says which one. Steps nest: the
    // innermost names what runs, and the name before it comes back when it
    // ends. A step may begin before the unit of work does.
    class Step {
    public:
        explicit Step(const QString& name);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        QString m_before;
    };
    // The name of the step running on this thread; empty when none is named.
    static QString currentStep();
    // What the dealer is told when a step failed and nothing was saved; the
    // step is named when it is known.
    static QString stepFailedMessage(const QString& step);

private:
    void open(std::shared_ptr<DbConnection> onConnection, WriteLock when);
    // Keeps the step running now as the one that failed, unless an earlier
    // one already did.
    void noteFailedStep();

    std::shared_ptr<DbConnection> m_connection;
    TransactionScope* m_outer = nullptr;
    bool m_committed = false;
    bool m_innerFailed = false;
    bool m_failureNoted = false;
    QString m_failedStep;
};
