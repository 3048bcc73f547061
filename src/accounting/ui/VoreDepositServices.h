#pragma once

#include "accounting/ui/DepositServices.h"

class qevClsVoreClient;

// The deposit windows' requests, passed to the facade with the logged-in
// employee, so the facade's access check applies to every write.
class VoreDepositServices final : public DepositServices {
public:
    VoreDepositServices(qevClsVoreClient& client, qint32 user) : m_client(client), m_user(user) {}

    bool getUndepositedPayments(const QString& location, qevClsAccountDeposit& deposit,
                                bool creditCardsOnly, bool checkCashMoneyOrderOnly,
                                qevClsErrorMsgs& errmsgs) override;
    bool addaccountDeposit(qevClsAccountDeposit& deposit, qevClsErrorMsgs& errmsgs) override;
    bool loadExistingDeposit(qint32 depositNumber, qevClsAccountDeposit& deposit,
                             qevClsErrorMsgs& errmsgs) override;
    bool removeAccountDeposit(qevClsAccountDeposit& deposit, qevClsErrorMsgs& errmsgs) override;
    std::unique_ptr<qevClsAccountDeposits> getaccountDepositList(bool creditCardOnly, bool cashOnly,
                                                                 const QString& location,
                                                                 qevClsErrorMsgs& errmsgs) override;
    std::unique_ptr<qevClsCashedChecks> getCashedCheckList(const QDate& minDate,
                                                           const QDate& maxDate, double minAmt,
                                                           double maxAmt,
                                                           qevClsErrorMsgs& errmsgs) override;
    bool addCashedCheck(qevClsCashedCheck& check, bool remove, qevClsErrorMsgs& errmsgs) override;
    bool addBankDeposit(qevClsBankDeposit& deposit, qevClsErrorMsgs& errmsgs) override;
    bool removeBankDeposit(qint32 depositId, qevClsErrorMsgs& errmsgs) override;
    bool loadBankDeposit(qint32 depositId, qevClsBankDeposit& deposit,
                         qevClsErrorMsgs& errmsgs) override;

private:
    qevClsVoreClient& m_client;
    qint32 m_user;
};
