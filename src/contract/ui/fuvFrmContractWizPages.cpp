#include "contract/ui/fuvFrmContractWizPages.h"

#include "contract/ui/fuvClsSystemContractPrinters.h"
#include "contract/ui/fuvFrmPrintContract.h"
#include "contract/ui/fuvFrmSalesperson.h"
#include "contract/ui/fuvFrmSelectBuyer.h"
#include "contract/ui/fuvFrmSelectVehicle.h"

std::unique_ptr<fuvClsContractWizPage> fuvFrmContractWizPages::createSalesperson()
{
    return std::make_unique<fuvFrmSalesperson>();
}

std::unique_ptr<fuvClsContractWizPage> fuvFrmContractWizPages::createSelectBuyer()
{
    auto page = std::make_unique<fuvFrmSelectBuyer>();
    if (m_chooser)
        page->setCustomerChooser(m_chooser);
    return page;
}

std::unique_ptr<fuvClsSelectVehiclePage> fuvFrmContractWizPages::createSelectVehicle()
{
    auto page = std::make_unique<fuvFrmSelectVehicle>();
    if (m_finder)
        page->setCarFinder(m_finder);
    return page;
}

std::unique_ptr<fuvClsPrintContractPage> fuvFrmContractWizPages::createPrintContract()
{
    return std::make_unique<fuvFrmPrintContract>(fuvClsSystemContractPrinters::instance());
}
