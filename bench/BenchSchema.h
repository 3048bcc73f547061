#pragma once

// The database every benchmark starts from: an empty SQLite file laid out
// by the program's schema in WAL mode and configured as the program's
// database.
#include "db/SchemaBuilder.h"
#include "platform/Database.h"
#include "platform/DbConnection.h"

#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <memory>

namespace BenchDeals {

// Benchmarks that sell deals need every posting role bound to an account
// of its own (a sale books its accounting); the others lay out their own
// chart or need none.
class BenchSchema {
public:
    enum class Roles { Bound, None };

    explicit BenchSchema(Roles roles = Roles::Bound)
    {
        DatabaseConfig config;
        config.engine = SqlEngine::Sqlite;
        config.sqliteFile = m_dir.filePath(QStringLiteral("serverdb.db"));
        QFile file(config.sqliteFile);
        file.open(QIODevice::WriteOnly);
        file.close();
        Database::configure(config);
        m_connection = Database::connect();
        m_connection->execute(QStringLiteral("PRAGMA journal_mode = WAL"));
        QSqlDatabase db = m_connection->database();
        SchemaBuilder::create(db, SqlEngine::Sqlite);
        if (roles == Roles::Bound)
            for (qint32 role = 1; role <= 26; ++role)
                m_connection->execute(
                    QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
                    {100 + role, QStringLiteral("Role %1").arg(role), role});
    }

    const std::shared_ptr<DbConnection>& connection() const { return m_connection; }

private:
    QTemporaryDir m_dir;
    std::shared_ptr<DbConnection> m_connection;
};

} // namespace BenchDeals
