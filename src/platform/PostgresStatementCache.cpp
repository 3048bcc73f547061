#include "platform/PostgresStatementCache.h"

PostgresStatementCache::Use PostgresStatementCache::use(const QByteArray& key)
{
    const auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        // Seen once: remembered without a name, so a one-off costs nothing
        // on the server. When full, the statements seen once make room.
        if (m_entries.size() >= Limit)
            m_entries.removeIf([](const auto& entry) { return !entry.value().ready; });
        if (m_entries.size() < Limit)
            m_entries.insert(key, Entry());
        return {};
    }
    if (found->ready)
        return {found->name, false};
    found->name = "dxm_s" + QByteArray::number(++m_serial);
    return {found->name, true};
}

void PostgresStatementCache::prepared(const QByteArray& key)
{
    const auto found = m_entries.find(key);
    if (found != m_entries.end())
        found->ready = true;
}

void PostgresStatementCache::forget(const QByteArray& key)
{
    m_entries.remove(key);
}

void PostgresStatementCache::clear()
{
    m_entries.clear();
}
