#pragma once

#include "deal/qevClsDetailedDeal.h"

#include <QList>
#include <memory>

// The deals of a vehicle's history, each with its lines, in order.
class qevClsDetailedDealList {
public:
    using Item = std::shared_ptr<qevClsDetailedDeal>;

    // One line per deal plus one per detail line.
    qint16 linecount() const;
    void Clear() { m_items.clear(); }
    // Appends a detailed deal holding the very line list and deal given.
    Item Add(std::shared_ptr<qevClsDealDetailList> details, std::shared_ptr<qevClsDeal> deal);
    Item AddItem(qevClsDetailedDeal& item);
    // 1-based; RaisedError SubscriptOutOfRange outside the list.
    qevClsDetailedDeal& item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    const QList<Item>& NewEnum() const { return m_items; }

    QDomElement ExportElements(const QString& name, const QString& childName) const;
    void ImportElements(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    QList<Item> m_items;
};
