#pragma once

#include "accounting/ui/DepositChoosers.h"

class qevClsVoreClient;

// The deposit window's choosers: the program's results list, which loads the
// picked saved deposit through the facade, and the customer window, acting
// for one employee.
class PickerDepositChoosers : public DepositChoosers {
public:
    PickerDepositChoosers(qevClsVoreClient& client, qint32 user) : m_client(client), m_user(user) {}

    std::shared_ptr<qevClsAccountDeposit>
    chooseSavedDeposit(QWidget* parent, qint32 purpose,
                       std::shared_ptr<qevClsAccountDeposits> deposits) override;
    std::shared_ptr<qevClsCashedCheck>
    chooseCashedCheck(QWidget* parent, std::shared_ptr<qevClsCashedChecks> checks) override;
    bool chooseCustomer(QWidget* parent, qevClsPerson& person) override;
    void choosePayer(QWidget* parent) override;

private:
    qevClsVoreClient& m_client;
    qint32 m_user;
};
