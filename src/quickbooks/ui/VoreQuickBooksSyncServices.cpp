#include "quickbooks/ui/VoreQuickBooksSyncServices.h"

#include "accounting/qevClsBucketList.h"
#include "quickbooks/qevClsCompanyCompareList.h"
#include "quickbooks/qevClsOtherNameCompareList.h"
#include "quickbooks/qevClsPersonCompareList.h"
#include "service/qevClsVoreClient.h"

std::shared_ptr<qevClsPersonCompareList> VoreQuickBooksSyncServices::getUnsynchronizedCustomers(
    const QString& startsWith, const QString& endsWith, qint32 maxRecords, qevClsErrorMsgs& errmsgs,
    ProgressSink* progress)
{
    return m_client.getUnsynchronizedCustomers(startsWith, endsWith, maxRecords, errmsgs, progress);
}

std::shared_ptr<qevClsCompanyCompareList> VoreQuickBooksSyncServices::getUnsynchronizedCompanies(
    const QString& startsWith, const QString& endsWith, qint32 maxRecords, qevClsErrorMsgs& errmsgs,
    ProgressSink* progress)
{
    return m_client.getUnsynchronizedCompanies(startsWith, endsWith, maxRecords, errmsgs, progress);
}

std::shared_ptr<qevClsOtherNameCompareList> VoreQuickBooksSyncServices::getUnsynchronizedothername(
    const QString& startsWith, const QString& endsWith, qint32 maxRecords, qevClsErrorMsgs& errmsgs,
    ProgressSink* progress)
{
    return m_client.getUnsynchronizedothername(startsWith, endsWith, maxRecords, errmsgs, progress);
}

bool VoreQuickBooksSyncServices::updatePersonList(qevClsPersonList& customers,
                                                  qevClsErrorMsgs& errmsgs, ProgressSink*)
{
    return m_client.updatePersonList(customers, m_user, errmsgs);
}

bool VoreQuickBooksSyncServices::updateCompanyList(qevClsCompanyList& companies,
                                                   qevClsErrorMsgs& errmsgs, ProgressSink*)
{
    return m_client.updateCompanyList(companies, m_user, errmsgs);
}

bool VoreQuickBooksSyncServices::updateothernameList(qevClsOtherNameList& otherNames,
                                                     qevClsErrorMsgs& errmsgs, ProgressSink*)
{
    return m_client.updateothernameList(otherNames, m_user, errmsgs);
}

bool VoreQuickBooksSyncServices::getUnsynchronizedAccounts(
    qevClsAccountList& qbAccounts, qevClsAccountList& accounts,
    qevClsAccountCompareList& compareList, qevClsAccountCompareList& forcedRelations,
    qevClsErrorMsgs& errmsgs)
{
    return m_client.getUnsynchronizedAccounts(qbAccounts, accounts, compareList, forcedRelations,
                                              errmsgs);
}

bool VoreQuickBooksSyncServices::synchronizeAccounts(qevClsAccountList& accounts,
                                                     qevClsErrorMsgs& errmsgs)
{
    return m_client.synchronizeAccounts(accounts, errmsgs);
}

std::shared_ptr<qevClsBucketList> VoreQuickBooksSyncServices::boundRoles()
{
    auto roles = std::make_shared<qevClsBucketList>();
    roles->fillList(true, nullptr, false);
    return roles;
}
