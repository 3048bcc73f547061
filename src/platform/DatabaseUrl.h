#pragma once

#include "platform/DatabaseConfig.h"

#include <QString>

// Reads the database setting of an installation that works on a PostgreSQL
// server: postgresql://user@host:port/dbname (a "host" query item may name
// the folder of a local socket). A password never travels in the URL: it
// comes from the settings store or PostgreSQL's own password file.
class DatabaseUrl {
public:
    // False (with a reason) for a URL that cannot be used.
    static bool parse(const QString& url, DatabaseConfig* config, QString* reason);
};
