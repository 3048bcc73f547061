#pragma once

#include "common/KeyedCollection.h"
#include "repairs/qevClsRepairPart.h"

class QDomElement;

// The part lines of one repair bill, 1-based in the order they were added,
// each under an optional key (the repair bill window keys its lines).
class qevClsRepairParts {
public:
    using Item = QSharedPointer<qevClsRepairPart>;

    // Appends a copy of the part without a key: later changes to the given
    // part do not reach the list.
    void addPart(const qevClsRepairPart& part);
    // Appends a new part under the key (none when empty); null when the key
    // is already in use, and the list is left as it was.
    Item Add(const QString& partNumber, const QString& partName, double price, qint32 quantity,
             const QString& key = QString());
    // Raises RaisedError when there is no such position or key.
    Item item(qint32 position) const;
    Item item(const QString& key) const;
    qint32 Count() const { return m_items.count(); }
    void Clear();
    // A position or key that is not in the list is ignored.
    void Remove(qint32 position);
    void Remove(const QString& key);
    QList<Item> NewEnum() const { return m_items.items(); }

    // Replaces the contents with the parts stored for the bill.
    void fromID(qint32 repairId);

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& text);

    // The sum of the part totals in list order, not rounded.
    double total() const;

private:
    KeyedCollection<qevClsRepairPart> m_items;
};
