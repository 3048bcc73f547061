#pragma once

#include "contract/fuvClsPaymentSchedulePage.h"
#include "contract/ui/fuvFrmPlaceholderPage.h"

// Stands in for the payment-schedule page until it is part of the program.
class fuvFrmPaymentSchedulePlaceholder : public fuvFrmPlaceholderPage<fuvClsPaymentSchedulePage> {
public:
    fuvFrmPaymentSchedulePlaceholder() : fuvFrmPlaceholderPage(QStringLiteral("Payment Schedule"))
    {}
    void selectContractType(qint32) override {}
    void setEnableContractType(bool) override {}
    void selectNumberOfPayments() override {}
};
