#include "contract/fuvClsFacadeTradePayoff.h"

#include "common/qevClsErrorMsgs.h"
#include "service/qevClsVoreClient.h"

double fuvClsFacadeTradePayoff::tradePayoff(const QString& vin, const QDate& payoffDate)
{
    qevClsErrorMsgs errors;
    return m_client.getTradePayoff(vin, payoffDate, m_user, errors);
}
