#pragma once

#include <QList>
#include <QString>
#include <memory>

class QDomElement;
class qevClsTxnItem;

// The transactions of the accounting package that one withdrawal deletes,
// in the order added, each under the key "<qbid> <txnType>": the same
// transaction is never deleted twice, while one id may appear once per type.
class qevClsTxnItemList {
public:
    using Item = std::shared_ptr<qevClsTxnItem>;

    void Clear();
    // Adds a copy of the item's four fields.
    Item AddItem(const qevClsTxnItem& item);
    // Nothing, and nothing added, when the key is already present.
    Item Add(const QString& qbid, qint32 txnType, const QString& depositId = QString(),
             const QString& invoiceqbid = QString());
    // By 1-based position or by key; raises RaisedError when absent.
    Item item(qint32 position) const;
    Item item(const QString& key) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    void Remove(const QString& key);
    const QList<Item>& NewEnum() const { return m_items; }

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& ElementName, const QString& ChildName) const;
    QString ToString() const;
    void FromString(const QString& tStr);

    static QString keyOf(const QString& qbid, qint32 txnType);

private:
    qsizetype indexOfKey(const QString& key) const;

    QList<Item> m_items;
};
