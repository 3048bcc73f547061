#pragma once

#include "common/KeyedCollection.h"
#include "common/qevClsString.h"

class QDomElement;

// An ordered list of texts with ids at 1-based positions, each under an
// optional key compared without regard to case.
class qevClsStringList {
public:
    using Item = QSharedPointer<qevClsString>;

    // Adds a new item (under the key when it is not empty) and returns it;
    // null when the key is already in the list.
    Item Add(const QString& text, qint32 id, const QString& key = QString());
    // Add(its value, its id, no key); the list stores a new object.
    void addValue(const qevClsString& value);
    // The stored item, or a new empty one (id 0, not added) when missing.
    Item item(qint32 position) const;
    Item item(const QString& key) const;
    qint32 Count() const { return m_items.count(); }
    void Remove(qint32 position);
    void Remove(const QString& key);
    void Clear();
    QList<Item> NewEnum() const { return m_items.items(); }
    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& listName, const QString& itemName) const;
    QString ToString() const;
    void FromString(const QString& text);
    // Fills the list with the service descriptions of a repair, id 1 each,
    // in the order the database returns them. Raises RaisedError when the
    // database cannot answer (the list is empty by then).
    void fromRepairID(qint32 repairId);

private:
    KeyedCollection<qevClsString> m_items;
};
