#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsBucketList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsQBItem.h"
#include "accounting/qevClsQBItemList.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"
#include "service/qevClsVoreClient.h"

bool qevClsVoreClient::checkBuckets(qevClsErrorMsgs& errmsgs) const
{
    // Roles 1 to 24 are the ones the program lets the dealership bind; a
    // role is bound when some account carries its number.
    constexpr int lastBoundRole = 24;
    try {
        const int bound = Module1::getDatabase()
                              ->scalar(QStringLiteral("SELECT COUNT(DISTINCT bucketid) FROM "
                                                      "tblAccounts WHERE bucketid BETWEEN ? AND ?"),
                                       {1, lastBoundRole})
                              .toInt();
        if (bound == lastBoundRole)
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
    Q_UNUSED(roles)
    return write(
        user, {}, errmsgs, Change::PostingRole, [&] { return role.addToDB(errmsgs); },
        [&] { return role.bucket; });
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
    return write(
        user, {}, errmsgs, Change::JournalEntry, [&] { return entry.addToDB(errmsgs); },
        [&] { return entry.id; });
}

bool qevClsVoreClient::deleteJE(qint32 user, qint32 entryId, qevClsErrorMsgs& errmsgs)
{
    return write(
        user, {}, errmsgs, Change::JournalEntry,
        [&] {
            // An id that names no entry is a caller's slip, not a removal.
            const QVariant stored = TransactionScope::ambientConnection()->scalar(
                QStringLiteral("SELECT id FROM tblJournalEntry WHERE id = ?"), {entryId});
            if (stored.isNull()) {
                errmsgs.Add(QStringLiteral("Journal entry %1 does not exist.").arg(entryId));
                return false;
            }
            qevClsJournalEntry entry;
            entry.fromID(entryId);
            if (entry.removeFromDB(entryId))
                return true;
            errmsgs.Add(QStringLiteral("Journal entry %1 could not be removed.").arg(entryId));
            return false;
        },
        [&] { return entryId; });
}

QString qevClsVoreClient::loadNextCheckNum(qint32 accountId, qevClsErrorMsgs& errmsgs) const
{
    Q_UNUSED(accountId)
    notAvailable(QStringLiteral("The check register"), errmsgs);
    return {};
}

bool qevClsVoreClient::deletePendingCheck(qint32 user, qint32 pendingCheckId,
                                          qevClsErrorMsgs& errmsgs)
{
    Q_UNUSED(user)
    Q_UNUSED(pendingCheckId)
    return notAvailable(QStringLiteral("The check register"), errmsgs);
}
