#pragma once

#include <QString>
#include <QtGlobal>

class qevClsAccountDeposit;
class qevClsErrorMsgs;

// What the deposit window asks of the facade, on behalf of the employee who
// opened it.
class DepositServices {
public:
    virtual ~DepositServices() = default;

    virtual bool getUndepositedPayments(const QString& location, qevClsAccountDeposit& deposit,
                                        bool creditCardsOnly, bool checkCashMoneyOrderOnly,
                                        qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addaccountDeposit(qevClsAccountDeposit& deposit, qevClsErrorMsgs& errmsgs) = 0;
};
