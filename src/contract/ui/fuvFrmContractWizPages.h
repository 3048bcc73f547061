#pragma once

#include "contract/fuvClsContractWizPages.h"

class fuvClsTradePayoffSource;

// Makes the contract wizard's page windows. Pages 4 to 7 (trade-in and
// finance) are made in fuvFrmContractWizPagesFinance.cpp.
class fuvFrmContractWizPages : public fuvClsContractWizPages {
public:
    std::unique_ptr<fuvClsContractWizPage> createSalesperson() override;
    std::unique_ptr<fuvClsContractWizPage> createSelectBuyer() override;
    std::unique_ptr<fuvClsSelectVehiclePage> createSelectVehicle() override;
    std::unique_ptr<fuvClsContractWizPage> createEnterTradeIn() override;
    std::unique_ptr<fuvClsAmountFinancedPage> createAmountFinanced() override;
    std::unique_ptr<fuvClsPaymentSchedulePage> createPaymentSchedule() override;
    std::unique_ptr<fuvClsContractSummaryPage> createContractSummary() override;
    std::unique_ptr<fuvClsPrintContractPage> createPrintContract() override;

    // Where the trade-in page looks up payoffs (not owned; none: typed by hand).
    void setTradePayoffSource(fuvClsTradePayoffSource* source) { m_payoffSource = source; }

private:
    fuvClsTradePayoffSource* m_payoffSource = nullptr;
};
