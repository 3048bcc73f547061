#pragma once

#include "accounting/ui/AccountingServices.h"

class qevClsVoreClient;

// The accounting windows' requests, passed to the facade with the logged-in
// employee, so the facade's access check applies to every one of them.
class VoreAccountingServices final : public AccountingServices {
public:
    VoreAccountingServices(qevClsVoreClient& client, qint32 user) : m_client(client), m_user(user)
    {}

    std::unique_ptr<qevclsAccountDetailList> getAccountDetails(qevClsErrorMsgs& errmsgs,
                                                               qint32 accountId) override;
    bool associateAccountAndBucket(qevClsBucket& role, qevClsBucketList& roles,
                                   qevClsErrorMsgs& errmsgs) override;
    bool associateItem(qevClsQBItem& item, qevClsQBItemList& items,
                       qevClsErrorMsgs& errmsgs) override;
    bool addaccount(qevClsAccount& account, qevClsErrorMsgs& errmsgs) override;
    bool loadJE(qint32 entryId, qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs) override;
    bool addJournalEntry(qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs) override;
    bool deleteJE(qint32 entryId, qevClsErrorMsgs& errmsgs) override;

private:
    qevClsVoreClient& m_client;
    qint32 m_user;
};
