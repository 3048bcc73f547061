#include "deal/FacadePayoffSource.h"

#include "common/qevClsArray.h"
#include "deal/qevClsMiscRecords.h"
#include "service/qevClsVoreClient.h"

bool FacadePayoffSource::owed(qint32 stockNumber, const QDate& date, qint32 user, Owed& owed,
                              qevClsErrorMsgs& errmsgs)
{
    double notePayment = 0, dueNow = 0, futureDue = 0, behindAhead = 0;
    qevClsMiscRecords misc;
    QDate futureDate;
    qevClsArray warnings;
    QDateTime serverTime;
    qint16 perYear = 0;
    // The payoff window books no late fee: it only looks.
    return m_client.getOwedForDeal(
        stockNumber, date, owed.payoff, notePayment, dueNow, misc, futureDate, futureDue, user,
        warnings, behindAhead, owed.intTaxCar, false, serverTime, perYear, owed.payoffWSC, errmsgs);
}

bool FacadePayoffSource::unlock(qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    return m_client.unlockBuyerTable(stockNumber, errmsgs);
}
