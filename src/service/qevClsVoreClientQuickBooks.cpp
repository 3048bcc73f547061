#include "common/qevClsErrorMsgs.h"
#include "quickbooks/qevClsCompanyCompareList.h"
#include "quickbooks/qevClsOtherNameCompareList.h"
#include "quickbooks/qevClsPersonCompareList.h"
#include "service/qevClsVoreClient.h"

// This program keeps its own books; the synchronisation windows are told
// that QuickBooks is off, each request in its own long-standing words.

namespace qevClsVoreClientQuickBooks {

bool refuse(const QString& message, qevClsErrorMsgs& errmsgs)
{
    errmsgs.Add(message);
    return false;
}

QString listUpdateMessage()
{
    return QStringLiteral("Quickbooks Option is not turned on.");
}

QString unsynchronizedMessage()
{
    return QStringLiteral("Quickbooks option is turned OFF.");
}

} // namespace qevClsVoreClientQuickBooks

bool qevClsVoreClient::updatePersonList(qevClsPersonList& customers, qint32 user,
                                        qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(customers)
    Q_UNUSED(user)
    return qevClsVoreClientQuickBooks::refuse(qevClsVoreClientQuickBooks::listUpdateMessage(),
                                              errmsgs);
}

bool qevClsVoreClient::updateothernameList(qevClsOtherNameList& otherNames, qint32 user,
                                           qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(otherNames)
    Q_UNUSED(user)
    return qevClsVoreClientQuickBooks::refuse(qevClsVoreClientQuickBooks::listUpdateMessage(),
                                              errmsgs);
}

bool qevClsVoreClient::updateCompanyList(qevClsCompanyList& companies, qint32 user,
                                         qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(companies)
    Q_UNUSED(user)
    return qevClsVoreClientQuickBooks::refuse(qevClsVoreClientQuickBooks::listUpdateMessage(),
                                              errmsgs);
}

std::shared_ptr<qevClsPersonCompareList>
qevClsVoreClient::getUnsynchronizedCustomers(const QString& startsWith, const QString& endsWith,
                                             qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                                             ProgressSink* progress) const
{
    Q_UNUSED(startsWith)
    Q_UNUSED(endsWith)
    Q_UNUSED(maxRecords)
    Q_UNUSED(progress)
    qevClsVoreClientQuickBooks::refuse(qevClsVoreClientQuickBooks::unsynchronizedMessage(),
                                       errmsgs);
    return nullptr;
}

std::shared_ptr<qevClsOtherNameCompareList>
qevClsVoreClient::getUnsynchronizedothername(const QString& startsWith, const QString& endsWith,
                                             qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                                             ProgressSink* progress) const
{
    // The three comparisons answer alike.
    getUnsynchronizedCustomers(startsWith, endsWith, maxRecords, errmsgs, progress);
    return nullptr;
}

std::shared_ptr<qevClsCompanyCompareList>
qevClsVoreClient::getUnsynchronizedCompanies(const QString& startsWith, const QString& endsWith,
                                             qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                                             ProgressSink* progress) const
{
    // The three comparisons answer alike.
    getUnsynchronizedCustomers(startsWith, endsWith, maxRecords, errmsgs, progress);
    return nullptr;
}

bool qevClsVoreClient::getUnsynchronizedAccounts(qevClsAccountList& qbAccounts,
                                                 qevClsAccountList& accounts,
                                                 qevClsAccountCompareList& compareList,
                                                 qevClsAccountCompareList& forcedRelations,
                                                 qevClsErrorMsgs& errmsgs,
                                                 ProgressSink* progress) const
{
    Q_UNUSED(qbAccounts)
    Q_UNUSED(accounts)
    Q_UNUSED(compareList)
    Q_UNUSED(forcedRelations)
    Q_UNUSED(progress)
    return qevClsVoreClientQuickBooks::refuse(QStringLiteral("Quickbooks option is turned off."),
                                              errmsgs);
}

bool qevClsVoreClient::synchronizeAccounts(qevClsAccountList& accounts, qevClsErrorMsgs& errmsgs,
                                           ProgressSink* progress) const
{
    Q_UNUSED(accounts)
    Q_UNUSED(progress)
    return qevClsVoreClientQuickBooks::refuse(QStringLiteral("Quickbooks is not enabled."),
                                              errmsgs);
}
