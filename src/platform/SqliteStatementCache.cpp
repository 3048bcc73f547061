#include "platform/SqliteStatementCache.h"

#include "platform/StatementVerb.h"

#include <sqlite3.h>

SqliteStatementCache::~SqliteStatementCache()
{
    clear();
}

bool SqliteStatementCache::keeps(const QString& text)
{
    const QString verb = StatementVerb::of(text);
    return verb == QLatin1String("SELECT") || verb == QLatin1String("INSERT") ||
           verb == QLatin1String("UPDATE") || verb == QLatin1String("DELETE") ||
           verb == QLatin1String("WITH");
}

std::optional<QSqlQuery> SqliteStatementCache::take(const QString& text, sqlite3* engine)
{
    const int version = schemaVersion(engine);
    if (version < 0 || version != m_schemaVersion) {
        m_prepared.clear();
        m_schemaVersion = version;
        return std::nullopt;
    }
    const auto found = m_prepared.find(text);
    if (found == m_prepared.end())
        return std::nullopt;
    QSqlQuery query = std::move(*found);
    m_prepared.erase(found);
    return query;
}

void SqliteStatementCache::giveBack(const QString& text, QSqlQuery query)
{
    query.finish();
    if (m_schemaVersion < 0 || m_prepared.size() >= Limit || m_prepared.contains(text))
        return;
    m_prepared.insert(text, std::move(query));
}

void SqliteStatementCache::clear()
{
    m_prepared.clear();
    sqlite3_finalize(m_versionStatement);
    m_versionStatement = nullptr;
    m_schemaVersion = -1;
}

int SqliteStatementCache::schemaVersion(sqlite3* engine)
{
    if (!engine)
        return -1;
    if (!m_versionStatement && sqlite3_prepare_v2(engine, "PRAGMA schema_version", -1,
                                                  &m_versionStatement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_versionStatement);
        m_versionStatement = nullptr;
        return -1;
    }
    int version = -1;
    if (sqlite3_step(m_versionStatement) == SQLITE_ROW)
        version = sqlite3_column_int(m_versionStatement, 0);
    sqlite3_reset(m_versionStatement);
    return version;
}
