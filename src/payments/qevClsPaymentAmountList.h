#pragma once

#include <QList>
#include <QString>
#include <memory>

class QDomElement;
class qevClsPaymentAmount;
class qevClsWayPaid;

// Amounts by way paid, in insertion order, with their XML form.
class qevClsPaymentAmountList {
public:
    using Item = std::shared_ptr<qevClsPaymentAmount>;

    // A new item with the given one's amount, sharing its way paid.
    void addAmount(const qevClsPaymentAmount& payAmount);
    void Clear();
    Item Add(double amount, std::shared_ptr<qevClsWayPaid> wayPaid);
    // 1-based; a position outside the list raises RaisedError
    // SubscriptOutOfRange, as does Remove.
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    const QList<Item>& NewEnum() const { return m_items; }

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& ElementName, const QString& ChildName) const;
    QString ToString() const;
    void FromString(const QString& tStr);

private:
    qsizetype checkedIndex(qint32 position) const;

    QList<Item> m_items;
};
