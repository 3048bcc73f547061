#pragma once

#include "service/SalePaymentTaker.h"

#include <memory>

class qevClsPaymentGroup;

// The payment window's road back to a client: a payment taken is handed
// back through the client's paymentGroup as well, with its Error_Occurred
// cleared; a window closed without one hands nothing back and leaves the
// flag as the client set it.
class HandedBackPayment final : public SalePaymentTaker {
public:
    HandedBackPayment(SalePaymentTaker& window, std::shared_ptr<qevClsPaymentGroup>& paymentGroup,
                      bool& errorOccurred)
        : m_window(window), m_paymentGroup(paymentGroup), m_errorOccurred(errorOccurred)
    {}

    bool takePayment(const Request& request, qevClsPaymentGroup& group) override;

private:
    SalePaymentTaker& m_window;
    std::shared_ptr<qevClsPaymentGroup>& m_paymentGroup;
    bool& m_errorOccurred;
};
