#include "records/qevClsComment.h"

#include "common/qevClsErrorMsgs.h"
#include "records/StockRemarkStore.h"

bool qevClsComment::addToDB(qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    if (Comment.isEmpty()) {
        errmsgs.Add(QStringLiteral("Comment cannot be zero length"));
        return false;
    }
    const qint32 stored =
        StockRemarkStore(StockRemarkStore::Kind::Comment).add(stockNumber, tDate, Comment, errmsgs);
    if (stored == -1)
        return false;
    id = stored;
    return true;
}
