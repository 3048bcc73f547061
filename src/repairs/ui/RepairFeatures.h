#pragma once

#include "app/ui/MainFormFeatures.h"
#include "repairs/ui/qevFrmInsideLaborTrackingSheet.h"
#include "repairs/ui/qevFrmRepair.h"

class qevFrmMainForm;
class qevFrmRepairBill;
class qevfrmRemoveREpair;

// The main window's ways into the repair menu and the labour sheet, with
// their windows connected to the vehicle finder, the lists of bills and misc
// rows and the company and customer choosers.
class RepairFeatures {
public:
    static MainFormFeatures::Opener repairMenu();
    static MainFormFeatures::Opener trackLabor();

    // The pickers of the repair menu's windows opened from the main window.
    static qevFrmRepair::Pickers pickers(qevFrmMainForm& form);
    // The find-vehicle hook of the labour sheet opened from the main window.
    static qevFrmInsideLaborTrackingSheet::FindVehicle
    labourFinder(qevFrmMainForm& form, qevFrmInsideLaborTrackingSheet& sheet);
};
