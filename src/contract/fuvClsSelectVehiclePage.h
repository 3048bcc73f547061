#pragma once

#include "contract/fuvClsContractWizPage.h"

class fuvClsDepositList;

// What the controller asks of the vehicle page.
class fuvClsSelectVehiclePage : public fuvClsContractWizPage {
public:
    // The page works on its own copy of the contract's deposits.
    virtual void setDepositList(QSharedPointer<fuvClsDepositList> deposits) = 0;
    // Opens the inventory search as if Search Inventory had been clicked.
    virtual void cmdSearch_Click() = 0;
};
