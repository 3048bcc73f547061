#include "records/qevClsAlert.h"

#include "common/qevClsErrorMsgs.h"
#include "records/StockRemarkStore.h"

bool qevClsAlert::addToDB(qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    if (Alert.isEmpty()) {
        errmsgs.Add(QStringLiteral("Comments cannot be zero length."));
        return false;
    }
    // The alert column holds 200 characters; a longer text would be cut
    // on one engine and refused on the other.
    if (Alert.size() > maximumLength) {
        errmsgs.Add(
            QStringLiteral("An alert cannot be longer than %1 characters.").arg(maximumLength));
        return false;
    }
    const qint32 stored =
        StockRemarkStore(StockRemarkStore::Kind::Alert).add(stockNumber, tDate, Alert, errmsgs);
    if (stored == -1)
        return false;
    id = stored;
    return true;
}
