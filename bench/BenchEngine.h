#pragma once

// The engine a benchmark runs on: PostgreSQL when DXM_BENCH_PG_URL names a
// database (an empty one for a fresh layout), otherwise a new SQLite file
// in the given folder. Configured as the program's database.
#include "platform/Database.h"
#include "platform/DatabaseUrl.h"

#include <QFile>
#include <QTemporaryDir>

namespace BenchDeals {

// True on PostgreSQL.
inline bool configureBenchEngine(const QTemporaryDir& folder)
{
    DatabaseConfig config;
    QString reason;
    const bool postgres =
        DatabaseUrl::parse(qEnvironmentVariable("DXM_BENCH_PG_URL"), &config, &reason);
    if (!postgres) {
        config = DatabaseConfig();
        config.sqliteFile = folder.filePath(QStringLiteral("bench.db"));
        QFile blank(config.sqliteFile);
        blank.open(QIODevice::WriteOnly);
        blank.close();
    }
    Database::configure(config);
    return postgres;
}

} // namespace BenchDeals
