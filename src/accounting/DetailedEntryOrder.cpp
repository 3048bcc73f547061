#include "accounting/DetailedEntryOrder.h"

#include "accounting/qevClsDetailedAccountEntry.h"
#include "platform/ProgressSink.h"

#include <algorithm>
#include <limits>
#include <utility>

std::vector<qsizetype> DetailedEntryOrder::byDateAndKind(const Items& items)
{
    constexpr qint64 ranks = 6;
    constexpr qint64 mostSlots = 4'000'000;
    // Undated entries come first, as day 0; the dated ones from day 1.
    const qsizetype count = items.size();
    std::vector<qint64> slotOf(std::size_t(count), 0);
    qint64* slot = slotOf.data();
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    for (qsizetype i = 0; i < count; ++i) {
        const QDate& date = items.at(i)->tDate;
        slot[i] = date.isValid() ? date.toJulianDay() : std::numeric_limits<qint64>::min();
        if (slot[i] != std::numeric_limits<qint64>::min()) {
            first = std::min(first, slot[i]);
            last = std::max(last, slot[i]);
        }
    }
    const bool dated = first <= last;
    if (count == 0 || (dated && last - first >= mostSlots / ranks - 1))
        return {};
    const qint64 slotCount = ((dated ? last - first + 1 : 0) + 1) * ranks;
    std::vector<qsizetype> next(std::size_t(slotCount) + 1, 0);
    qsizetype* start = next.data();
    for (qsizetype i = 0; i < count; ++i) {
        const qint64 day = slot[i] == std::numeric_limits<qint64>::min() ? 0 : slot[i] - first + 1;
        slot[i] = day * ranks + qevClsDetailedAccountEntry::sortRank(items.at(i)->EntryType);
        ++start[slot[i] + 1];
    }
    for (qint64 k = 0; k < slotCount; ++k)
        start[k + 1] += start[k];
    std::vector<qsizetype> order(static_cast<std::size_t>(count));
    qsizetype* placed = order.data();
    for (qsizetype i = 0; i < count; ++i)
        placed[start[slot[i]]++] = i;
    return order;
}

std::vector<qsizetype> DetailedEntryOrder::heapSorted(const Items& items, ProgressSink& progress)
{
    std::vector<qsizetype> heap(std::size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        heap[std::size_t(i)] = i;
    const auto before = [&items, &heap](qsizetype a, qsizetype b) {
        return items.at(heap[std::size_t(a)])->compare(*items.at(heap[std::size_t(b)])) == -1;
    };
    const auto siftDown = [&](qsizetype a, qsizetype m) {
        while (a < m / 2) {
            qsizetype c = 2 * a + 1;
            if (2 * a + 2 < m) {
                progress.setValue(progress.value() + 1);
                if (before(c, 2 * a + 2))
                    c = 2 * a + 2;
            }
            if (!before(a, c))
                return;
            std::swap(heap[std::size_t(a)], heap[std::size_t(c)]);
            a = c;
        }
    };
    const qsizetype n = items.size();
    for (qsizetype i = n / 2 - 1; i >= 0; --i)
        siftDown(i, n);
    for (qsizetype k = n - 1; k >= 1; --k) {
        std::swap(heap[0], heap[std::size_t(k)]);
        siftDown(0, k);
    }
    return heap;
}
