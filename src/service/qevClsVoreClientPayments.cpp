#include "common/qevClsErrorMsgs.h"
#include "service/qevClsVoreClient.h"

bool qevClsVoreClient::getLateInfo(qint32 stockNumber, const QDate& compareDate, double& amtBehind,
                                   QDate& lastDueDate, QDate& NextDueDate, double& NextDueAmount,
                                   qevClsErrorMsgs& errmsgs, bool useLastpaymentdate) const
{
    Q_UNUSED(stockNumber)
    Q_UNUSED(compareDate)
    Q_UNUSED(amtBehind)
    Q_UNUSED(lastDueDate)
    Q_UNUSED(NextDueDate)
    Q_UNUSED(NextDueAmount)
    Q_UNUSED(useLastpaymentdate)
    return notAvailable(QStringLiteral("The figures of a late letter"), errmsgs);
}
