#include "service/HandedBackPayment.h"

#include "payments/qevClsPaymentGroup.h"

bool HandedBackPayment::takePayment(const Request& request, qevClsPaymentGroup& group)
{
    if (!m_window.takePayment(request, group))
        return false;
    // A group's copy carries no payments: the client's takes them from the
    // group's text form.
    auto handedBack = std::make_shared<qevClsPaymentGroup>();
    handedBack->FromString(group.ToString());
    m_paymentGroup = std::move(handedBack);
    m_errorOccurred = false;
    return true;
}
