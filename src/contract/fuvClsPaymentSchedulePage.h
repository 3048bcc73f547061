#pragma once

#include "contract/fuvClsContractWizPage.h"

#include <QtGlobal>

// What the controller sets on the payment-schedule page.
class fuvClsPaymentSchedulePage : public fuvClsContractWizPage {
public:
    // 0 sales tax deferred, 1 sales tax advanced.
    virtual void selectContractType(qint32 type) = 0;
    virtual void setEnableContractType(bool enable) = 0;
    // Picks the "Number Of Payments" option before a contract is read in.
    virtual void selectNumberOfPayments() = 0;
};
