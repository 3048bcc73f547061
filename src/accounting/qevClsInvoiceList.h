#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class qevClsAccount;
class qevClsInvoice;
class qevClsInvoiceLineList;
class qevClsPerson;

// Receivable invoices read back with their lines under the filters that are
// set (ids -1 and added False are unset), in invoice id order. The account
// filters select lines, so an invoice holds only its lines that pass.
class qevClsInvoiceList {
public:
    using Item = std::shared_ptr<qevClsInvoice>;

    qint32 arAccountID = -1;
    qint32 accountID = -1;
    bool added = false;
    qint32 stocknum = -1;
    qint32 groupID = -1;
    qint32 miscID = -1;
    qint32 id = -1;

    void Clear();
    // A new invoice with the given one's values, sharing its lines,
    // customer and receivable account.
    void addInvoice(const qevClsInvoice& invoice);
    Item Add(const QDate& tDate, const std::shared_ptr<qevClsInvoiceLineList>& invoiceLineList,
             qint32 invoiceId, qint32 tmiscID, bool isDeal, const QString& qbid, qint32 tgroupID,
             const std::shared_ptr<qevClsPerson>& cust, const QDate& dueDate,
             const std::shared_ptr<qevClsAccount>& accountTo, bool addedFromStatChange,
             const QDate& dateToAdd);
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    const QList<Item>& NewEnum() const { return m_items; }
    // includeAllDealInv: the stock number selects every invoice stored under
    // it, not only the deal's sale invoice; set to True when added is set.
    void fillList(bool& includeAllDealInv, bool ignoredeposits);
    // The sum of the invoices' totals, rounded once to the cent.
    double total() const;
    // "(3, 5, 9)" for invoices 3, 5 and 9; empty for an empty list.
    QString IDsForQuery() const;

private:
    QList<Item> m_items;
};
