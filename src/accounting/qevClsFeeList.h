#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class GridSink;
class QDomElement;
class qevClsFee;
class qevClsJournalEntry;

// The stored fees that meet every filter set (an unset filter adds no
// condition), each with the lines of its entry that matched, in the order of
// entry id and line id.
class qevClsFeeList {
public:
    using Item = std::shared_ptr<qevClsFee>;

    qevClsFeeList();
    ~qevClsFeeList();
    qevClsFeeList(const qevClsFeeList&) = delete;
    qevClsFeeList& operator=(const qevClsFeeList&) = delete;

    double maxAmount = -1;
    double minAmount = -1;
    qint32 acctid = -1;
    QDate maxDate = EmptyDates::noDate();
    QDate minDate = EmptyDates::noDate();
    // The beginning of the description, in any case; empty: no filter.
    QString description;

    // A new fee sharing the given fee's journal entry.
    Item addFee(const qevClsFee& fee);
    // Refuses an id the list already holds (RaisedError DuplicateKey).
    Item Add(qint32 id, const QString& description, std::shared_ptr<qevClsJournalEntry> entry);
    // By 1-based position; outside the list RaisedError SubscriptOutOfRange.
    Item item(qint32 position) const;
    // By the fee id; nothing when the list holds no such fee.
    Item itemById(qint32 id) const;
    // By key, the fee id as text; RaisedError InvalidArgument when none has it.
    Item item(const QString& key) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Clear()
    {
        m_items.clear();
        m_byId.clear();
    }
    // Raises as item does for a position or key the list does not hold.
    void Remove(qint32 position);
    void Remove(const QString& key);
    const QList<Item>& NewEnum() const { return m_items; }

    // One query; replaces the contents.
    void fillList();
    // Headings "id" (hidden), "Description", "Amount", "Date", "Account";
    // row n is fee n.
    void addToGrid(GridSink& grid) const;

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& listName, const QString& itemName) const;
    QString ToString() const;
    void FromString(const QString& text);

private:
    QList<Item> m_items;
    // The items by id, so a large list is built without searching it.
    QHash<qint32, Item> m_byId;
};
