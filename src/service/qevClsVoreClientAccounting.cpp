#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBucketList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryCheck.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"
#include "service/qevClsVoreClient.h"

bool qevClsVoreClient::checkBuckets(qevClsErrorMsgs& errmsgs) const
{
    try {
        if (qevClsBucketList::allBucketsAssociated())
            return true;
        errmsgs.Add(QStringLiteral("All Buckets have not yet been associated"));
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
    return false;
}

// The Accounting button of the main window is an administrator's alone,
// whatever an employee's accounting flag says; its windows reach these.
bool qevClsVoreClient::addaccount(qint32 user, qevClsAccount& account, qevClsErrorMsgs& errmsgs)
{
    return write(
        user, {}, errmsgs, Change::Account, [&] { return account.addToDB(errmsgs, false); },
        [&] { return account.id; });
}

bool qevClsVoreClient::associateAccountAndBucket(qint32 user, qevClsBucket& role,
                                                 qevClsBucketList& roles, qevClsErrorMsgs& errmsgs)
{
    const bool stored = write(
        user, {}, errmsgs, Change::PostingRole, [&] { return role.addToDB(errmsgs); },
        [&] { return role.bucket; });
    if (!stored)
        return false;
    refill(errmsgs, [&] { roles.fillList(true); });
    return true;
}

bool qevClsVoreClient::associateItem(qint32 user, qevClsQBItem& item, qevClsQBItemList& items,
                                     qevClsErrorMsgs& errmsgs)
{
    const bool stored = write(
        user, {}, errmsgs, Change::QuickBooksItem, [&] { return item.addToDB(errmsgs); },
        [&] { return item.itemType; });
    refill(errmsgs, [&] { items.fillList(true); });
    return stored;
}

bool qevClsVoreClient::loadJE(qint32 entryId, qevClsJournalEntry& entry,
                              qevClsErrorMsgs& errmsgs) const
{
    try {
        entry.fromID(entryId);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    return entry.id != -1;
}

bool qevClsVoreClient::addJournalEntry(qint32 user, qevClsJournalEntry& entry,
                                       qevClsErrorMsgs& errmsgs)
{
    // The journal-entry window is reached through the Accounting button.
    return write(
        user, {&qevClsEmployee::PrivAccounting}, errmsgs, Change::JournalEntry,
        [&] {
            // No more than a cent apart, as the journal window lets through.
            if (!qevClsJournalEntryCheck::balances(entry)) {
                errmsgs.Add(QStringLiteral("The journal entry does not balance to the cent."));
                return false;
            }
            return entry.addToDB(errmsgs);
        },
        [&] { return entry.id; });
}

bool qevClsVoreClient::deleteJE(qint32 user, qint32 entryId, qevClsErrorMsgs& errmsgs)
{
    return write(
        user, {&qevClsEmployee::PrivAccounting}, errmsgs, Change::JournalEntry,
        [&] {
            // An entry already gone is simply removed again: the window that
            // asked clears as after any removal.
            const bool stored = !TransactionScope::ambientConnection()
                                     ->scalar(QStringLiteral("SELECT id FROM tblJournalEntry "
                                                             "WHERE id = ?"),
                                              {entryId})
                                     .isNull();
            qevClsJournalEntry entry;
            entry.fromID(entryId);
            // The system's own postings are part of a deal or another
            // transaction; only entries written by hand may go.
            if (stored && entry.internal) {
                errmsgs.Add(QStringLiteral("This journal entry cannot be removed, it is a "
                                           "neccesary part of a deal or other transaction."));
                return false;
            }
            if (entry.removeFromDB(entryId))
                return true;
            errmsgs.Add(QStringLiteral("Journal entry %1 could not be removed.").arg(entryId));
            return false;
        },
        [&] { return entryId; });
}

std::unique_ptr<qevclsAccountDetailList>
qevClsVoreClient::getAccountDetails(qevClsErrorMsgs& errmsgs, qint32 accountId) const
{
    // Every movement of the account, every other filter unset.
    const QDate none = EmptyDates::noDate();
    return getAccountDetails(errmsgs, accountId, none, none, -1, -1, -1, false, -1, -1, QString(),
                             QString(), -1, -1, nullptr);
}
