#pragma once

#include <memory>

class DbConnection;
struct DatabaseConfig;

// Connections the tests' own fixture statements keep open between
// statements, on the thread that opened them. Fixtures run hundreds of
// statements a test, and a new server session costs tens of milliseconds on
// a busy machine. The program's own operations never come here: each opens
// a connection of its own (Database). Only a connection given back outside
// any transaction, with nothing left to read, is kept; one the server has
// closed meanwhile, or whose SQLite file was deleted or replaced, is closed
// in turn instead of being handed out.
class FixtureConnections {
public:
    // Connections a thread keeps at most.
    static constexpr int Limit = 2;

    // A kept connection of this thread opened with exactly this
    // configuration, or null. Kept connections of another configuration
    // are closed.
    static std::shared_ptr<DbConnection> take(const DatabaseConfig& config);
    // Hands the connection out; when its last owner lets go it is kept for
    // the next fixture statement of this thread, or closed.
    static std::shared_ptr<DbConnection> lend(std::unique_ptr<DbConnection> connection);
    // Closes every connection this thread keeps.
    static void closeAll();
};
