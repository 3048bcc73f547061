#pragma once

#include "accounting/qevClsAccountList.h"

// The posting roles the deal's accounting books on, and how it finds their
// accounts (the rule the invoice builders already use: the first account
// the role filter lists; empty when the role is not bound).
namespace DealPostingRoles {

constexpr qint32 inventory = 1;
constexpr qint32 carTax = 2;
constexpr qint32 invTax = 3;
constexpr qint32 miscCharge = 5;
constexpr qint32 deposit = 6;
constexpr qint32 itemPrincipal = 7;
constexpr qint32 carPrincipal = 8;
constexpr qint32 interest = 11;
constexpr qint32 costOfGoods = 13;
constexpr qint32 badDebtTradeIn = 16;
constexpr qint32 accountsRecievable = 17;
constexpr qint32 notesRecievable = 22;
constexpr qint32 tradeInOver = 23;
constexpr qint32 badDebtClosed = 24;
constexpr qint32 noteDiscount = 25;

qevClsAccountList::Item accountOf(qint32 role);

} // namespace DealPostingRoles
