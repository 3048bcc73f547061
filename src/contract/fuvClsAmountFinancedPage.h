#pragma once

#include "contract/fuvClsContractWizPage.h"

// What the controller sets on the amount-financed page when the wizard opens
// and after a contract was read from a file.
class fuvClsAmountFinancedPage : public fuvClsContractWizPage {
public:
    // Negative becomes 0, otherwise truncated to cents.
    virtual void setDefaultLicenseFee(double fee) = 0;
    // A rate outside 0 to 1 becomes 0.
    virtual void setDefaultInventoryTaxRate(double rate) = 0;
    virtual void setDefaultSalesTaxRate(double rate) = 0;
    virtual void setShowDeferredOptions(bool show) = 0;
    virtual void setShowDealersInventoryTaxRate(bool show) = 0;
    // The trade-in credit and payoff boxes belong to the trade-in page.
    virtual void setTradeInBoxesEnabled(bool enabled) = 0;
    // Shows the licence fee choice of the contract now held.
    virtual void cboLicenseFee_Display() = 0;
};
