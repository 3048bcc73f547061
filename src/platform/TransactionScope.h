#pragma once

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
    TransactionScope();
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    // Marks this scope's part as done. The outermost scope then commits;
    // it throws DbException when an inner scope failed or the engine refused.
    void commit();

    const std::shared_ptr<DbConnection>& connection() const { return m_connection; }

    // The connection of the unit of work running on this thread, if any.
    static std::shared_ptr<DbConnection> ambientConnection();

private:
    std::shared_ptr<DbConnection> m_connection;
    TransactionScope* m_outer = nullptr;
    bool m_committed = false;
    bool m_innerFailed = false;
};
