#include "accounting/ui/VoreDepositServices.h"

#include "accounting/qevClsAccountDeposits.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositLineList.h"
#include "accounting/qevClsCashedChecks.h"
#include "service/qevClsVoreClient.h"

bool VoreDepositServices::getUndepositedPayments(const QString& location,
                                                 qevClsAccountDeposit& deposit,
                                                 bool creditCardsOnly, bool checkCashMoneyOrderOnly,
                                                 qevClsErrorMsgs& errmsgs)
{
    return m_client.getUndepositedPayments(location, deposit, creditCardsOnly,
                                           checkCashMoneyOrderOnly, errmsgs, nullptr);
}

bool VoreDepositServices::addaccountDeposit(qevClsAccountDeposit& deposit, qevClsErrorMsgs& errmsgs)
{
    return m_client.addaccountDeposit(deposit, m_user, errmsgs, nullptr);
}

bool VoreDepositServices::loadExistingDeposit(qint32 depositNumber, qevClsAccountDeposit& deposit,
                                              qevClsErrorMsgs& errmsgs)
{
    return m_client.loadExistingDeposit(depositNumber, deposit, errmsgs, nullptr);
}

bool VoreDepositServices::removeAccountDeposit(qevClsAccountDeposit& deposit,
                                               qevClsErrorMsgs& errmsgs)
{
    return m_client.removeAccountDeposit(deposit, m_user, errmsgs, nullptr);
}

std::unique_ptr<qevClsAccountDeposits>
VoreDepositServices::getaccountDepositList(bool creditCardOnly, bool cashOnly,
                                           const QString& location, qevClsErrorMsgs& errmsgs)
{
    return m_client.getaccountDepositList(errmsgs, creditCardOnly, cashOnly, location, nullptr);
}

std::unique_ptr<qevClsCashedChecks>
VoreDepositServices::getCashedCheckList(const QDate& minDate, const QDate& maxDate, double minAmt,
                                        double maxAmt, qevClsErrorMsgs& errmsgs)
{
    return m_client.getCashedCheckList(-1, -1, minDate, maxDate, minAmt, maxAmt, QString(), m_user,
                                       errmsgs, nullptr);
}

bool VoreDepositServices::addCashedCheck(qevClsCashedCheck& check, bool remove,
                                         qevClsErrorMsgs& errmsgs)
{
    return m_client.addCashedCheck(m_user, check, remove, errmsgs, nullptr);
}

bool VoreDepositServices::addBankDeposit(qevClsBankDeposit& deposit, qevClsErrorMsgs& errmsgs)
{
    return m_client.addBankDeposit(deposit, m_user, errmsgs, nullptr);
}

bool VoreDepositServices::removeBankDeposit(qint32 depositId, qevClsErrorMsgs& errmsgs)
{
    return m_client.removeBankDeposit(depositId, m_user, errmsgs, nullptr);
}

bool VoreDepositServices::loadBankDeposit(qint32 depositId, qevClsBankDeposit& deposit,
                                          qevClsErrorMsgs& errmsgs)
{
    // The facade answers true for any id other than -1: a stored deposit
    // has lines.
    return m_client.loadBankDeposit(depositId, deposit, errmsgs, nullptr) &&
           deposit.list->Count() > 0;
}
