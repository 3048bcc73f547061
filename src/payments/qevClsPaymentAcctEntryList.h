#pragma once

#include <QDate>
#include <QList>
#include <memory>

class qevClsAccount;
class qevClsPaymentAccountingEntry;
class qevClsPerson;

// The payment accounting entries an older database holds, each tied to its
// receipt, payer and both accounts (entries missing one are not loaded).
class qevClsPaymentAcctEntryList {
public:
    using Item = std::shared_ptr<qevClsPaymentAccountingEntry>;

    void Clear();
    // A new entry with the given one's values (the objects are shared).
    void AddItem(const qevClsPaymentAccountingEntry& i);
    Item Add(double amount, const QDate& tDate, std::shared_ptr<qevClsAccount> fromAccount,
             std::shared_ptr<qevClsAccount> toAccount, std::shared_ptr<qevClsPerson> payer);
    // 1-based; a position outside the list raises RaisedError
    // SubscriptOutOfRange, as does Remove.
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    const QList<Item>& NewEnum() const { return m_items; }
    // Replaces the entries by every stored one.
    void fillList();

private:
    qsizetype checkedIndex(qint32 position) const;

    QList<Item> m_items;
};
