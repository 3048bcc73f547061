#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class GridSink;
class ProgressSink;
class QDomElement;
class qevClsAccountDetail;

// The register lines of one account, or the checks a search found, with the
// filters that the query filling it reads.
class qevclsAccountDetailList {
public:
    using Item = std::shared_ptr<qevClsAccountDetail>;

    // The filters (unset: -1, the empty date 1/1/1900, empty texts, false).
    // A register (checksOnly false) reads acctid alone; a check search reads
    // every filter that is set.
    qint32 OtherId = -1;
    qint32 stocknum = -1;
    QString maxNumber;
    QString minNumber;
    bool checksOnly = false;
    qint32 vendID = -1;
    qint32 custID = -1;
    qint32 forAcctID = -1;
    QDate maxDate = EmptyDates::noDate();
    QDate minDate = EmptyDates::noDate();
    double maxAmount = -1;
    double minAmount = -1;
    qint32 acctid = -1;

    void Clear();
    // Appends a copy: later changes to line leave the list alone.
    void AddItem(const qevClsAccountDetail& line);
    Item Add();
    Item Add(const QDateTime& tDate, const QString& Payee, const QString& account,
             const QString& Number, double Payment, double Deposit, qint32 tType, qint32 id);
    // By 1-based position; RaisedError SubscriptOutOfRange outside the list
    // (for Remove too).
    Item item(qint32 position) const;
    qint32 Count() const { return qint32(m_items.size()); }
    void Remove(qint32 position);
    const QList<Item>& NewEnum() const { return m_items; }

    // Appends the register of acctid, or the checks the filters find. A
    // database failure raises DbException; the lines read before it stay.
    void fillList();

    // A heading row, then line n in grid row n with a running balance
    // (deposits minus payments, whatever the account's type).
    void addToGrid(GridSink& grid) const;
    // The running balance after line position (0 before the first line).
    double Balance(qint32 position) const;

    void ImportElements(const QDomElement& element);
    QDomElement ExportElements(const QString& elementName, const QString& childName) const;
    QString ToString() const;
    void FromString(const QString& text);

    // By date, then number as text, then kind, in a heap sort (lines equal in
    // all three keep no particular order); the list then holds copies. The
    // progress bar may be absent.
    void Sort(ProgressSink* progress = nullptr);

private:
    void fillRegister();
    void fillChecks();
    // Sifts the index slot p down a heap of the first m slots; the bar, when
    // there is one, goes up by one at each comparison of two children.
    static void siftDown(const QList<Item>& rows, QList<qint32>& index, qint32 p, qint32 m,
                         ProgressSink* progress);
    static QList<qint32> heapSorted(const QList<Item>& rows, ProgressSink* progress);

    QList<Item> m_items;
};
