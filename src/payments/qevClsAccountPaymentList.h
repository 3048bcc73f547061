#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccountPayment;

// Items due or paid on an account (qevClsAccountPayment): the items due on a
// deal in payment order, or the misc charges one payment settled (printed
// on the receipt).
class qevClsAccountPaymentList {
public:
    using Item = std::shared_ptr<qevClsAccountPayment>;

    void Clear();
    // Reorders the items for payment as of tDate: each item is inserted
    // into a new sequence before the members it comes before, compared from
    // the last member towards the first; the list then holds new items.
    void Sort(const QDate& tDate);
    // The positions of the items in payment order (each inserted in turn
    // before the members it comes ahead of), the one place that order is kept.
    static QList<qsizetype> paymentOrder(const QList<Item>& items, const QDate& tDate);
    Item Add(double amount, const QDate& DateDue, qint32 paymentType, qint16 miscID,
             const QString& invoiceID, const QString& description);
    // 1-based; a position outside the list raises "Subscript out of range".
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
