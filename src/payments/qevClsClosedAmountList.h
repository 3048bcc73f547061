#pragma once

#include <QList>
#include <memory>

class qevClsAccount;
class qevClsClosedAmount;
class qevClsInvoice;

// The money still owed on an account when its status changes, each amount
// with the invoice it is owed on. Lives in memory only.
class qevClsClosedAmountList {
public:
    using Item = std::shared_ptr<qevClsClosedAmount>;

    void Clear();
    // A new item sharing the given one's invoice.
    void AddItem(const qevClsClosedAmount& closedAmount);
    Item Add(double amount, std::shared_ptr<qevClsInvoice> invoice);
    // 1-based; a position outside the list raises RaisedError
    // SubscriptOutOfRange, as does Remove.
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    const QList<Item>& NewEnum() const { return m_items; }
    // The sum rounded to cents.
    double total() const;
    // The plain sum of the amounts owed into that receivable account.
    double totalAR(const qevClsAccount& ar) const;
    // Does nothing: a copied deal does not take its closed amounts along.
    void copy(const qevClsClosedAmountList& newca);

private:
    QList<Item> m_items;
};
