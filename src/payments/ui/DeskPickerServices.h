#pragma once

#include "inventory/RecordPickerServices.h"

// The record pickers' calls into the payment desk: the last payment of a
// deal and its removal, through the facade's desk operations.
class DeskPickerServices : public RecordPickerServices {
public:
    DeskPickerServices(qevClsVoreClient& client, qint32 user)
        : RecordPickerServices(client), m_user(user)
    {}

    bool loadLastPayment(qint32 stockNumber, qevClsPaymentGroup& group, qevClsErrorMsgs& errmsgs,
                         ProgressSink* progress) override;
    bool removepayment(qint32 user, qint32 paymentGroupId, qint32 stockNumber,
                       qevClsErrorMsgs& errmsgs) override;

private:
    qint32 m_user;
};
