#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

bool qevClsVoreClient::checkBuckets(qevClsErrorMsgs& errmsgs) const
{
    // Roles 1 to 24 are the ones the program lets the dealership bind; a
    // role is bound when some account carries its number.
    constexpr int lastBoundRole = 24;
    try {
        const int bound = Module1::getDatabase()
                              ->scalar(QStringLiteral("SELECT COUNT(DISTINCT bucketid) FROM "
                                                      "tblAccounts WHERE bucketid BETWEEN ? AND ?"),
                                       {1, lastBoundRole})
                              .toInt();
        if (bound == lastBoundRole)
            return true;
        errmsgs.Add(QStringLiteral("All Buckets have not yet been associated"));
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
    return false;
}
