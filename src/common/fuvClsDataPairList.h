#pragma once

#include "common/fuvClsDataPair.h"

#include <QList>

// An ordered list of data pairs at 1-based positions (pick lists, colours and
// features of the contract's vehicle). The list holds the pairs it is given;
// Change is raised by Append, Remove, Clear and CopyFrom, not by a change
// made to a pair inside the list.
class fuvClsDataPairList : public QObject {
    Q_OBJECT
public:
    using Item = QSharedPointer<fuvClsDataPair>;

    explicit fuvClsDataPairList(QObject* parent = nullptr);

    QSharedPointer<fuvClsDataPairList> copy() const;
    // Clear, then a copy of each of the other list's pairs, then Change.
    void CopyFrom(const fuvClsDataPairList& other);
    // Clear, then one pair per child element. Raises RaisedError for a null
    // element or an attribute that does not convert.
    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& listName, const QString& itemName) const;
    QString ToString() const;
    void FromString(const QString& text);
    // The values' texts (keys) joined with ", ".
    QString Values() const;
    QString Keys() const;
    // The pair at the position, or null outside 1 to Count.
    Item DataPair(qint16 position) const;
    qint16 Count() const { return qint16(m_items.size()); }
    QList<Item> NewEnum() const { return m_items; }
    void Add(const QString& value, qint16 key);
    void Append(const Item& pair);
    // Raises RaisedError InvalidArgument for a position outside the list.
    void Remove(qint16 position);
    // Positions of the first match, or -1.
    qint16 Find(const QVariant& value, qint16 key) const;
    qint16 FindValue(const QVariant& value) const;
    qint16 FindKey(qint16 key) const;
    void Clear();

signals:
    void Change();

private:
    QList<Item> m_items;
};
