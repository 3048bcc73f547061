#include "contract/ui/fuvFrmAmountFinanced.h"
#include "contract/ui/fuvFrmContractSummary.h"
#include "contract/ui/fuvFrmContractWizPages.h"
#include "contract/ui/fuvFrmEnterTradeIn.h"
#include "contract/ui/fuvFrmPaymentSchedule.h"

std::unique_ptr<fuvClsContractWizPage> fuvFrmContractWizPages::createEnterTradeIn()
{
    auto page = std::make_unique<fuvFrmEnterTradeIn>();
    page->loadReferenceLists();
    page->setPayoffSource(m_payoffSource);
    return page;
}

std::unique_ptr<fuvClsAmountFinancedPage> fuvFrmContractWizPages::createAmountFinanced()
{
    return std::make_unique<fuvFrmAmountFinanced>();
}

std::unique_ptr<fuvClsPaymentSchedulePage> fuvFrmContractWizPages::createPaymentSchedule()
{
    return std::make_unique<fuvFrmPaymentSchedule>();
}

std::unique_ptr<fuvClsContractSummaryPage> fuvFrmContractWizPages::createContractSummary()
{
    auto page = std::make_unique<fuvFrmContractSummary>();
    page->setDealMaker(m_dealMaker);
    return page;
}
