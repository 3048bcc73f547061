#pragma once

#include <QString>
#include <QtGlobal>

class qevClsAccountDeposit;
class qevClsBankDeposit;
class qevClsErrorMsgs;

// What the deposit windows ask of the facade, on behalf of the employee who
// opened it.
class DepositServices {
public:
    virtual ~DepositServices() = default;

    virtual bool getUndepositedPayments(const QString& location, qevClsAccountDeposit& deposit,
                                        bool creditCardsOnly, bool checkCashMoneyOrderOnly,
                                        qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addaccountDeposit(qevClsAccountDeposit& deposit, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addBankDeposit(qevClsBankDeposit& deposit, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool removeBankDeposit(qint32 depositId, qevClsErrorMsgs& errmsgs) = 0;
    // True when a deposit of that id is stored (then loaded into deposit).
    virtual bool loadBankDeposit(qint32 depositId, qevClsBankDeposit& deposit,
                                 qevClsErrorMsgs& errmsgs) = 0;
};
