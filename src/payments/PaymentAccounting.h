#pragma once

#include "deal/qevClsDeal.h"

#include <QDate>
#include <memory>

class qevClsAccount;

// What posting, set-up and removal of payments share with the deal's
// accounting: the accounts of the posting roles they book on (the first
// account bound to the role), and the plain status change they ask for.
namespace PaymentAccounting {

constexpr qint32 undepositedFundsRole = 14;
constexpr qint32 clearingRole = 15;
constexpr qint32 soldNoteRole = 26;

// The role's account as a record of its own; nullptr when none is bound.
std::shared_ptr<qevClsAccount> accountOfRole(qint32 role);

// A change to the status on the date by the employee: no restock, no
// plates, no new stock.
qevClsDeal::StatusChange statusChange(qint32 newStatus, const QDate& date, qint32 updater,
                                      double blueBookValue, bool useDiscount);

} // namespace PaymentAccounting
