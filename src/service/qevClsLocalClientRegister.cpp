#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionList.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsRefund.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsReplyReader.h"

namespace qevClsLocalClientRegisterParts {

using Reply = qevClsCommandRequest::Reply;

// A check load: none when no reply came, the check of argument 2 when the
// server found it, a new empty check when it did not. The check found is
// the one of the id asked for, or any stored check when asked for -1 (the
// next or previous check by its number).
std::unique_ptr<qevClsTransaction> loadedCheck(bool found, const Reply& reply, qint32 askedId,
                                               qevClsErrorMsgs& errmsgs)
{
    if (!reply.exchanged)
        return nullptr;
    if (!found)
        return std::make_unique<qevClsTransaction>();
    auto check = qevClsReplyReader::fresh<qevClsTransaction>(
        reply, 2, errmsgs, [askedId](const qevClsTransaction& read) {
            return askedId == -1 ? qevClsReplyReader::storedId(read.id) : read.id == askedId;
        });
    return check ? std::move(check) : std::make_unique<qevClsTransaction>();
}

// An accepted change of the register: the account's unprinted checks in
// argument 2 and its next check number in argument 3.
bool registerRead(const Reply& reply, qevClsTransactionList& unprinted, QString& nextNumber,
                  qevClsErrorMsgs& errmsgs)
{
    QString number;
    if (!qevClsReplyReader::read(errmsgs, [&] { number = qevClsReplyReader::needed(reply, 3); }) ||
        !qevClsReplyReader::into(reply, 2, unprinted, errmsgs))
        return false;
    nextNumber = number;
    return true;
}

} // namespace qevClsLocalClientRegisterParts

using qevClsLocalClientRegisterParts::loadedCheck;
using qevClsLocalClientRegisterParts::registerRead;

bool qevClsLocalClient::addTransaction(qint32 user, qevClsTransaction& transaction,
                                       qevClsTransactionList& unprinted, QString& nextNumber,
                                       qevClsErrorMsgs& errmsgs)
{
    return addTransaction(user, transaction, unprinted, nextNumber, errmsgs, progress);
}

bool qevClsLocalClient::addTransaction(qint32 user, qevClsTransaction& transaction,
                                       qevClsTransactionList& unprinted, QString& nextNumber,
                                       qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    if (!exchange(QStringLiteral("addTransaction"), {transaction.ToString()}, user,
                  errmsgs, reply))
        return false;
    return registerRead(reply, unprinted, nextNumber, errmsgs);
}

bool qevClsLocalClient::voidTransaction(qint32 user, qevClsTransaction& transaction,
                                        qevClsTransactionList& unprinted, QString& nextNumber,
                                        qevClsErrorMsgs& errmsgs)
{
    return voidTransaction(user, transaction, unprinted, nextNumber, errmsgs, progress);
}

bool qevClsLocalClient::voidTransaction(qint32 user, qevClsTransaction& transaction,
                                        qevClsTransactionList& unprinted, QString& nextNumber,
                                        qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    if (!exchange(QStringLiteral("voidTransaction"), {transaction.ToString()}, user,
                  errmsgs, reply))
        return false;
    return registerRead(reply, unprinted, nextNumber, errmsgs);
}

bool qevClsLocalClient::deleteTransaction(qint32 user, qevClsTransaction& transaction,
                                          qevClsTransactionList& unprinted,
                                          qevClsErrorMsgs& errmsgs)
{
    return deleteTransaction(user, transaction, unprinted, errmsgs, progress);
}

bool qevClsLocalClient::deleteTransaction(qint32 user, qevClsTransaction& transaction,
                                          qevClsTransactionList& unprinted,
                                          qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    if (!exchange(QStringLiteral("deleteTransaction"), {transaction.ToString()},
                  user, errmsgs, reply))
        return false;
    return qevClsReplyReader::into(reply, 2, unprinted, errmsgs);
}

bool qevClsLocalClient::updateChecks(qint32 user, qevClsTransactionList& checks,
                                     qevClsErrorMsgs& errmsgs)
{
    return updateChecks(user, checks, errmsgs, progress);
}

bool qevClsLocalClient::updateChecks(qint32 user, qevClsTransactionList& checks,
                                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    const bool accepted = exchange(QStringLiteral("updateChecks"), {checks.ToString()},
                                   user, errmsgs, reply);
    if (!reply.exchanged)
        return false;
    // The checks come back as the server holds them, refused or not.
    if (!qevClsReplyReader::into(reply, 2, checks, errmsgs))
        return false;
    return accepted;
}

bool qevClsLocalClient::deleteJE(qint32 user, qint32 entryId, qevClsErrorMsgs& errmsgs)
{
    return deleteJE(user, entryId, errmsgs, progress);
}

bool qevClsLocalClient::deleteJE(qint32 user, qint32 entryId, qevClsErrorMsgs& errmsgs,
                                 ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("deleteJE"), {ValueText::fromLong(entryId)},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::deleteRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs)
{
    return deleteRefund(user, refund, errmsgs, progress);
}

bool qevClsLocalClient::deleteRefund(qint32 user, qevClsRefund& refund, qevClsErrorMsgs& errmsgs,
                                     ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("deleteRefund"), {refund.ToString()}, user,
                    errmsgs, reply);
}

bool qevClsLocalClient::addFee(qint32 user, qevClsFee& fee, qevClsErrorMsgs& errmsgs, bool remove)
{
    return addFee(user, fee, errmsgs, remove, progress);
}

bool qevClsLocalClient::addFee(qint32 user, qevClsFee& fee, qevClsErrorMsgs& errmsgs, bool remove,
                               ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addFee"), {fee.ToString(), ValueText::fromBool(remove)},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::addInvestment(qevClsBuisnessInvestment& investment, bool remove,
                                      qint32 user, qevClsErrorMsgs& errmsgs)
{
    return addInvestment(investment, remove, user, errmsgs, progress);
}

bool qevClsLocalClient::addInvestment(qevClsBuisnessInvestment& investment, bool remove,
                                      qint32 user, qevClsErrorMsgs& errmsgs,
                                      ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    // A removal forgets the id as the request goes out, whatever comes
    // back; the text sent still carries it.
    return exchange(QStringLiteral("addInvestment"),
                    {investment.ToString(), ValueText::fromBool(remove), QStringLiteral("False"),
                     QStringLiteral("False")},
                    user, errmsgs, reply, -1, [&](qint32) {
                        if (remove)
                            investment.id = -1;
                    });
}

bool qevClsLocalClient::loadInvestment(qint32 investmentId, qevClsBuisnessInvestment& investment,
                                       qevClsErrorMsgs& errmsgs) const
{
    return loadInvestment(investmentId, investment, errmsgs, progress);
}

bool qevClsLocalClient::loadInvestment(qint32 investmentId, qevClsBuisnessInvestment& investment,
                                       qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    return self().exchange(QStringLiteral("loadInvestment"), {ValueText::fromLong(investmentId)}, 0,
                           errmsgs, reply) &&
           qevClsReplyReader::into(
               reply, 2, investment, errmsgs,
               [&](const qevClsBuisnessInvestment& read) { return read.id == investmentId; });
}

bool qevClsLocalClient::loadJE(qint32 entryId, qevClsJournalEntry& entry,
                               qevClsErrorMsgs& errmsgs) const
{
    return loadJE(entryId, entry, errmsgs, progress);
}

bool qevClsLocalClient::loadJE(qint32 entryId, qevClsJournalEntry& entry, qevClsErrorMsgs& errmsgs,
                               ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    return self().exchange(QStringLiteral("loadJE"), {ValueText::fromLong(entryId)}, 0, errmsgs,
                           reply) &&
           qevClsReplyReader::into(reply, 2, entry, errmsgs, [&](const qevClsJournalEntry& read) {
               return read.id == entryId;
           });
}

bool qevClsLocalClient::loadBankDeposit(qint32 depositId, qevClsBankDeposit& deposit,
                                        qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    qevClsCommandRequest::Reply reply;
    const ProgressScope shown(self(), prgProgress);
    const bool accepted = self().exchange(QStringLiteral("loadBankDeposit"),
                                          {ValueText::fromLong(depositId)}, 0, errmsgs, reply);
    return accepted &&
           qevClsReplyReader::into(reply, 2, deposit, errmsgs, [&](const qevClsBankDeposit& read) {
               return read.id == depositId;
           });
}

std::unique_ptr<qevClsTransaction> qevClsLocalClient::loadCheck(qint32 transactionId,
                                                                qevClsErrorMsgs& errmsgs) const
{
    return loadCheck(transactionId, errmsgs, progress);
}

std::unique_ptr<qevClsTransaction> qevClsLocalClient::loadCheck(qint32 transactionId,
                                                                qevClsErrorMsgs& errmsgs,
                                                                ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    const bool found = self().exchange(QStringLiteral("loadCheck"),
                                       {ValueText::fromLong(transactionId)}, 0, errmsgs, reply);
    return loadedCheck(found, reply, transactionId, errmsgs);
}

std::unique_ptr<qevClsTransaction> qevClsLocalClient::LoadNextCheck(const QString& checkNumber,
                                                                    qint32 accountId,
                                                                    qevClsErrorMsgs& errmsgs,
                                                                    qint32 transactionId) const
{
    return LoadNextCheck(checkNumber, accountId, errmsgs, transactionId, progress);
}

std::unique_ptr<qevClsTransaction> qevClsLocalClient::LoadNextCheck(const QString& checkNumber,
                                                                    qint32 accountId,
                                                                    qevClsErrorMsgs& errmsgs,
                                                                    qint32 transactionId,
                                                                    ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    const bool found = self().exchange(
        QStringLiteral("LoadNextCheck"),
        {checkNumber, ValueText::fromLong(accountId), ValueText::fromLong(transactionId)}, 0,
        errmsgs, reply);
    return loadedCheck(found, reply, -1, errmsgs);
}

std::unique_ptr<qevClsTransaction> qevClsLocalClient::loadPrevCheck(const QString& checkNumber,
                                                                    qint32 accountId,
                                                                    qevClsErrorMsgs& errmsgs,
                                                                    qint32 transactionId) const
{
    return loadPrevCheck(checkNumber, accountId, errmsgs, transactionId, progress);
}

std::unique_ptr<qevClsTransaction> qevClsLocalClient::loadPrevCheck(const QString& checkNumber,
                                                                    qint32 accountId,
                                                                    qevClsErrorMsgs& errmsgs,
                                                                    qint32 transactionId,
                                                                    ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    const bool found = self().exchange(
        QStringLiteral("loadPrevCheck"),
        {checkNumber, ValueText::fromLong(accountId), ValueText::fromLong(transactionId)}, 0,
        errmsgs, reply);
    return loadedCheck(found, reply, -1, errmsgs);
}

QString qevClsLocalClient::loadNextCheckNum(qint32 accountId, qevClsErrorMsgs& errmsgs) const
{
    return loadNextCheckNum(accountId, errmsgs, progress);
}

QString qevClsLocalClient::loadNextCheckNum(qint32 accountId, qevClsErrorMsgs& errmsgs,
                                            ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    // The reply's reasons are not looked at: argument 1 is the number. Only
    // a session or exchange that failed tells the caller why.
    qevClsErrorMsgs asked;
    for (qint32 i = 1; i <= errmsgs.Count(); ++i)
        asked.Add(errmsgs.item(i)->ErrorMsg());
    qevClsCommandRequest::Reply reply;
    self().exchange(QStringLiteral("loadNextCheckNum"), {ValueText::fromLong(accountId)}, 0, asked,
                    reply);
    if (!reply.exchanged) {
        errmsgs.Clear();
        for (qint32 i = 1; i <= asked.Count(); ++i)
            errmsgs.Add(asked.item(i)->ErrorMsg());
    }
    return reply.arg(1);
}

bool qevClsLocalClient::loadLastPayment(qint32 stockNumber, qevClsPaymentGroup& group,
                                        qevClsErrorMsgs& errmsgs)
{
    return loadLastPayment(stockNumber, group, errmsgs, progress);
}

bool qevClsLocalClient::loadLastPayment(qint32 stockNumber, qevClsPaymentGroup& group,
                                        qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    // A load names no employee: the server acts for the desk's own.
    if (!exchange(QStringLiteral("loadLastPayment"), {ValueText::fromLong(stockNumber)}, 0, errmsgs,
                  reply)) {
        // Refused: no payment is held for a removal.
        if (reply.exchanged)
            lockedID = -1;
        return false;
    }
    return qevClsReplyReader::into(reply, 2, group, errmsgs, [](const qevClsPaymentGroup& read) {
        return qevClsReplyReader::storedId(read.id);
    });
}
