#pragma once

#include "deal/qevClsDealDetail.h"

#include <QList>
#include <functional>
#include <memory>

class ProgressSink;

// The dated lines of a deal, in order. Its index swap and heap sort are the
// ones every sortable list shares.
class qevClsDealDetailList {
public:
    using Line = std::shared_ptr<qevClsDealDetail>;

    // Exchanges the entries at positions a and b of the index array. A
    // position outside the array raises RaisedError SubscriptOutOfRange (9)
    // and leaves the array as it was.
    static void swapItems(QList<qint32>& index, qint32 a, qint32 b);
    // The positions 0 to count - 1 in ascending order of compare(a, b) (a
    // heap sort; equal items keep no particular order). A progress bar is
    // stepped for every comparison of two children.
    static QList<qint32> sortedOrder(qint32 count,
                                     const std::function<qint32(qint32, qint32)>& compare,
                                     ProgressSink* progress);
    // The same order, stepping a progress bar that the caller has set up
    // (one step per comparison of two children) and leaving it as it is.
    static QList<qint32> heapOrder(qint32 count,
                                   const std::function<qint32(qint32, qint32)>& compare,
                                   ProgressSink* progress);
    // The heap sort of the positions 0 to count - 1 with a list's own sift
    // step: siftDown(index, a, m) sifts the entry at a down within the
    // first m entries.
    using SiftStep = std::function<void(QList<qint32>& index, qint32 a, qint32 m)>;
    static QList<qint32> heapOrder(qint32 count, const SiftStep& siftDown);
    // The sift step the heap sorts share: the entry at a goes down within
    // the first m entries while a child compares above it (the right child
    // when the left one compares below it); a progress bar is stepped for
    // every comparison of two children.
    static void siftDown(QList<qint32>& index, qint32 a, qint32 m,
                         const std::function<qint32(qint32, qint32)>& compare,
                         ProgressSink* progress);

    void Clear() { m_lines.clear(); }
    // Appends a new line; the type object is shared, not copied.
    Line Add(const QDateTime& date, double amount, const QString& description,
             std::shared_ptr<qevClsDealDetailType> type);
    Line AddItem(qevClsDealDetail& line);
    // The sum of the amounts of lines 1 to position (0 below 1); RaisedError
    // SubscriptOutOfRange past the last line.
    double Balance(qint16 position) const;
    // 1-based; RaisedError SubscriptOutOfRange outside the list.
    qevClsDealDetail& item(qint32 position) const;
    qint32 Count() const { return qint32(m_lines.size()); }
    void Remove(qint32 position);
    const QList<Line>& NewEnum() const { return m_lines; }
    // Earliest first.
    void Sort(ProgressSink* progress = nullptr);

    QDomElement ExportElements(const QString& name, const QString& childName) const;
    void ImportElements(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    QList<Line> m_lines;
};
