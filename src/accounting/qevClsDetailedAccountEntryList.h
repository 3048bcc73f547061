#pragma once

#include <QList>
#include <memory>

class QDate;
class QDomElement;
class QString;
class ProgressSink;
class qevClsAccountList;
class qevClsDetailedAccountEntry;

// The postings of one account for the account report, with running balances.
// The list owns its entries: adding one always stores a new entry holding a
// copy of the fields given.
class qevClsDetailedAccountEntryList {
public:
    using Item = std::shared_ptr<qevClsDetailedAccountEntry>;

    void addEntry(const qevClsDetailedAccountEntry& entry);
    void addEntry(qevClsDetailedAccountEntry&& entry);
    void Clear() { m_items.clear(); }
    // Appends a new entry of these values and returns it.
    Item Add(double amount, const QDate& date, qint32 kind, double balance, const QString& number,
             const QString& split, const QString& name);
    // By 1-based position; RaisedError SubscriptOutOfRange outside the list.
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    // By 1-based position; RaisedError SubscriptOutOfRange outside the list.
    void Remove(qint32 position);
    const QList<Item>& NewEnum() const { return m_items; }
    // Orders the entries by date and, on one date, by kind (invoices before
    // payments before the rest), and sets each running balance from
    // initialBal. A progress bar, when given, follows the copy, the ordering
    // and the rebuilding of the list, and is hidden at the end.
    void Sort(double initialBal, ProgressSink* prgProgress = nullptr);
    QDomElement ExportElements(const QString& listName, const QString& itemName) const;
    void ImportElements(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
    // The sum of the amounts as read (in cents), rounded to cents.
    double total() const;
    // Adds every posting of the books, of every date, to the lists of the
    // accounts of the tree they post to; a posting whose account is not in
    // the tree is dropped.
    static void fillList(const qevClsAccountList& tree);

private:
    void checkPosition(qint32 position) const;

    QList<Item> m_items;
};
