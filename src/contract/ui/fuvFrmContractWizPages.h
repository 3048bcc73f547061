#pragma once

#include "contract/fuvClsContractWizPages.h"
#include "contract/fuvClsDepositSource.h"

#include <QSharedPointer>
#include <functional>
#include <memory>

class fuvClsContractWizDb;
class fuvClsVehicle;
class qevClsDeal;
class qevClsPerson;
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
    // The customer chooser of the buyers page's Search buttons.
    void setCustomerChooser(std::function<std::shared_ptr<qevClsPerson>()> chooser)
    {
        m_chooser = std::move(chooser);
    }

    // Search Inventory of the vehicle page (see fuvFrmSelectVehicle::CarFinder).
    void setCarFinder(
        std::function<QSharedPointer<fuvClsVehicle>(QList<fuvClsDepositSource::Payment>&)> finder)
    {
        m_finder = std::move(finder);
    }

    // How the summary page's Print Reciept builds the contract's deal (see
    // fuvFrmContractSummary::setDealMaker).
    using DealMaker = std::function<void(qevClsDeal&, const fuvClsContractWizDb&)>;
    void setDealMaker(DealMaker maker) { m_dealMaker = std::move(maker); }

private:
    DealMaker m_dealMaker;
    std::function<QSharedPointer<fuvClsVehicle>(QList<fuvClsDepositSource::Payment>&)> m_finder;
    fuvClsTradePayoffSource* m_payoffSource = nullptr;
    std::function<std::shared_ptr<qevClsPerson>()> m_chooser;
};
