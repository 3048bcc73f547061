#pragma once

#include "platform/SqlEngine.h"

#include <QString>

// Where the program's database lives: the SQLite file in the data folder (the
// default), or a PostgreSQL server shared by several workstations. The
// password is kept here only in memory; it is never written to a log or shown.
struct DatabaseConfig {
    SqlEngine engine = SqlEngine::Sqlite;
    QString sqliteFile;        // full path of the database file
    int busyTimeoutMs = 10000; // how long a write waits for another program's write
    // How long a server keeps a transaction whose workstation stopped talking
    // before it ends it and frees its locks.
    int idleInTransactionTimeoutMs = 60000;
    // How long reaching a server may take before the attempt fails.
    int connectTimeoutSeconds = 10;
    // Every commit reaches the disk before it returns. Only throwaway test
    // databases turn this off.
    bool durable = true;

    QString host;
    int port = 5432;
    QString databaseName;
    QString userName;
    QString password;

    // A description safe to show or log (never the password).
    QString displayName() const;
    // Identifies one database, for caches keyed by database.
    QString key() const;

    bool operator==(const DatabaseConfig&) const = default;
};
