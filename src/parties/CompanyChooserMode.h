#pragma once

#include "parties/CompanyRole.h"

// The ways a window opens the company chooser: which role it lists, which
// role a company added there gets, and where the chosen or added company goes.
class CompanyChooserMode {
public:
    enum Mode {
        optNewAuction,
        optNewDealer,
        optBosAuction,
        optEditAuctionSource,
        optEditAuctionBuyer,
        optEditDealerSource,
        optRepair,
        optAddInvestment,
        optEditInvestment,
        optEditTransaction,
        optJE,
        optTransaction,
        optFindCheck,
        optBankDeposit
    };
    static constexpr int modeCount = 14;

    // Where a company handed back goes.
    enum class Target { Opener, SharedCompany, Nobody };

    struct Rules {
        CompanyRole listed; // None lists every company, former ones too
        CompanyRole preset; // the role ticked on the company window
        Target okTarget;    // a row chosen with OK
        Target addTarget;   // a company saved through Add/Edit Company
        bool addAllowed;    // Add/Edit Company enabled
        bool loadsAtOpen;   // the opener fills the list before showing it
    };

    static Rules rules(Mode mode);
};
