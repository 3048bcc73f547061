#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "parties/qevClsEmployee.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

namespace qevClsVoreClientChecks {

// The account's unprinted checks, filled again from the database.
void refillUnprinted(qevClsTransactionList& unprinted, qint32 accountId)
{
    unprinted.Clear();
    unprinted.accountID = accountId;
    unprinted.unPrinted = true;
    unprinted.fillList();
}

std::unique_ptr<qevClsTransaction> paged(qevClsErrorMsgs& errmsgs,
                                         const std::function<void(qevClsTransaction&)>& page)
{
    auto found = std::make_unique<qevClsTransaction>();
    try {
        page(*found);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        found = std::make_unique<qevClsTransaction>();
    }
    return found;
}

} // namespace qevClsVoreClientChecks

std::unique_ptr<qevClsTransaction> qevClsVoreClient::loadCheck(qint32 transactionId,
                                                               qevClsErrorMsgs& errmsgs) const
{
    return qevClsVoreClientChecks::paged(
        errmsgs, [transactionId](qevClsTransaction& found) { found.fromID(transactionId); });
}

std::unique_ptr<qevClsTransaction> qevClsVoreClient::LoadNextCheck(const QString& checkNumber,
                                                                   qint32 accountId,
                                                                   qevClsErrorMsgs& errmsgs,
                                                                   qint32 transactionId) const
{
    return qevClsVoreClientChecks::paged(errmsgs, [&](qevClsTransaction& found) {
        found.LoadNextCheck(checkNumber, accountId, transactionId);
    });
}

std::unique_ptr<qevClsTransaction> qevClsVoreClient::loadPrevCheck(const QString& checkNumber,
                                                                   qint32 accountId,
                                                                   qevClsErrorMsgs& errmsgs,
                                                                   qint32 transactionId) const
{
    return qevClsVoreClientChecks::paged(errmsgs, [&](qevClsTransaction& found) {
        found.loadPreviousCheck(checkNumber, accountId, transactionId);
    });
}

// Checks, card charges, fund transfers and their printing are written from
// the windows of the Accounting button: its privilege lets an employee do so.
bool qevClsVoreClient::addTransaction(qint32 user, qevClsTransaction& transaction,
                                      qevClsTransactionList& unprinted, QString& nextNumber,
                                      qevClsErrorMsgs& errmsgs)
{
    const bool stored = write(
        user, Access{&qevClsEmployee::PrivAccounting}, errmsgs, Change::Check,
        [&] {
            const qint32 pending = transaction.pendingID;
            if (pending != -1 &&
                Module1::getDatabase()
                        ->scalar(
                            QStringLiteral("SELECT COUNT(*) FROM tblPendingchecks WHERE id = ?"),
                            {pending})
                        .toLongLong() == 0) {
                // Another workstation wrote or deleted it meanwhile.
                errmsgs.Add(QStringLiteral("This pending check has already been written or "
                                           "deleted."));
                return false;
            }
            qevClsJournalEntryList changed;
            if (!transaction.addToDB(errmsgs, changed, -1))
                return false;
            qevClsPendingCheck written;
            return pending == -1 || written.removeFromDB(errmsgs, pending);
        },
        [&] { return qint64(transaction.id); });
    refill(errmsgs, [&] {
        nextNumber = qevClsTransaction::getNextCheckNum(transaction.account().id);
        qevClsVoreClientChecks::refillUnprinted(unprinted, transaction.account().id);
    });
    return stored;
}

bool qevClsVoreClient::voidTransaction(qint32 user, qevClsTransaction& transaction,
                                       qevClsTransactionList& unprinted, QString& nextNumber,
                                       qevClsErrorMsgs& errmsgs)
{
    const bool voided = write(
        user, Access{&qevClsEmployee::PrivAccounting}, errmsgs, Change::Check,
        [&] {
            qevClsJournalEntryList changed;
            return transaction.voidTransaction(errmsgs, changed);
        },
        [&] { return qint64(transaction.id); });
    refill(errmsgs, [&] {
        nextNumber = qevClsTransaction::getNextCheckNum(transaction.account().id);
        qevClsVoreClientChecks::refillUnprinted(unprinted, transaction.account().id);
    });
    return voided;
}

bool qevClsVoreClient::deleteTransaction(qint32 user, qevClsTransaction& transaction,
                                         qevClsTransactionList& unprinted, qevClsErrorMsgs& errmsgs)
{
    const qint32 removedId = transaction.id;
    const bool removed = write(
        user, Access{&qevClsEmployee::PrivAccounting}, errmsgs, Change::Check,
        [&] {
            qevClsJournalEntryList changed;
            qint32 own = -1;
            return transaction.removeTransaction(changed, errmsgs, own);
        },
        [&] { return qint64(removedId); });
    refill(errmsgs,
           [&] { qevClsVoreClientChecks::refillUnprinted(unprinted, transaction.account().id); });
    return removed;
}

bool qevClsVoreClient::updateChecks(qint32 user, qevClsTransactionList& checks,
                                    qevClsErrorMsgs& errmsgs)
{
    if (checks.Count() == 0)
        return true;
    const qint32 accountId = checks.item(1)->account().id;
    const bool saved = write(user, Access{&qevClsEmployee::PrivAccounting}, errmsgs, Change::Check,
                             [&] { return checks.updateChecks(errmsgs); });
    refill(errmsgs, [&] { qevClsVoreClientChecks::refillUnprinted(checks, accountId); });
    return saved;
}

bool qevClsVoreClient::getCheckInfo(qevClsTransactionList& unprinted, qint16& pendingCount,
                                    qevClsErrorMsgs& errmsgs, qint32 accountId) const
{
    try {
        pendingCount = qint16(qevClsPendingCheckList::calcCount());
        qevClsVoreClientChecks::refillUnprinted(unprinted, accountId);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    return true;
}

std::unique_ptr<qevClsPendingCheckList>
qevClsVoreClient::getPendingChecks(qevClsErrorMsgs& errmsgs) const
{
    auto pending = std::make_unique<qevClsPendingCheckList>();
    refill(errmsgs, [&] { pending->fillList(); });
    return pending;
}

bool qevClsVoreClient::addPendingCheck(qint32 user, qevClsPendingCheck& pending,
                                       qevClsErrorMsgs& errmsgs)
{
    return write(
        user, Access{&qevClsEmployee::PrivAccounting}, errmsgs, Change::Check,
        [&] { return pending.addToDB(errmsgs); }, [&] { return qint64(pending.id()); });
}

std::unique_ptr<qevClsTransactionList> qevClsVoreClient::gettransactionList(
    qevClsErrorMsgs& errmsgs, qint32 accountId, double minAmount, double maxAmount,
    const QString& minNumber, const QString& maxNumber, const QDate& earliest, const QDate& latest,
    qint32 companyId, qint32 customerId, qint32 stockNumber, qint32 lineAccountId,
    bool fundTransfersOnly) const
{
    auto list = std::make_unique<qevClsTransactionList>();
    list->accountID = accountId;
    list->mintransactionAmount = minAmount;
    list->maxtransactionAmount = maxAmount;
    list->minCheckNumber = minNumber;
    list->maxCheckNumber = maxNumber;
    list->transactionStartdate = earliest;
    list->transactionEndDate = latest;
    list->companyid = companyId;
    list->custID = customerId;
    list->stocknum = stockNumber;
    list->accountingId = lineAccountId;
    list->showFundTransfersOnly = fundTransfersOnly;
    refill(errmsgs, [&] { list->fillList(); });
    return list;
}

QStringList qevClsVoreClient::checkNumbersInUse(qint32 accountId, const QStringList& numbers,
                                                qevClsErrorMsgs& errmsgs) const
{
    QStringList taken;
    try {
        const auto db = Module1::getDatabase();
        for (const QString& number : numbers) {
            if (db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblTransactionRegister WHERE "
                                          "AccountID = ? AND Check_Number = ?"),
                           {accountId, number})
                    .toLongLong() > 0)
                taken.append(number);
        }
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
    return taken;
}
