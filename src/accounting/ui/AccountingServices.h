#pragma once

#include <QtGlobal>
#include <memory>

class qevClsAccount;
class qevClsBucket;
class qevClsBucketList;
class qevClsErrorMsgs;
class qevClsJournalEntry;
class qevClsQBItem;
class qevClsQBItemList;
class qevclsAccountDetailList;

// What the accounting windows ask of the facade, on behalf of the employee
// who opened them. Tests hand the windows a fake; the program hands them
// VoreAccountingServices.
class AccountingServices {
public:
    virtual ~AccountingServices() = default;

    virtual std::unique_ptr<qevclsAccountDetailList> getAccountDetails(qevClsErrorMsgs& errmsgs,
                                                                       qint32 accountId) = 0;
    virtual bool associateAccountAndBucket(qevClsBucket& role, qevClsBucketList& roles,
                                           qevClsErrorMsgs& errmsgs) = 0;
    virtual bool associateItem(qevClsQBItem& item, qevClsQBItemList& items,
                               qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addaccount(qevClsAccount& account, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool loadJE(qint32 entryId, qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool addJournalEntry(qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs) = 0;
    virtual bool deleteJE(qint32 entryId, qevClsErrorMsgs& errmsgs) = 0;
};
