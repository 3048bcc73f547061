#pragma once

#include <QtGlobal>

// The posting roles the deposits, cashed checks and their windows book on.
namespace DepositPostingRoles {

// Received payments and cashed checks wait here until a deposit banks them.
constexpr qint32 undepositedFunds = 14;
// A cashed check's payout lands here and leaves again for Undeposited Funds.
constexpr qint32 clearingAccount = 15;
// Takes the fee part of a credit-card deposit.
constexpr qint32 creditCardFees = 21;

} // namespace DepositPostingRoles
