#include "accounting/ui/VoreAccountingServices.h"

#include "accounting/qevclsAccountDetailList.h"
#include "service/qevClsVoreClient.h"

std::unique_ptr<qevclsAccountDetailList>
VoreAccountingServices::getAccountDetails(qevClsErrorMsgs& errmsgs, qint32 accountId)
{
    return m_client.getAccountDetails(errmsgs, accountId);
}

bool VoreAccountingServices::associateAccountAndBucket(qevClsBucket& role, qevClsBucketList& roles,
                                                       qevClsErrorMsgs& errmsgs)
{
    return m_client.associateAccountAndBucket(m_user, role, roles, errmsgs);
}

bool VoreAccountingServices::associateItem(qevClsQBItem& item, qevClsQBItemList& items,
                                           qevClsErrorMsgs& errmsgs)
{
    return m_client.associateItem(m_user, item, items, errmsgs);
}

bool VoreAccountingServices::addaccount(qevClsAccount& account, qevClsErrorMsgs& errmsgs)
{
    return m_client.addaccount(m_user, account, errmsgs);
}

bool VoreAccountingServices::loadJE(qint32 entryId, qevClsJournalEntry& entry,
                                    qevClsErrorMsgs& errmsgs)
{
    return m_client.loadJE(entryId, entry, errmsgs);
}

bool VoreAccountingServices::addJournalEntry(qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs)
{
    return m_client.addJournalEntry(m_user, entry, errmsgs);
}

bool VoreAccountingServices::deleteJE(qint32 entryId, qevClsErrorMsgs& errmsgs)
{
    return m_client.deleteJE(m_user, entryId, errmsgs);
}
