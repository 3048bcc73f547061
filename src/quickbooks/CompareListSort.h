#pragma once

#include "deal/qevClsDealDetailList.h"
#include "platform/ProgressSink.h"

#include <QList>
#include <functional>
#include <memory>

// The heap sort of the comparison lists: it moves positions in an index
// array, not entries, and gives back new entries over the same records in
// ascending order of the entries' compareTo. Not stable: when every pair
// compares equal, entries 1 .. n come out as 2 .. n, 1.
//
// Each entry's sort key (Entry::sortKey, compared by Entry::compareKeys as
// compareTo compares the entries) is read once into an array beside the
// index, so the many comparisons of a large list neither go back to the
// records nor copy their texts.
template <typename Entry>
class CompareListSort {
public:
    using Ptr = std::shared_ptr<Entry>;
    using Key = typename Entry::SortKey;
    // A new entry over the two records of the given one.
    using Renew = std::function<Ptr(const Entry&)>;

    static QList<Ptr> sorted(const QList<Ptr>& entries, qint32 sideCode, ProgressSink* bar,
                             const Renew& renew)
    {
        const qint32 n = qint32(entries.size());
        if (n == 0)
            return entries;
        if (bar) {
            bar->setMaximum(n);
            bar->setVisible(true);
            bar->setValue(0);
        }
        QList<Key> keys;
        keys.reserve(n);
        for (qint32 i = 1; i <= n; ++i) {
            if (bar)
                bar->setValue(i);
            keys.append(entries.at(i - 1)->sortKey(sideCode));
        }
        if (bar) {
            bar->setValue(0);
            bar->setMaximum(n * n);
        }
        QList<qint32> index(n);
        for (qint32 k = 0; k < n; ++k)
            index[k] = k + 1;
        for (qint32 i = n / 2 - 1; i >= 0; --i)
            siftDown(keys, index, i, n, bar);
        for (qint32 j = n; j >= 2; --j) {
            qevClsDealDetailList::swapItems(index, 0, j - 1);
            siftDown(keys, index, 0, j - 1, bar);
        }
        if (bar) {
            bar->setValue(0);
            bar->setMaximum(n);
        }
        QList<Ptr> result;
        result.reserve(n);
        for (qint32 k = 0; k < n; ++k) {
            result.append(renew(*entries.at(index.at(k) - 1)));
            if (bar)
                bar->setValue(k);
        }
        if (bar) {
            bar->setValue(0);
            bar->setVisible(false);
        }
        return result;
    }

private:
    static void siftDown(const QList<Key>& keys, QList<qint32>& index, qint32 a, qint32 size,
                         ProgressSink* bar)
    {
        const auto key = [&](qint32 at) -> const Key& {
            return keys.at(index.at(at) - 1);
        };
        const qint32 half = size / 2;
        while (a < half) {
            qint32 d = 2 * a + 1;
            if (2 * a + 2 < size) {
                if (Entry::compareKeys(key(2 * a + 1), key(2 * a + 2)) < 0)
                    d = 2 * a + 2;
                if (bar)
                    bar->setValue(bar->value() + 1);
            }
            if (Entry::compareKeys(key(a), key(d)) >= 0)
                return;
            qevClsDealDetailList::swapItems(index, a, d);
            a = d;
        }
    }
};
