#pragma once

#include <QList>
#include <QVariant>

class GridSink;

// A growable list of values of any kind at 0-based positions (at most 32,767
// of them), with a text form whose items are joined by the separator of code
// 128 and whose blanks are written as the blank marker.
class qevClsArray {
public:
    static constexpr int kMaxItems = 32767;

    // What a position outside the list gives; null when the list is created.
    const QVariant& defaultValue() const { return m_defaultValue; }
    void setDefaultValue(const QVariant& value) { m_defaultValue = value; }

    // The count of items (one more than the highest position).
    qint16 getUpper() const { return qint16(m_items.size()); }
    // True when some item's text equals the value's text, ignoring case.
    bool arrayContains(const QVariant& value) const;
    // Removes every item equal to the value.
    void RemoveItem(const QVariant& value);
    // Removes the item at the position; outside the list nothing happens.
    void removeItemAtIndex(int position);
    void Clear() { m_items.clear(); }
    // Position of the first item equal to the value, or -1.
    int itemIndex(const QVariant& value) const;
    void addItemUnique(const QVariant& value);
    void AddItem(const QVariant& value);
    // Stores the value at the position, growing the list with empty values;
    // raises RaisedError SubscriptOutOfRange below 0. A position beyond the
    // list's capacity is not stored.
    void addItemAtIndex(const QVariant& value, int position);
    // The item, defaultValue outside the list, or all items (a QVariantList)
    // for position -1.
    QVariant getItemAtIndex(int position) const;
    bool isEmpty() const { return m_items.isEmpty(); }
    bool verifyClass() const { return !m_items.isEmpty(); }
    QString ToString() const;
    // Column 0 at 6000 twips, one row per item holding its text.
    void addToGrid(GridSink& grid) const;
    // The empty text keeps the list; any other text replaces it by text items.
    void FromString(const QString& text);
    // Largest first; equal items keep their order.
    void Sort();
    // Position of the first of the largest items, or -1 for an empty list.
    int biggestItemIndex() const;
    void addArray(const qevClsArray& other);

private:
    QVariant itemAt(int position) const;
    void storeAt(int position, const QVariant& value);
    static bool isGreater(const QVariant& a, const QVariant& b);
    static bool isEqual(const QVariant& a, const QVariant& b);

    QList<QVariant> m_items;
    QVariant m_defaultValue;
};
