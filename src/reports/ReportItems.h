#pragma once

#include "common/KeyedCollection.h"
#include "common/RaisedError.h"

#include <QList>
#include <QVariant>

// The items of a report list, at 1-based positions and under optional keys,
// with the failures of the list's collection: a key given twice, or a
// position or key the list does not hold, raises RaisedError.
template <typename T>
class ReportItems {
public:
    using Item = QSharedPointer<T>;

    void add(const Item& item, const QString& key)
    {
        if (!m_items.add(item, key))
            throw RaisedError(RaisedError::DuplicateKey,
                              QStringLiteral("This key is already associated with an element of "
                                             "this collection"));
    }
    // A text names a key, anything else a position.
    Item item(const QVariant& index) const
    {
        const Item found = index.typeId() == QMetaType::QString ? m_items.byKey(index.toString())
                                                                : m_items.at(index.toInt());
        if (found.isNull())
            throw invalid();
        return found;
    }
    void remove(const QVariant& index)
    {
        const bool removed = index.typeId() == QMetaType::QString
                                 ? m_items.removeKey(index.toString())
                                 : m_items.removeAt(index.toInt());
        if (!removed)
            throw invalid();
    }
    bool containsKey(const QString& key) const { return m_items.containsKey(key); }
    qint32 count() const { return m_items.count(); }
    QList<Item> items() const { return m_items.items(); }

private:
    static RaisedError invalid()
    {
        return RaisedError(RaisedError::InvalidArgument,
                           QStringLiteral("Invalid procedure call or argument"));
    }

    KeyedCollection<T> m_items;
};
