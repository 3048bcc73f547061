#pragma once

#include "accounting/qevClsAccount.h"
#include "common/fuvModMath.h"

#include <QDate>
#include <QString>
#include <cmath>

// Small steps every posting to the accounting package shares.
namespace QbPostingSteps {

// An amount as the package is sent it: the money rounding to cents, then
// a plain round to cents once more.
inline QString centsText(double amount)
{
    return QString::number(std::round(fuvModMath::roundTo(amount, 2) * 100.0) / 100.0, 'f', 2);
}

inline QString dateText(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// False when the account still has no list id after it was read again.
inline bool accountSynchronized(qevClsAccount& account)
{
    if (account.qbid.isEmpty())
        account.fromID(-1);
    return !account.qbid.isEmpty();
}

inline QString accountNotSynchronized(const qevClsAccount& account)
{
    return QStringLiteral("Account: ") + account.acctName +
           QStringLiteral(" is not synchronized with quickbooks.");
}

} // namespace QbPostingSteps
