#include "support/TestDatabase.h"

#include "platform/Database.h"
#include "platform/DbConnection.h"

#include <QFile>

TestDatabase::TestDatabase(const Builder& builder) : m_previous(Database::config())
{
    m_config.engine = SqlEngine::Sqlite;
    m_config.sqliteFile = m_dir.filePath(QStringLiteral("serverdb.db"));
    m_config.busyTimeoutMs = 200;
    QFile file(m_config.sqliteFile);
    file.open(QIODevice::WriteOnly); // an empty file is an empty SQLite database
    file.close();
    Database::configure(m_config);
    auto connection = connect();
    connection->execute(QStringLiteral("PRAGMA journal_mode = WAL"));
    if (builder)
        builder(*connection);
}

TestDatabase::~TestDatabase()
{
    Database::configure(m_previous);
}

std::shared_ptr<DbConnection> TestDatabase::connect() const
{
    return std::make_shared<DbConnection>(m_config);
}
