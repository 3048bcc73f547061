#include "accounting/DepositCashedChecks.h"

using namespace Qt::Literals::StringLiterals;

QString DepositCashedChecks::bankedOnTop(const QString& check, const QString& deposit)
{
    return u"NOT EXISTS (SELECT 1 FROM tblTransactionRegister payout WHERE payout.ID = "_s + check +
           u".transactionID AND payout.AccountID = "_s + deposit + u".fromAccount)"_s;
}
