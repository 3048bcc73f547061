#include "accounting/ui/VoreFundsServices.h"

#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsTransactionList.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompanyList.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

std::shared_ptr<qevClsCompany> VoreFundsServices::dealershipCompany(qevClsErrorMsgs& errmsgs)
{
    try {
        qevClsCompanyList companies;
        companies.isDealership = true;
        companies.fillcompanyList();
        if (companies.Count() == 0)
            return {};
        return companies.item(1);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return {};
    }
}

bool VoreFundsServices::addTransaction(qevClsTransaction& transaction, qevClsErrorMsgs& errmsgs)
{
    qevClsTransactionList unprinted;
    QString nextNumber;
    return m_client.addTransaction(m_user, transaction, unprinted, nextNumber, errmsgs);
}

bool VoreFundsServices::deleteTransaction(qevClsTransaction& transaction, qevClsErrorMsgs& errmsgs)
{
    qevClsTransactionList unprinted;
    return m_client.deleteTransaction(m_user, transaction, unprinted, errmsgs);
}

bool VoreFundsServices::addFee(qevClsFee& fee, qevClsErrorMsgs& errmsgs, bool remove)
{
    return m_client.addFee(m_user, fee, errmsgs, remove);
}

bool VoreFundsServices::addInvestment(qevClsBuisnessInvestment& investment, bool remove,
                                      qevClsErrorMsgs& errmsgs)
{
    return m_client.addInvestment(investment, remove, m_user, errmsgs);
}

bool VoreFundsServices::loadInvestment(qint32 id, qevClsBuisnessInvestment& investment,
                                       qevClsErrorMsgs& errmsgs)
{
    return m_client.loadInvestment(id, investment, errmsgs);
}

bool VoreFundsServices::getBallance(bool listOutstanding, qint32 account1, qint32 account2,
                                    qevClsTransactionList& outstanding1,
                                    qevClsTransactionList& outstanding2, double& today1,
                                    double& yesterday1, double& today2, double& yesterday2,
                                    qevClsErrorMsgs& errmsgs)
{
    return m_client.getBallance(listOutstanding, account1, account2, outstanding1, outstanding2,
                                today1, yesterday1, today2, yesterday2, errmsgs);
}

std::unique_ptr<qevClsFeeList> VoreFundsServices::getFeeList(qevClsErrorMsgs& errmsgs,
                                                             const QString& description,
                                                             qint32 accountId, double minAmount,
                                                             double maxAmount, const QDate& minDate,
                                                             const QDate& maxDate)
{
    return m_client.getFeeList(errmsgs, description, accountId, minAmount, maxAmount, minDate,
                               maxDate);
}

std::unique_ptr<qevClsBuisnessInvestmentList>
VoreFundsServices::getInvestmentList(qevClsErrorMsgs& errmsgs, qint32 personId, qint32 companyId,
                                     qint32 accountId, double minAmount, double maxAmount,
                                     const QDate& minDate, const QDate& maxDate)
{
    return m_client.getInvestmentList(errmsgs, personId, companyId, accountId, minAmount, maxAmount,
                                      minDate, maxDate);
}

std::unique_ptr<qevClsTransactionList> VoreFundsServices::gettransactionList(
    qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount, double maxAmount,
    const QString& minNumber, const QString& maxNumber, const QDate& earliest, const QDate& latest,
    qint32 companyId, qint32 customerId, qint32 stockNumber, bool fundTransfersOnly)
{
    return m_client.gettransactionList(errmsgs, accountId, minAmount, maxAmount, minNumber,
                                       maxNumber, earliest, latest, companyId, customerId,
                                       stockNumber, -1, fundTransfersOnly);
}
