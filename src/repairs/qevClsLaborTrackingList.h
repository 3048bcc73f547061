#pragma once

#include "common/KeyedCollection.h"
#include "repairs/qevClsLaborTrackingEntry.h"

#include <QDateTime>

class GridSink;

// A search over the inside labour log (employee, date range, amount range,
// vehicle), newest first, keyed by entry id. A filter left at its unset
// value (empty, 1/1/1900 00:00, -1) is not applied.
class qevClsLaborTrackingList {
public:
    using Item = QSharedPointer<qevClsLaborTrackingEntry>;

    qevClsLaborTrackingList();

    qint32 stocknum = -1;
    double maxAmount = -1;
    double minAmount = -1;
    QDateTime maxDate;
    QDateTime minDate;
    QString employee;

    void Clear() { m_items.clear(); }
    // Appends an entry with the given one's values and the same employee
    // and car records.
    Item addLaborTrackingEntry(const qevClsLaborTrackingEntry& entry);
    // Raises RaisedError when the id is already listed.
    Item Add(double amount, const QDateTime& laborDate, qint32 id,
             std::shared_ptr<qevClsEmployee> employee, std::shared_ptr<qevClsCar> car,
             const QString& description);
    // Raises RaisedError when there is no such position or key.
    Item item(qint32 position) const;
    Item item(const QString& key) const;
    qint32 Count() const { return m_items.count(); }
    void Remove(qint32 position);
    void Remove(const QString& key);
    QList<Item> NewEnum() const { return m_items.items(); }

    // The entries' text forms joined by the character of code 132.
    QString ToString() const;
    void FromString(const QString& text);
    static QString separator();

    // Replaces the contents with the entries matching the filters.
    void fillList();
    // ID (hidden), Date, Amount, Vehicle, Employee, Description.
    void addToGrid(GridSink& grid) const;

private:
    KeyedCollection<qevClsLaborTrackingEntry> m_items;
};
