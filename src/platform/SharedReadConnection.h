#pragma once

#include <memory>

class DbConnection;

// Lets the reads of one operation share one connection without taking the
// writers' lock: while it lives, every connection asked for on this thread
// outside a TransactionScope (Database::connect) is this one. A load that
// reads a record and its parts from several tables then opens the database
// once instead of once per part. Scopes opened inside it join it; a
// TransactionScope opened inside it still runs on a connection of its own.
class SharedReadConnection {
public:
    SharedReadConnection();
    ~SharedReadConnection();
    SharedReadConnection(const SharedReadConnection&) = delete;
    SharedReadConnection& operator=(const SharedReadConnection&) = delete;

    const std::shared_ptr<DbConnection>& connection() const { return m_connection; }

    // The shared connection of this thread, if any.
    static std::shared_ptr<DbConnection> ambientConnection();

private:
    std::shared_ptr<DbConnection> m_connection;
    bool m_outermost = false;
};
