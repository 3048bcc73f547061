#include "inventory/RecordPickerServices.h"

#include "accounting/qevclsAccountDetailList.h"
#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsMiscRecords.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "service/qevClsVoreClient.h"

std::unique_ptr<qevClsPaymentGroupList>
RecordPickerServices::getDepositList(qint32 stockNumber, qevClsErrorMsgs& errmsgs,
                                     ProgressSink* progress)
{
    return m_client.getDepositList(stockNumber, errmsgs, progress);
}

bool RecordPickerServices::loadExistingDeposit(qint32 depositNumber, qevClsAccountDeposit& deposit,
                                               qevClsErrorMsgs& errmsgs, ProgressSink* progress)
{
    return m_client.loadExistingDeposit(depositNumber, deposit, errmsgs, progress);
}

bool RecordPickerServices::getDetailedDeal(qevClsDeal& deal, qevClsErrorMsgs& errmsgs,
                                           ProgressSink* progress)
{
    return m_client.getDetailedDeal(deal, errmsgs, progress);
}

std::unique_ptr<qevclsAccountDetailList>
RecordPickerServices::checksOfStock(qint32 stockNumber, qevClsErrorMsgs& errmsgs,
                                    ProgressSink* progress)
{
    const QDate none = EmptyDates::noDate();
    return m_client.getAccountDetails(errmsgs, -1, none, none, -1, -1, -1, true, -1, -1, QString(),
                                      QString(), stockNumber, -1, progress);
}

bool RecordPickerServices::removeDeal(qint32 stockNumber, bool isDeal, qint32 user,
                                      qevClsErrorMsgs& errmsgs, ProgressSink* progress)
{
    Q_UNUSED(progress)
    return m_client.removeDeal(stockNumber, isDeal, user, errmsgs);
}

bool RecordPickerServices::loadLastPayment(qint32 stockNumber, qevClsPaymentGroup& group,
                                           qevClsErrorMsgs& errmsgs, ProgressSink* progress)
{
    Q_UNUSED(progress)
    return m_client.loadLastPayment(stockNumber, group, errmsgs);
}

bool RecordPickerServices::removepayment(qint32 user, qint32 paymentGroupId, qint32 stockNumber,
                                         qevClsErrorMsgs& errmsgs)
{
    // A payment taken back from the results window: no account position or
    // misc list to show afterwards, no change check to void.
    qevClsVoreClient::DeskPosition position;
    qevClsMiscRecords miscList;
    bool lockFlag = false;
    return m_client.removepayment(user, paymentGroupId, stockNumber, position, miscList, lockFlag,
                                  false, true, errmsgs);
}
