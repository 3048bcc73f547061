#pragma once

#include "common/KeyedCollection.h"
#include "common/qevClsLongList.h"
#include "deal/qevClsMiscRecord.h"

#include <memory>

class GridSink;
class QDomElement;
class qevClsArray;

// An ordered list of misc-ledger rows, each at a 1-based position and under
// the decimal text of its Number, with the sums, look-ups and the search
// for the rows that make up an amount.
class qevClsMiscRecords {
public:
    using Item = QSharedPointer<qevClsMiscRecord>;

    qint32 stocknum = 0;

    bool isPaid(qint32 id) const;
    double TotalDue(qint32 id) const;
    void Clear();
    // Earliest due date; 1/1/2075 for an empty list.
    QDate getFirstDueDate() const;
    // Raises RaisedError DuplicateKey (the list unchanged) when a row with
    // that Number is already in the list.
    Item Add(double amount, qint32 Number, const QString& description, const QDate& DateDue,
             const QDate& DatePosted, qint32 ForID, qint32 id, double miscDueSum,
             const QDate& paymentDate);
    double total() const;
    // Raise RaisedError InvalidArgument for a missing position or key.
    Item item(qint32 position) const;
    Item item(const QString& key) const;
    qint32 Count() const { return m_items.count(); }
    void Remove(qint32 position);
    void Remove(const QString& key);
    QList<Item> NewEnum() const { return m_items.items(); }
    // Largest amount first; equal amounts keep their order.
    void sortByAmount();
    qint32 getBigAmountIndex() const;
    double sumFromIndex(qint32 position) const;
    qevClsArray numbersFromIndex(qint32 position) const;
    // The Numbers of the rows whose amounts add up to the target to the
    // cent: the first such set in the counting order of a mask whose bit k
    // selects position k + 1. Null when no set qualifies.
    std::unique_ptr<qevClsLongList> getSumTo(double target) const;

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& text);
    void addToGrid(GridSink& grid) const;

private:
    KeyedCollection<qevClsMiscRecord> m_items;
};
