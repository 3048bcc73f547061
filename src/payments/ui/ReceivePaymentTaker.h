#pragma once

#include "service/SalePaymentTaker.h"

class qevClsVoreClient;

// Takes a sale's payment with the Receive Payment window: the window is
// opened for the required amount and hands the prepared payment group back
// instead of posting it.
class ReceivePaymentTaker : public SalePaymentTaker {
public:
    explicit ReceivePaymentTaker(qevClsVoreClient& client) : m_client(client) {}

    bool takePayment(const Request& request, qevClsPaymentGroup& group) override;

private:
    qevClsVoreClient& m_client;
};
