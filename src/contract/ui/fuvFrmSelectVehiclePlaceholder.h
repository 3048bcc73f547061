#pragma once

#include "contract/fuvClsSelectVehiclePage.h"
#include "contract/ui/fuvFrmPlaceholderPage.h"

// Stands in for the vehicle page until it is part of the program.
class fuvFrmSelectVehiclePlaceholder : public fuvFrmPlaceholderPage<fuvClsSelectVehiclePage> {
public:
    fuvFrmSelectVehiclePlaceholder() : fuvFrmPlaceholderPage(QStringLiteral("Select Vehicle")) {}
    void setDepositList(QSharedPointer<fuvClsDepositList>) override {}
    void searchInventory() override {}
};
