#include "platform/SqliteStatementCache.h"

bool SqliteStatementCache::keeps(const QString& text)
{
    const QStringView start = QStringView(text).trimmed().left(7);
    for (const QLatin1StringView verb :
         {QLatin1StringView("SELECT"), QLatin1StringView("INSERT"), QLatin1StringView("UPDATE"),
          QLatin1StringView("DELETE"), QLatin1StringView("WITH")}) {
        if (start.startsWith(verb, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::optional<QSqlQuery> SqliteStatementCache::take(const QString& text)
{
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
    if (m_prepared.size() >= Limit || m_prepared.contains(text))
        return;
    m_prepared.insert(text, std::move(query));
}
