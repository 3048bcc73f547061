#pragma once

#include "quickbooks/ui/QuickBooksSyncServices.h"

class qevClsVoreClient;

// The synchronisation windows' requests, passed to the facade with the
// logged-in employee, so the facade's access check applies to the updates.
class VoreQuickBooksSyncServices final : public QuickBooksSyncServices {
public:
    VoreQuickBooksSyncServices(qevClsVoreClient& client, qint32 user)
        : m_client(client), m_user(user)
    {}

    std::shared_ptr<qevClsPersonCompareList>
    getUnsynchronizedCustomers(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* progress) override;
    std::shared_ptr<qevClsCompanyCompareList>
    getUnsynchronizedCompanies(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* progress) override;
    std::shared_ptr<qevClsOtherNameCompareList>
    getUnsynchronizedothername(const QString& startsWith, const QString& endsWith,
                               qint32 maxRecords, qevClsErrorMsgs& errmsgs,
                               ProgressSink* progress) override;
    bool updatePersonList(qevClsPersonList& customers, qevClsErrorMsgs& errmsgs,
                          ProgressSink* progress) override;
    bool updateCompanyList(qevClsCompanyList& companies, qevClsErrorMsgs& errmsgs,
                           ProgressSink* progress) override;
    bool updateothernameList(qevClsOtherNameList& otherNames, qevClsErrorMsgs& errmsgs,
                             ProgressSink* progress) override;
    bool getUnsynchronizedAccounts(qevClsAccountList& qbAccounts, qevClsAccountList& accounts,
                                   qevClsAccountCompareList& compareList,
                                   qevClsAccountCompareList& forcedRelations,
                                   qevClsErrorMsgs& errmsgs) override;
    bool synchronizeAccounts(qevClsAccountList& accounts, qevClsErrorMsgs& errmsgs) override;
    std::shared_ptr<qevClsBucketList> boundRoles() override;

private:
    qevClsVoreClient& m_client;
    qint32 m_user;
};
