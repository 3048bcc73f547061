#pragma once

#include <QList>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsBucket;
class qevClsInvoiceLine;

// The lines of a receivable invoice in order.
class qevClsInvoiceLineList {
public:
    using Item = std::shared_ptr<qevClsInvoiceLine>;

    void Clear();
    // A new line with the given line's values, sharing its account and role.
    void addLine(const qevClsInvoiceLine& line);
    Item Add(double amount, const std::shared_ptr<qevClsAccount>& account,
             const std::shared_ptr<qevClsBucket>& bucket, qint32 id, qint32 forID,
             const QString& description);
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    const QList<Item>& NewEnum() const { return m_items; }
    // Replaces the lines by copies that share no object with the given list.
    void copy(const qevClsInvoiceLineList& newList);

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& ElementName, const QString& ChildName) const;
    QString ToString() const;
    void FromString(const QString& tStr);

private:
    QList<Item> m_items;
};
