#include "accounting/qevClsAccountDeposit.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsCashedCheck.h"
#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsEmployee.h"
#include "parties/qevClsEmployeeList.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/DbException.h"
#include "records/qevClsDoc.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsReplyReader.h"

bool qevClsLocalClient::removeDeal(qint32 stockNumber, bool addBack, qint32 user,
                                   qevClsErrorMsgs& errmsgs)
{
    return removeDeal(stockNumber, addBack, user, errmsgs, progress);
}

bool qevClsLocalClient::removeDeal(qint32 stockNumber, bool addBack, qint32 user,
                                   qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("removeDeal"),
                    {ValueText::fromLong(stockNumber), ValueText::fromBool(addBack)},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::transferCar(qint32 user, qint32 stockNumber, const QString& location,
                                    qevClsErrorMsgs& errmsgs) const
{
    return transferCar(user, stockNumber, location, errmsgs, progress);
}

bool qevClsLocalClient::transferCar(qint32 user, qint32 stockNumber, const QString& location,
                                    qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    return self().exchange(QStringLiteral("transferCar"),
                           {ValueText::fromLong(stockNumber), location}, user,
                           errmsgs, reply);
}

bool qevClsLocalClient::getDetailedDeal(qevClsDeal& deal, qevClsErrorMsgs& errmsgs,
                                        ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    if (!self().exchange(QStringLiteral("getDetailedDeal"), {ValueText::fromLong(deal.stocknum())},
                         0, errmsgs, reply))
        return false;
    // The deal comes whole: every part of it is read, on a deal of its own
    // first, so that one that cannot be read leaves the caller's as it was.
    const auto whole = [](qevClsDeal& read) {
        read.setLoadAcct(true);
        read.setLoadAmount(true);
        read.setLoadItemized(true);
        read.setLoadmisc(true);
        read.setLoadtradeIn(true);
    };
    qevClsDeal trial;
    whole(trial);
    if (!qevClsReplyReader::read(errmsgs, [&] {
            qevClsReplyReader::fillAsked(
                trial, qevClsReplyReader::needed(reply, 2),
                [&](const qevClsDeal& read) { return read.stocknum() == deal.stocknum(); });
        }))
        return false;
    whole(deal);
    return qevClsReplyReader::read(errmsgs, [&] { deal.FromString(reply.arg(2)); });
}

bool qevClsLocalClient::getUndepositedPayments(const QString& location,
                                               qevClsAccountDeposit& deposit, bool creditCardsOnly,
                                               bool checkCashMoneyOrderOnly,
                                               qevClsErrorMsgs& errmsgs,
                                               ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    return self().exchange(QStringLiteral("getUndepositedPayments"),
                           {location, ValueText::fromBool(creditCardsOnly),
                            ValueText::fromBool(checkCashMoneyOrderOnly)},
                           0, errmsgs, reply) &&
           qevClsReplyReader::into(reply, 1, deposit, errmsgs);
}

bool qevClsLocalClient::loadExistingDeposit(qint32 depositNumber, qevClsAccountDeposit& deposit,
                                            qevClsErrorMsgs& errmsgs,
                                            ProgressSink* prgProgress) const
{
    const ProgressScope shown(self(), prgProgress);
    qevClsCommandRequest::Reply reply;
    return self().exchange(QStringLiteral("loadExistingDeposit"),
                           {ValueText::fromLong(depositNumber)}, 0, errmsgs, reply) &&
           qevClsReplyReader::into(reply, 2, deposit, errmsgs,
                                   [&](const qevClsAccountDeposit& read) {
                                       return read.DepositNumber == depositNumber;
                                   });
}

bool qevClsLocalClient::addaccountDeposit(qevClsAccountDeposit& deposit, qint32 user,
                                          qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    if (!exchange(QStringLiteral("addaccountDeposit"), {deposit.ToString()}, user,
                  errmsgs, reply))
        return false;
    qint32 number = deposit.DepositNumber;
    if (!qevClsReplyReader::read(
            errmsgs, [&] { number = ValueText::toLong(qevClsReplyReader::needed(reply, 2)); }))
        return false;
    deposit.DepositNumber = number;
    return true;
}

bool qevClsLocalClient::removeAccountDeposit(qevClsAccountDeposit& deposit, qint32 user,
                                             qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("removeAccountDeposit"), {deposit.ToString()},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::removeLastaccountDeposit(qint32 user, const QString& location,
                                                 bool creditCard, bool cash,
                                                 qevClsErrorMsgs& errmsgs,
                                                 ProgressSink* prgProgress)
{
    return removeLastaccountDeposit(ValueText::fromLong(user), location, creditCard, cash,
                                    errmsgs, prgProgress);
}

bool qevClsLocalClient::removeLastaccountDeposit(const QString& user, const QString& location,
                                                 bool creditCard, bool cash,
                                                 qevClsErrorMsgs& errmsgs,
                                                 ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    // The message names employee -1, whoever asks: the server acts for the
    // employee the desk logged on with.
    Q_UNUSED(user)
    qevClsCommandRequest request(
        *this, *qevClsRequestTable::byOperation(QStringLiteral("removeLastaccountDeposit")));
    request.setEmployee(-1);
    return request.run({location, ValueText::fromBool(creditCard), ValueText::fromBool(cash)},
                       errmsgs, progress);
}

bool qevClsLocalClient::addCashedCheck(qint32 user, qevClsCashedCheck& check, bool remove,
                                       qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addCashedCheck"),
                    {check.ToString(), ValueText::fromBool(remove)}, user, errmsgs,
                    reply);
}

bool qevClsLocalClient::addBankDeposit(qevClsBankDeposit& deposit, qint32 user,
                                       qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("addBankDeposit"), {deposit.ToString()}, user,
                    errmsgs, reply);
}

bool qevClsLocalClient::removeBankDeposit(qint32 depositId, qint32 user, qevClsErrorMsgs& errmsgs,
                                          ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("removeBankDeposit"), {ValueText::fromLong(depositId)},
                    user, errmsgs, reply);
}

bool qevClsLocalClient::getLateInfo(qint32 stockNumber, const QDate& compareDate, double& amtBehind,
                                    QDate& lastDueDate, QDate& NextDueDate, double& NextDueAmount,
                                    qevClsErrorMsgs& errmsgs, bool useLastpaymentdate) const
{
    return self().getLateInfo(stockNumber, compareDate, amtBehind, lastDueDate, NextDueDate,
                              NextDueAmount, errmsgs, progress, useLastpaymentdate, false);
}

bool qevClsLocalClient::getOwedForDeal(qint32 stockNumber, const QDate& tDate, double& Payoff,
                                       double& notePayment, double& NoteAmtCurrentlyDue,
                                       qevClsMiscRecords& miscList, QDate& futurePaymentDate,
                                       double& futureNoteAmtDue, qint32 user, qevClsArray& warnings,
                                       double& amtbehindahead, double& intTaxCar,
                                       bool chargeLateFees, QDateTime& ServerTime, qint16& paySched,
                                       double& payoffWSC, qevClsErrorMsgs& errmsgs)
{
    return getOwedForDeal(stockNumber, tDate, Payoff, notePayment, NoteAmtCurrentlyDue, miscList,
                          futurePaymentDate, futureNoteAmtDue, user, warnings, amtbehindahead,
                          intTaxCar, chargeLateFees, ServerTime, paySched, payoffWSC, errmsgs,
                          progress);
}

bool qevClsLocalClient::transferDeposit(qint32 user, qint32 targetStockNumber,
                                        const qevClsPaymentGroup& deposit, qevClsErrorMsgs& errmsgs)
{
    qevClsCommandRequest::Reply reply;
    return exchange(QStringLiteral("transferDeposit"),
                    {ValueText::fromLong(targetStockNumber), deposit.ToString()},
                    user, errmsgs, reply);
}

void qevClsLocalClient::GetEmployee(qevClsEmployee& employee, qevClsErrorMsgs& errmsgs) const
{
    self().GetEmployee(employee, errmsgs, progress);
}

std::unique_ptr<qevClsEmployeeList>
qevClsLocalClient::GetEmployeeList(qevClsErrorMsgs& errmsgs) const
{
    return self().GetEmployeeList(errmsgs, progress);
}

bool qevClsLocalClient::unlockBuyerTable(qint32 stockNumber, qevClsErrorMsgs& errmsgs)
{
    qevClsDeal deal;
    deal.setStocknum(stockNumber);
    // The notice of a lock left for the dealer to undo names the vehicle,
    // as this workstation knows it.
    try {
        deal.car().fromStock(stockNumber);
    } catch (const DbException& failure) {
        qWarning("The vehicle of stock number %d could not be read: %s", stockNumber,
                 qPrintable(failure.message()));
    }
    return unlockBuyerTable(deal, errmsgs, progress);
}

qevClsMiscRecords qevClsLocalClient::getMiscAccount(qint32 stockNumber,
                                                    qevClsErrorMsgs& errmsgs) const
{
    const auto ledger = self().getMiscAccount(stockNumber, true, errmsgs, progress);
    return ledger ? *ledger : qevClsMiscRecords();
}

std::unique_ptr<qevClsMiscRecords> qevClsLocalClient::getMiscAccount(qint32 stockNumber,
                                                                     bool ReadOnly,
                                                                     qevClsErrorMsgs& errmsgs,
                                                                     ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    const bool accepted = exchange(
        QStringLiteral("getMiscAccount"),
        {ValueText::fromLong(stockNumber), ValueText::fromBool(ReadOnly)}, 0, errmsgs, reply);
    if (!reply.exchanged) {
        if (reply.sentId != -1)
            errmsgs.Add(QStringLiteral("Sever could not be contacted, please try again."));
        return nullptr;
    }
    if (!accepted)
        return nullptr;
    auto ledger = qevClsReplyReader::fresh<qevClsMiscRecords>(reply, 1, errmsgs);
    // Loaded for change: the changes that follow come under the reply's session.
    if (ledger && !ReadOnly)
        lockedID = reply.id;
    return ledger;
}

bool qevClsLocalClient::getDoc(qevClsDoc& document, qevClsErrorMsgs& errmsgs) const
{
    return self().getDoc(document.stocknum, document.docType, document, errmsgs, progress);
}

bool qevClsLocalClient::storeDocument(const qevClsDoc& document, qint32 user,
                                      qevClsErrorMsgs& errmsgs)
{
    return sendDocument(document, user, errmsgs, progress);
}
