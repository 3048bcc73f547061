#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <memory>

class AccountingServices;
class CheckServices;
class qevClsBuisnessInvestment;
class qevClsBuisnessInvestmentList;
class qevClsCompany;
class qevClsErrorMsgs;
class qevClsFee;
class qevClsFeeList;
class qevClsTransaction;
class qevClsTransactionList;

// What the Transfer Funds and Find Accounting windows ask of the facade, on
// behalf of the employee who opened them.
class FundsServices {
public:
    virtual ~FundsServices() = default;

    // The check writer's requests and its journal entries, for a register
    // transaction that a search opens in the check writer.
    virtual CheckServices& checkServices() = 0;
    virtual AccountingServices& journalServices() = 0;

    // The first current company flagged as the dealership; null when none is.
    virtual std::shared_ptr<qevClsCompany> dealershipCompany(qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addTransaction(qevClsTransaction& transaction, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool deleteTransaction(qevClsTransaction& transaction, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addFee(qevClsFee& fee, qevClsErrorMsgs& errmsgs, bool remove) = 0;
    virtual bool addInvestment(qevClsBuisnessInvestment& investment, bool remove,
                               qevClsErrorMsgs& errmsgs) = 0;
    virtual bool loadInvestment(qint32 id, qevClsBuisnessInvestment& investment,
                                qevClsErrorMsgs& errmsgs) = 0;
    virtual bool getBallance(bool listOutstanding, qint32 account1, qint32 account2,
                             qevClsTransactionList& outstanding1,
                             qevClsTransactionList& outstanding2, double& today1,
                             double& yesterday1, double& today2, double& yesterday2,
                             qevClsErrorMsgs& errmsgs) = 0;
    virtual std::unique_ptr<qevClsFeeList>
    getFeeList(qevClsErrorMsgs& errmsgs, const QString& description, qint32 accountId,
               double minAmount, double maxAmount, const QDate& minDate, const QDate& maxDate) = 0;
    virtual std::unique_ptr<qevClsBuisnessInvestmentList>
    getInvestmentList(qevClsErrorMsgs& errmsgs, qint32 personId, qint32 companyId, qint32 accountId,
                      double minAmount, double maxAmount, const QDate& minDate,
                      const QDate& maxDate) = 0;
    virtual std::unique_ptr<qevClsTransactionList>
    gettransactionList(qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount,
                       double maxAmount, const QString& minNumber, const QString& maxNumber,
                       const QDate& earliest, const QDate& latest, qint32 companyId,
                       qint32 customerId, qint32 stockNumber, bool fundTransfersOnly) = 0;
};
