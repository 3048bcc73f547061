#pragma once

#include "common/RaisedError.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

// The ordered collection behind the party lists: 1-based positions in the
// order of adding, and an optional text key per item, unique in the list
// and compared without regard to letter case. The keys are also kept in a
// table of their own, so a long list is built and searched by key without
// reading it through.
template <typename T>
class KeyedList {
public:
    using Ptr = std::shared_ptr<T>;

    // False (nothing added) when the key is not empty and already used.
    bool append(Ptr item, const QString& key = QString())
    {
        if (!key.isEmpty() && hasKey(key))
            return false;
        if (!key.isEmpty())
            m_byKey.insert(key.toCaseFolded(), item);
        m_entries.append({std::move(item), key});
        return true;
    }

    qint32 count() const { return qint32(m_entries.size()); }
    bool hasPosition(qint32 position) const { return position >= 1 && position <= count(); }
    bool hasKey(const QString& key) const
    {
        return !key.isEmpty() && m_byKey.contains(key.toCaseFolded());
    }

    // Null when there is no such item.
    Ptr at(qint32 position) const
    {
        return hasPosition(position) ? m_entries.at(position - 1).item : Ptr();
    }
    Ptr byKey(const QString& key) const
    {
        return key.isEmpty() ? Ptr() : m_byKey.value(key.toCaseFolded());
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
        removeIndex(position - 1);
    }
    void remove(const QString& key)
    {
        const qsizetype index = indexOfKey(key);
        if (index < 0)
            invalid();
        removeIndex(index);
    }

    void clear()
    {
        while (!m_entries.isEmpty())
            m_entries.removeLast();
        m_byKey.clear();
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
        const Ptr keyed = byKey(key);
        if (!keyed)
            return -1;
        // The item may stand in the list more than once; only one entry
        // carries the key.
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            const Entry& entry = m_entries.at(i);
            if (entry.item == keyed && entry.key.toCaseFolded() == key.toCaseFolded())
                return i;
        }
        return -1;
    }

    void removeIndex(qsizetype index)
    {
        const QString& key = m_entries.at(index).key;
        if (!key.isEmpty())
            m_byKey.remove(key.toCaseFolded());
        m_entries.removeAt(index);
    }

    [[noreturn]] static void invalid()
    {
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("Invalid procedure call or argument"));
    }

    QList<Entry> m_entries;
    // The keyed items by their key in case-folded form.
    QHash<QString, Ptr> m_byKey;
};
