#pragma once

#include "accounting/qevClsAccountDepositItem.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class GridSink;
class QDomElement;

// The received payments of one deposit, in receipt-number order. The filters
// pick them: the undeposited payments of a location (deposit number 0) or
// the payments of a saved deposit (its number), of one kind or of both.
class qevClsAccountDepositItemList {
public:
    using Item = std::shared_ptr<qevClsAccountDepositItem>;

    QString location;
    qint32 depositId = 0;
    bool checkCashMoneyOrderOnly = false;
    bool creditCardsOnly = false;

    void Clear()
    {
        m_items.clear();
        m_itemKeys.clear();
        m_keys.clear();
    }
    // A copy of the item is appended.
    void AddItem(const qevClsAccountDepositItem& item);
    Item Add(const QString& paymentBy, double creditCard, double cash, double checkMo,
             const QDateTime& payDate, const QString& wayPaid, const QString& takenBy,
             const QString& location, const QString& qbid, qint32 id, const QString& stocknum,
             qint16 waypaidid, const QString& key = {});
    // Replaces the items by the payments the filters select.
    void fillList();
    double totalCash() const;
    double totalCheckAndMoneyorder() const;
    double totalCreditCard() const;
    // Position from 1, or the key given to Add (letter case ignored); a
    // position outside the list raises RaisedError SubscriptOutOfRange and a
    // key no item has InvalidArgument, here and in Remove.
    Item item(qint32 position) const;
    Item item(const QString& key) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    void Remove(const QString& key);
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Headings in row 0, item n in row n, two empty rows below; returns the
    // row count (items + 3).
    qint32 addToGrid(GridSink& grid) const;
    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    // Payments taken later than the moment (date and time of day) leave the list.
    void removeAfterReciptDate(const QDateTime& date);
    // Payments whose receipt number is the number or above leave the list.
    void removeAfterReciptNumber(qint32 number);

private:
    void removeAt(qsizetype index);

    QList<Item> m_items;
    // The key of each item in lower case, beside it (empty: none), so an
    // item leaves the key table without a search of the table.
    QList<QString> m_itemKeys;
    QHash<QString, Item> m_keys; // by key in lower case
};
