#pragma once

#include <QString>

// Which cashed checks of a deposit count as money banked on top of its
// payments. A check cashed with cash out of the very account the deposit
// empties (Undeposited Funds) took the place of that cash: the deposit banks
// it instead of the cash, so the books count it once, inside the payments.
// A check paid from any other account brought money of its own.
class DepositCashedChecks {
public:
    // The condition, for a statement over the cashed checks (alias check)
    // joined to their deposit (alias deposit), that keeps the checks banked
    // on top of the payments.
    static QString bankedOnTop(const QString& check, const QString& deposit);
};
