#include "accounting/ui/VoreCheckServices.h"

#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "service/qevClsVoreClient.h"

std::unique_ptr<qevClsTransaction> VoreCheckServices::loadCheck(qint32 id, qevClsErrorMsgs& errmsgs)
{
    return m_client.loadCheck(id, errmsgs);
}

std::unique_ptr<qevClsTransaction> VoreCheckServices::LoadNextCheck(const QString& checkNumber,
                                                                    qint32 accountId,
                                                                    qevClsErrorMsgs& errmsgs,
                                                                    qint32 id)
{
    return m_client.LoadNextCheck(checkNumber, accountId, errmsgs, id);
}

std::unique_ptr<qevClsTransaction> VoreCheckServices::loadPrevCheck(const QString& checkNumber,
                                                                    qint32 accountId,
                                                                    qevClsErrorMsgs& errmsgs,
                                                                    qint32 id)
{
    return m_client.loadPrevCheck(checkNumber, accountId, errmsgs, id);
}

bool VoreCheckServices::addTransaction(qevClsTransaction& transaction,
                                       qevClsTransactionList& unprinted, QString& nextNumber,
                                       qevClsErrorMsgs& errmsgs)
{
    return m_client.addTransaction(m_user, transaction, unprinted, nextNumber, errmsgs);
}

bool VoreCheckServices::voidTransaction(qevClsTransaction& transaction,
                                        qevClsTransactionList& unprinted, QString& nextNumber,
                                        qevClsErrorMsgs& errmsgs)
{
    return m_client.voidTransaction(m_user, transaction, unprinted, nextNumber, errmsgs);
}

bool VoreCheckServices::deleteTransaction(qevClsTransaction& transaction,
                                          qevClsTransactionList& unprinted,
                                          qevClsErrorMsgs& errmsgs)
{
    return m_client.deleteTransaction(m_user, transaction, unprinted, errmsgs);
}

bool VoreCheckServices::updateChecks(qevClsTransactionList& checks, qevClsErrorMsgs& errmsgs)
{
    return m_client.updateChecks(m_user, checks, errmsgs);
}

bool VoreCheckServices::getCheckInfo(qevClsTransactionList& unprinted, qint16& pendingCount,
                                     qevClsErrorMsgs& errmsgs, qint32 accountId)
{
    return m_client.getCheckInfo(unprinted, pendingCount, errmsgs, accountId);
}

std::unique_ptr<qevClsPendingCheckList>
VoreCheckServices::getPendingChecks(qevClsErrorMsgs& errmsgs)
{
    return m_client.getPendingChecks(errmsgs);
}

bool VoreCheckServices::deletePendingCheck(qint32 id, qevClsErrorMsgs& errmsgs)
{
    return m_client.deletePendingCheck(m_user, id, errmsgs);
}

QString VoreCheckServices::loadNextCheckNum(qint32 accountId, qevClsErrorMsgs& errmsgs)
{
    return m_client.loadNextCheckNum(accountId, errmsgs);
}

QStringList VoreCheckServices::checkNumbersInUse(qint32 accountId, const QStringList& numbers,
                                                 qevClsErrorMsgs& errmsgs)
{
    return m_client.checkNumbersInUse(accountId, numbers, errmsgs);
}
