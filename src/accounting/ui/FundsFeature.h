#pragma once

#include "accounting/ui/qevFrmAccounting.h"
#include "accounting/ui/qevFrmAccounts.h"

class FundsChoosers;
class FundsServices;
class qevClsAccountDetail;
class qevClsPreferences;

// The Accounting window's openers of the fund transfer, fee and investment
// windows, and the Accounts window's opening of a stored investment.
class FundsFeature {
public:
    // Both must outlive the openers; without them no opener is added.
    struct Windows {
        FundsServices* services = nullptr;
        FundsChoosers* choosers = nullptr;
        // The program preferences the accounting search hands on.
        qevClsPreferences* prefs = nullptr;
        explicit operator bool() const { return services && choosers; }
    };

    // "Transfer Funds", "Add Fee", "Add Investment" and the three edit buttons.
    static void addOpeners(qevFrmAccounting::Openers& openers, Windows windows);
    // An investment line of an account's register, opened alone in the
    // Transfer Funds window, which closes after one save or deletion.
    static qevFrmAccounts::DrillResult openInvestment(Windows windows, qevClsAccountDetail& line,
                                                      qint32 shownAccountId, QWidget* parent);
};
