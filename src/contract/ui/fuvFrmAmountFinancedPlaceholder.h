#pragma once

#include "contract/fuvClsAmountFinancedPage.h"
#include "contract/ui/fuvFrmPlaceholderPage.h"

// Stands in for the amount-financed page until it is part of the program.
class fuvFrmAmountFinancedPlaceholder : public fuvFrmPlaceholderPage<fuvClsAmountFinancedPage> {
public:
    fuvFrmAmountFinancedPlaceholder() : fuvFrmPlaceholderPage(QStringLiteral("Amount Financed")) {}
    void setDefaultLicenseFee(double) override {}
    void setDefaultInventoryTaxRate(double) override {}
    void setDefaultSalesTaxRate(double) override {}
    void setShowDeferredOptions(bool) override {}
    void setShowDealersInventoryTaxRate(bool) override {}
    void setTradeInBoxesEnabled(bool) override {}
    void displayLicenseFee() override {}
};
