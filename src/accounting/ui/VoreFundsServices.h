#pragma once

#include "accounting/ui/FundsServices.h"
#include "accounting/ui/VoreAccountingServices.h"
#include "accounting/ui/VoreCheckServices.h"

class qevClsVoreClient;

// The funds windows' requests, made through the facade for one employee.
class VoreFundsServices final : public FundsServices {
public:
    VoreFundsServices(qevClsVoreClient& client, qint32 user)
        : m_client(client), m_user(user), m_checks(client, user), m_journal(client, user)
    {}

    CheckServices& checkServices() override { return m_checks; }
    AccountingServices& journalServices() override { return m_journal; }

    std::shared_ptr<qevClsCompany> dealershipCompany(qevClsErrorMsgs& errmsgs) override;
    bool addTransaction(qevClsTransaction& transaction, qevClsErrorMsgs& errmsgs) override;
    bool deleteTransaction(qevClsTransaction& transaction, qevClsErrorMsgs& errmsgs) override;
    bool addFee(qevClsFee& fee, qevClsErrorMsgs& errmsgs, bool remove) override;
    bool addInvestment(qevClsBuisnessInvestment& investment, bool remove,
                       qevClsErrorMsgs& errmsgs) override;
    bool loadInvestment(qint32 id, qevClsBuisnessInvestment& investment,
                        qevClsErrorMsgs& errmsgs) override;
    bool getBallance(bool listOutstanding, qint32 account1, qint32 account2,
                     qevClsTransactionList& outstanding1, qevClsTransactionList& outstanding2,
                     double& today1, double& yesterday1, double& today2, double& yesterday2,
                     qevClsErrorMsgs& errmsgs) override;
    std::unique_ptr<qevClsFeeList> getFeeList(qevClsErrorMsgs& errmsgs, const QString& description,
                                              qint32 accountId, double minAmount, double maxAmount,
                                              const QDate& minDate, const QDate& maxDate) override;
    std::unique_ptr<qevClsBuisnessInvestmentList>
    getInvestmentList(qevClsErrorMsgs& errmsgs, qint32 personId, qint32 companyId, qint32 accountId,
                      double minAmount, double maxAmount, const QDate& minDate,
                      const QDate& maxDate) override;
    std::unique_ptr<qevClsTransactionList>
    gettransactionList(qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount,
                       double maxAmount, const QString& minNumber, const QString& maxNumber,
                       const QDate& earliest, const QDate& latest, qint32 companyId,
                       qint32 customerId, qint32 stockNumber, bool fundTransfersOnly) override;

private:
    qevClsVoreClient& m_client;
    qint32 m_user;
    VoreCheckServices m_checks;
    VoreAccountingServices m_journal;
};
