#pragma once

#include <memory>

class DbConnection;
struct DatabaseConfig;

// Connections kept open between operations, on the thread that opened
// them. Signing in to a server costs a round trip or more, and a new server
// session reads its catalogue afresh for every table a statement names: a
// deal's view alone costs tens of milliseconds to plan in a new session
// against a few in one that has planned it before. A new SQLite connection
// parses the whole schema again at its first statement, which is most of
// what a short request costs. Each operation still has a connection of its
// own; it may be one an earlier operation of the thread gave back. Only a
// connection given back outside any transaction, with nothing left to read,
// is kept; one the server has closed meanwhile, or whose SQLite file was
// deleted or replaced, is closed in turn instead of being handed out. Kept
// SQLite connections hold no lock on the file between operations.
class IdleConnections {
public:
    // Connections a thread keeps at most.
    static constexpr int Limit = 2;

    // A kept connection of this thread opened with exactly this
    // configuration, or null. Kept connections of another configuration
    // are closed.
    static std::shared_ptr<DbConnection> take(const DatabaseConfig& config);
    // Hands the connection out; when its last owner lets go it is kept for
    // the next operation of this thread, or closed.
    static std::shared_ptr<DbConnection> lend(std::unique_ptr<DbConnection> connection);
    // Closes every connection this thread keeps.
    static void closeAll();

    // Connections handed out and not given back yet, in this process.
    static int inUse();
    // Connections handed out so far in this process (an operation's
    // connections are counted by the difference).
    static int handedOut();
};
