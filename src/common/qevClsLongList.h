#pragma once

#include "common/KeyedCollection.h"
#include "common/qevClsLong.h"

class ProgressSink;
class QDomElement;

// An ordered list of numbers at 1-based positions, every one under a key
// (the caller's, or the number's decimal text), so a list filled without keys
// holds each number once.
class qevClsLongList {
public:
    using Item = QSharedPointer<qevClsLong>;

    // Adds the number under the key (its decimal text when the key is empty)
    // and returns the new item; null when the key is already in the list.
    Item Add(qint32 number, const QString& key = QString());
    // Add(its value, its value's text); the list stores a new object.
    Item AddItem(const qevClsLong& number);
    // The stored item, or a new one holding -1 (not added) when missing.
    Item item(qint32 position) const;
    Item item(const QString& key) const;
    qint32 Count() const { return m_items.count(); }
    // A missing item is ignored.
    void Remove(qint32 position);
    void Remove(const QString& key);
    void Clear();
    QList<Item> NewEnum() const { return m_items.items(); }
    void setAllTo(qint32 number);
    // Heap sort by value; afterwards every key is the number's decimal text.
    void Sort(ProgressSink* progress, bool descending);
    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& listName, const QString& itemName) const;
    QString ToString() const;
    void FromString(const QString& text);

private:
    static void siftDown(const qevClsLongList& working, QList<qint32>& index, qint32 a, qint32 b,
                         ProgressSink* progress, bool descending);

    KeyedCollection<qevClsLong> m_items;
};
