#include "contract/ui/fuvFrmContractWizPages.h"

#include "contract/ui/fuvFrmPlaceholderPage.h"
#include "contract/ui/fuvFrmPrintContractPlaceholder.h"
#include "contract/ui/fuvFrmSelectVehiclePlaceholder.h"

std::unique_ptr<fuvClsContractWizPage> fuvFrmContractWizPages::createSalesperson()
{
    return std::make_unique<fuvFrmPlaceholderPage<fuvClsContractWizPage>>(
        QStringLiteral("Salesperson"));
}

std::unique_ptr<fuvClsContractWizPage> fuvFrmContractWizPages::createSelectBuyer()
{
    return std::make_unique<fuvFrmPlaceholderPage<fuvClsContractWizPage>>(
        QStringLiteral("Customer And Insurance"));
}

std::unique_ptr<fuvClsSelectVehiclePage> fuvFrmContractWizPages::createSelectVehicle()
{
    return std::make_unique<fuvFrmSelectVehiclePlaceholder>();
}

std::unique_ptr<fuvClsPrintContractPage> fuvFrmContractWizPages::createPrintContract()
{
    return std::make_unique<fuvFrmPrintContractPlaceholder>();
}
