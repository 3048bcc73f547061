#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class GridSink;
class QDomElement;
class qevClsJournalEntry;
class qevClsJournalEntryLineList;

// Journal entries with all their lines, read in one query under the filters
// that are set (each unset at -1 or 1/1/1900), in entry id order.
class qevClsJournalEntryList {
public:
    using Item = std::shared_ptr<qevClsJournalEntry>;

    qint32 accountID = -1;
    qint32 vendID = -1;
    qint32 custID = -1;
    // Held for the caller; the journal tables keep no stock number.
    qint32 stocknum = -1;
    double maxAmount = -1;
    double minAmt = -1;
    QDate maxDate = EmptyDates::noDate();
    QDate minDate = EmptyDates::noDate();
    qint32 id = -1;

    void Clear();
    // A new entry with the given entry's values sharing its very lines.
    void AddItem(const qevClsJournalEntry& entry);
    Item Add(qint32 entryId, const QDate& tDate, const QString& qbid, qint32 groupID, bool reOpen,
             bool toClose, const std::shared_ptr<qevClsJournalEntryLineList>& list, bool internal);
    // By 1-based position; a position outside the list raises "Subscript
    // out of range" (9), for Remove too.
    Item item(qint32 position) const;
    // Entries are added without a key, so no key names one: both raise
    // "Invalid procedure call or argument".
    Item item(const QString& key) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    void Remove(const QString& key);
    const QList<Item>& NewEnum() const { return m_items; }
    void fillList();

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& listName, const QString& itemName) const;
    QString ToString() const;
    void FromString(const QString& text);
    // Date and the amount of the first line, one row per entry.
    void addToGrid(GridSink& grid) const;

private:
    QList<Item> m_items;
};
