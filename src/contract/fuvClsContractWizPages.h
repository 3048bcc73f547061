#pragma once

#include <memory>

class fuvClsAmountFinancedPage;
class fuvClsContractSummaryPage;
class fuvClsContractWizPage;
class fuvClsPaymentSchedulePage;
class fuvClsPrintContractPage;
class fuvClsSelectVehiclePage;

// Makes the eight page windows of the contract wizard. The windows live in the
// user interface; the controller knows them only through these interfaces.
class fuvClsContractWizPages {
public:
    virtual ~fuvClsContractWizPages() = default;

    virtual std::unique_ptr<fuvClsContractWizPage> createSalesperson() = 0;
    virtual std::unique_ptr<fuvClsContractWizPage> createSelectBuyer() = 0;
    virtual std::unique_ptr<fuvClsSelectVehiclePage> createSelectVehicle() = 0;
    virtual std::unique_ptr<fuvClsContractWizPage> createEnterTradeIn() = 0;
    virtual std::unique_ptr<fuvClsAmountFinancedPage> createAmountFinanced() = 0;
    virtual std::unique_ptr<fuvClsPaymentSchedulePage> createPaymentSchedule() = 0;
    virtual std::unique_ptr<fuvClsContractSummaryPage> createContractSummary() = 0;
    virtual std::unique_ptr<fuvClsPrintContractPage> createPrintContract() = 0;
};
