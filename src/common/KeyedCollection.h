#pragma once

#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>

// An ordered collection of shared items at 1-based positions, each
// optionally under a text key that is unique and compared without regard to
// case. The value lists build on it.
template <typename T>
class KeyedCollection {
public:
    using Item = QSharedPointer<T>;

    qint32 count() const { return qint32(m_items.size()); }
    bool containsKey(const QString& key) const
    {
        return !key.isEmpty() && m_byKey.contains(key.toCaseFolded());
    }
    // Appends under the key (none when empty); false when the key is taken.
    bool add(const Item& item, const QString& key)
    {
        if (containsKey(key))
            return false;
        m_items.append({item, key});
        if (!key.isEmpty())
            m_byKey.insert(key.toCaseFolded(), item);
        return true;
    }
    Item at(qint32 position) const
    {
        if (position < 1 || position > count())
            return {};
        return m_items.at(position - 1).item;
    }
    Item byKey(const QString& key) const
    {
        return key.isEmpty() ? Item() : m_byKey.value(key.toCaseFolded());
    }
    // False when there is no such position.
    bool removeAt(qint32 position)
    {
        if (position < 1 || position > count())
            return false;
        const QString key = m_items.at(position - 1).key;
        if (!key.isEmpty())
            m_byKey.remove(key.toCaseFolded());
        m_items.removeAt(position - 1);
        return true;
    }
    bool removeKey(const QString& key)
    {
        const Item item = byKey(key);
        if (item.isNull())
            return false;
        for (qint32 i = 0; i < count(); ++i) {
            if (m_items.at(i).item == item)
                return removeAt(i + 1);
        }
        return false;
    }
    // Empties the collection from the last item to the first.
    void clear()
    {
        while (!m_items.isEmpty())
            removeAt(count());
    }
    QList<Item> items() const
    {
        QList<Item> result;
        result.reserve(m_items.size());
        for (const Entry& entry : m_items)
            result.append(entry.item);
        return result;
    }

private:
    struct Entry {
        Item item;
        QString key;
    };
    QList<Entry> m_items;
    QHash<QString, Item> m_byKey;
};
