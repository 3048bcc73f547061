#include "deal/qevClsDealDetailList.h"

#include "common/RaisedError.h"

void qevClsDealDetailList::swapItems(QList<qint32>& index, qint32 a, qint32 b)
{
    if (a < 0 || b < 0 || a >= index.size() || b >= index.size())
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
    const qint32 kept = index.at(a);
    index[a] = index.at(b);
    index[b] = kept;
}
