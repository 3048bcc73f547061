#include "payments/ui/DeskPickerServices.h"

#include "deal/qevClsMiscRecords.h"
#include "service/qevClsVoreClient.h"

bool DeskPickerServices::loadLastPayment(qint32 stockNumber, qevClsPaymentGroup& group,
                                         qevClsErrorMsgs& errmsgs, ProgressSink* progress)
{
    Q_UNUSED(progress)
    return client().loadLastPayment(stockNumber, group, errmsgs);
}

bool DeskPickerServices::removepayment(qint32 user, qint32 paymentGroupId, qint32 stockNumber,
                                       qevClsErrorMsgs& errmsgs)
{
    qevClsVoreClient::DeskPosition position;
    qevClsMiscRecords misc;
    bool locked = false;
    return client().removepayment(user == -1 ? m_user : user, paymentGroupId, stockNumber, position,
                                  misc, locked, false, true, errmsgs);
}
