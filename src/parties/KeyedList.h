#pragma once

#include "common/RaisedError.h"

#include <QList>
#include <QString>
#include <memory>

// The ordered collection behind the party lists: 1-based positions in the
// order of adding, and an optional text key per item, unique in the list
// and compared without regard to letter case.
template <typename T>
class KeyedList {
public:
    using Ptr = std::shared_ptr<T>;

    // False (nothing added) when the key is not empty and already used.
    bool append(Ptr item, const QString& key = QString())
    {
        if (!key.isEmpty() && indexOfKey(key) >= 0)
            return false;
        m_entries.append({std::move(item), key});
        return true;
    }

    qint32 count() const { return qint32(m_entries.size()); }
    bool hasPosition(qint32 position) const { return position >= 1 && position <= count(); }
    bool hasKey(const QString& key) const { return indexOfKey(key) >= 0; }

    // Null when there is no such item.
    Ptr at(qint32 position) const
    {
        return hasPosition(position) ? m_entries.at(position - 1).item : Ptr();
    }
    Ptr byKey(const QString& key) const
    {
        const qsizetype index = indexOfKey(key);
        return index < 0 ? Ptr() : m_entries.at(index).item;
    }

    // Raise RaisedError InvalidArgument when there is no such item.
    Ptr get(qint32 position) const
    {
        if (!hasPosition(position))
            invalid();
        return at(position);
    }
    Ptr get(const QString& key) const
    {
        const Ptr item = byKey(key);
        if (!item)
            invalid();
        return item;
    }
    void remove(qint32 position)
    {
        if (!hasPosition(position))
            invalid();
        m_entries.removeAt(position - 1);
    }
    void remove(const QString& key)
    {
        const qsizetype index = indexOfKey(key);
        if (index < 0)
            invalid();
        m_entries.removeAt(index);
    }

    void clear()
    {
        while (!m_entries.isEmpty())
            m_entries.removeLast();
    }

    QList<Ptr> items() const
    {
        QList<Ptr> result;
        result.reserve(m_entries.size());
        for (const Entry& entry : m_entries)
            result.append(entry.item);
        return result;
    }

private:
    struct Entry {
        Ptr item;
        QString key;
    };

    qsizetype indexOfKey(const QString& key) const
    {
        if (key.isEmpty())
            return -1;
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            if (m_entries.at(i).key.compare(key, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    [[noreturn]] static void invalid()
    {
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("Invalid procedure call or argument"));
    }

    QList<Entry> m_entries;
};
