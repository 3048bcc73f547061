#pragma once

#include "accounting/ui/FundsFeature.h"
#include "accounting/ui/qevFrmAccounting.h"
#include "accounting/ui/qevFrmFindChecks.h"
#include "app/ui/MainFormFeatures.h"

#include <functional>
#include <memory>

class AccountingServices;
class CheckServices;
class DepositChoosers;
class DepositServices;
class FindChecksServices;
class qevClsDeal;
class JournalPartyChooser;
class QuickBooksSyncServices;
class qevFrmBankDeposit;
class qevClsOtherName;
class qevClsPreferences;

// The main window's Accounting button: the hub with the windows of the books
// that are part of the program, acting for the logged-in employee.
class AccountingFeature {
public:
    // The other-name chooser of the check writer's payee.
    using OtherNameChooser = std::function<bool(QWidget*, std::shared_ptr<qevClsOtherName>&)>;
    // The register's searches and the vehicle of a check's split line; the
    // windows' Find buttons stay disabled without the services.
    struct Finding {
        FindChecksServices* services = nullptr;
        qevFrmFindChecks::Choosers choosers;
        std::function<std::shared_ptr<qevClsDeal>()> splitVehicle;
    };
    // The services of the windows that open only when they are given: the
    // accounting package's synchronisation and the register's searches.
    struct Windows {
        QuickBooksSyncServices* sync = nullptr;
        const Finding* finding = nullptr;
        FundsFeature::Windows funds{};
        DepositServices* deposits = nullptr;
        DepositChoosers* depositChoosers = nullptr;
    };

    // The chooser of the journal lines' customers and vendors may be absent
    // (nothing opens from the name field then); it is not owned.
    static MainFormFeatures::Opener opener(JournalPartyChooser* chooser = nullptr);
    // The hub's openers of the windows built here.
    // Without check services the check windows stay closed.
    // The find window in its bank-deposit mode over the window's last search.
    static void findBankDeposit(const Finding& finding, qevFrmBankDeposit& window);
    static qevFrmAccounting::Openers openers(AccountingServices& services,
                                             JournalPartyChooser* chooser,
                                             CheckServices* checks = nullptr,
                                             qevClsPreferences* prefs = nullptr,
                                             OtherNameChooser otherNames = {});
    static qevFrmAccounting::Openers openers(AccountingServices& services,
                                             JournalPartyChooser* chooser, CheckServices* checks,
                                             qevClsPreferences* prefs, OtherNameChooser otherNames,
                                             const Windows& windows);
};
