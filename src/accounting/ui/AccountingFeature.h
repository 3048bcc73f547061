#pragma once

#include "accounting/ui/qevFrmAccounting.h"
#include "app/ui/MainFormFeatures.h"

#include <functional>
#include <memory>

class AccountingServices;
class CheckServices;
class DepositServices;
class JournalPartyChooser;
class qevClsOtherName;
class qevClsPreferences;

// The main window's Accounting button: the hub with the windows of the books
// that are part of the program, acting for the logged-in employee.
class AccountingFeature {
public:
    // The other-name chooser of the check writer's payee.
    using OtherNameChooser = std::function<bool(QWidget*, std::shared_ptr<qevClsOtherName>&)>;

    // The chooser of the journal lines' customers and vendors may be absent
    // (nothing opens from the name field then); it is not owned.
    static MainFormFeatures::Opener opener(JournalPartyChooser* chooser = nullptr);
    // The hub's openers of the windows built here.
    // Without check services the check windows stay closed.
    static qevFrmAccounting::Openers
    openers(AccountingServices& services, JournalPartyChooser* chooser,
            CheckServices* checks = nullptr, qevClsPreferences* prefs = nullptr,
            OtherNameChooser otherNames = {}, DepositServices* deposits = nullptr);
};
