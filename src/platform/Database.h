#pragma once

#include "platform/DatabaseConfig.h"

#include <memory>

class DbConnection;

// Opens connections to the program's one database. Which database that is
// gets decided once at start-up (configure); every operation then asks for a
// connection of its own: a new one on every call, never one that another
// call had (nothing is kept between operations), closed when its caller
// lets go of it.
class Database {
public:
    static void configure(const DatabaseConfig& config);
    static const DatabaseConfig& config();
    static bool isConfigured();

    // The connection for one operation: the connection of the unit of work
    // running on this thread when there is one, else a new one. A database
    // that fails to open for any reason but being in use by another program
    // is checked and mended once before the second and last attempt.
    static std::shared_ptr<DbConnection> connect();

    // Always a newly opened connection of its own, with the same
    // repair-and-retry rule.
    static std::shared_ptr<DbConnection> connectNew();

    // Connections handed out and not given back yet, in this process.
    static int connectionsInUse();
    // Connections handed out so far in this process (a test counts an
    // operation's connections by the difference).
    static int connectionsHandedOut();

    // The integrity check with recovery of what can be read; throws
    // DbException when the database cannot be mended. Never replaces the file.
    static void repair(const DatabaseConfig& config);
};
