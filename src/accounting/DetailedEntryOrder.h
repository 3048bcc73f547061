#pragma once

#include <QList>
#include <memory>
#include <vector>

class ProgressSink;
class qevClsDetailedAccountEntry;

// The order of an account's history: the entries' positions by date and, on
// one date, by the rank of their kind.
class DetailedEntryOrder {
public:
    using Items = QList<std::shared_ptr<qevClsDetailedAccountEntry>>;

    // A counting sort over the days the history spans, in one pass over the
    // entries and one over the days; entries of one date and rank as they
    // were filed. Empty when the history is empty or spans too many days.
    static std::vector<qsizetype> byDateAndKind(const Items& items);
    // A heap sort, the bar's value going up by one at each comparison of two
    // children while a slot sifts down.
    static std::vector<qsizetype> heapSorted(const Items& items, ProgressSink& progress);
};
