#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <memory>

class qevClsAccountDeposit;
class qevClsAccountDeposits;
class qevClsBankDeposit;
class qevClsCashedCheck;
class qevClsCashedChecks;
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
    // The saved deposit of that number, with its payments and cashed checks.
    virtual bool loadExistingDeposit(qint32 depositNumber, qevClsAccountDeposit& deposit,
                                     qevClsErrorMsgs& errmsgs) = 0;
    virtual bool removeAccountDeposit(qevClsAccountDeposit& deposit, qevClsErrorMsgs& errmsgs) = 0;
    // Saved deposits of the kind; of every location when location is empty.
    virtual std::unique_ptr<qevClsAccountDeposits>
    getaccountDepositList(bool creditCardOnly, bool cashOnly, const QString& location,
                          qevClsErrorMsgs& errmsgs) = 0;
    // Cashed checks within the set filters (ids and amounts -1 and the empty
    // date are unset).
    virtual std::unique_ptr<qevClsCashedChecks> getCashedCheckList(const QDate& minDate,
                                                                   const QDate& maxDate,
                                                                   double minAmt, double maxAmt,
                                                                   qevClsErrorMsgs& errmsgs) = 0;
    // Stores the check, or with remove set deletes it.
    virtual bool addCashedCheck(qevClsCashedCheck& check, bool remove,
                                qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addBankDeposit(qevClsBankDeposit& deposit, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool removeBankDeposit(qint32 depositId, qevClsErrorMsgs& errmsgs) = 0;
    // True when a deposit of that id is stored (then loaded into deposit).
    virtual bool loadBankDeposit(qint32 depositId, qevClsBankDeposit& deposit,
                                 qevClsErrorMsgs& errmsgs) = 0;
};
