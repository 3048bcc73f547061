#pragma once

#include <QtGlobal>
#include <memory>

class QWidget;
class qevClsAccountDeposit;
class qevClsAccountDeposits;
class qevClsCashedCheck;
class qevClsCashedChecks;
class qevClsPerson;

// The windows the deposit windows open to pick a saved deposit, a cashed
// check, the customer a check is from or the payer of a line. Each answers null (or false) when
// the user closed it without a choice.
class DepositChoosers {
public:
    // What the saved deposit is picked for.
    static constexpr qint32 showDeposit = 23;
    static constexpr qint32 appendToDeposit = 35;

    virtual ~DepositChoosers() = default;
    // The saved deposit picked from the list, loaded in full.
    virtual std::shared_ptr<qevClsAccountDeposit>
    chooseSavedDeposit(QWidget* parent, qint32 purpose,
                       std::shared_ptr<qevClsAccountDeposits> deposits) = 0;
    virtual std::shared_ptr<qevClsCashedCheck>
    chooseCashedCheck(QWidget* parent, std::shared_ptr<qevClsCashedChecks> checks) = 0;
    // A customer with a full name and a way to reach them.
    virtual bool chooseCustomer(QWidget* parent, qevClsPerson& person) = 0;
    // The payer of a misc bank deposit's line: a customer, a vendor or an
    // other name, left in the program's shared parties.
    virtual void choosePayer(QWidget* parent) = 0;
};
