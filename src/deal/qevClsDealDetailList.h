#pragma once

#include <QList>

// The detail lines of a deal. Its index swap is the one that the heap sorts
// of every sortable list share.
class qevClsDealDetailList {
public:
    // Exchanges the entries at positions a and b of the index array. A
    // position outside the array raises RaisedError SubscriptOutOfRange (9)
    // and leaves the array as it was.
    static void swapItems(QList<qint32>& index, qint32 a, qint32 b);
};
