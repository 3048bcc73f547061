#pragma once

#include <QDate>
#include <QList>
#include <memory>

class QDomElement;
class QString;
class qevClsAccountList;
class qevClsDetailedAccountEntry;

// The postings of one account for the account report, with running balances.
class qevClsDetailedAccountEntryList {
public:
    using Item = std::shared_ptr<qevClsDetailedAccountEntry>;

    qint32 Count() const { return qint32(m_items.size()); }
    // By 1-based position; nothing outside the list.
    Item item(qint32 position) const;
    void Add(const Item& entry) { m_items.append(entry); }
    void Add(Item&& entry) { m_items.append(std::move(entry)); }
    void Clear() { m_items.clear(); }
    // The sum of the amounts, rounded to cents.
    double total() const;
    // Orders the entries by date and, on one date, by kind (invoices before
    // payments before the rest), and sets each running balance from
    // initialBal.
    void Sort(double initialBal);
    // Adds the journal-entry and invoice postings dated from..to (an empty
    // or 1/1/1900 date is no limit) to the lists of the accounts of the tree
    // they post to; a posting whose account is not in the tree is dropped.
    static void fillList(const qevClsAccountList& tree, const QDate& from, const QDate& to);

    QDomElement ExportElements(const QString& listName, const QString& itemName) const;
    void ImportElements(const QDomElement& element);

private:
    QList<Item> m_items;
};
