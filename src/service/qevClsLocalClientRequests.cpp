#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/qevClsArray.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"
#include "payments/PaymentStamp.h"
#include "payments/qevClsAccountPaymentList.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentType.h"
#include "platform/DbException.h"
#include "records/qevClsAlertList.h"
#include "records/qevClsDoc.h"
#include "service/qevClsLocalClient.h"
#include "service/qevClsReplyReader.h"

#include <QScopeGuard>
#include <functional>

namespace qevClsLocalClientRequestsParts {

const QString kNotContacted = QStringLiteral("Server cannot be contacted, Please try again.");

const qevClsRequestTable::Row& rowOf(const char* operation)
{
    const auto* row = qevClsRequestTable::byOperation(QString::fromLatin1(operation));
    Q_ASSERT(row != nullptr);
    return *row;
}

// Reads the reply's figures; a reply without them, or with text that is no
// figure, is a refusal the caller is told about, never a crash.
bool readReply(qevClsErrorMsgs& errmsgs, const std::function<void()>& read)
{
    try {
        read();
        return true;
    } catch (const RaisedError&) {
        errmsgs.Add(qevClsCommandRequest::kUnreadableReply);
        return false;
    }
}

// The reply's argument at a position, raising when it is missing.
QString needed(const qevClsCommandRequest::Reply& reply, qint32 position)
{
    if (!reply.has(position))
        throw RaisedError(RaisedError::SubscriptOutOfRange, qevClsCommandRequest::kUnreadableReply);
    return reply.arg(position);
}

// A request the server could not be reached for stays in the pending queue
// and is sent again: the caller is told the server could not be reached,
// unless the exchange already told why.
void tellNotReached(qevClsErrorMsgs& errmsgs)
{
    if (errmsgs.Count() == 0)
        errmsgs.Add(qevClsCommandRequest::kUnableToConnect);
}

// Stores a payment request in the pending queue before it is sent: the
// queued row's id, or -1 with the reason told when it cannot be stored.
qint32 queuePending(qevClsErrorMsgs& errmsgs, const std::function<qint32()>& store)
{
    try {
        return store();
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    } catch (const RaisedError& failure) {
        errmsgs.Add(failure.description());
    }
    return -1;
}

// Taken by the server: the queued copy is marked sent, never sent again.
void markSent(qint32 pending, qint32 session, qint32 groupId, qint32 customerId,
              qevClsErrorMsgs& errmsgs)
{
    try {
        qevClsPaymentGroup sent;
        sent.id = pending;
        sent.transactionID = session;
        sent.upDatePending(true, groupId, customerId);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
}

// A request queued before (the same one asked for again) goes with the
// permanent id it was first stored with, so the server knows it; and it waits
// for its answer again until the server takes it.
QString storedPermID(qint32 pending, const QString& drawn)
{
    qevClsPaymentGroup stored;
    bool undo = false;
    qint32 serverId = 0, stock = 0;
    QString permID;
    stored.setPendingTransactionID(pending, undo, serverId, stock, permID);
    return permID.isEmpty() ? drawn : permID;
}

void keepWaiting(qint32 pending, qevClsErrorMsgs& errmsgs)
{
    try {
        qevClsPaymentGroup::awaitAnswer(pending);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
}

// How a pending request sent again is told: "payment" stored, "removal" made.
struct PendingWords {
    QString what;
    QString done;
};

PendingWords pendingWords(qint32 command)
{
    return command == 16 ? PendingWords{QStringLiteral("payment"), QStringLiteral("stored")}
                         : PendingWords{QStringLiteral("removal"), QStringLiteral("made")};
}

// Records the server's refusal as the request's answer, so it is not sent
// again; the user is told the server's reasons.
void recordRefusal(qint32 pending, qint32 payerId, qevClsErrorMsgs& errmsgs)
{
    try {
        qevClsPaymentGroup refused;
        refused.id = pending;
        refused.transactionID = -1;
        refused.upDatePending(false, -1, payerId);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
}

} // namespace qevClsLocalClientRequestsParts

struct qevClsLocalClient::PendingSend {
    qevClsPaymentGroup::WaitingRequest request;
};

using qevClsLocalClientRequestsParts::kNotContacted;
using qevClsLocalClientRequestsParts::markSent;
using qevClsLocalClientRequestsParts::needed;
using qevClsLocalClientRequestsParts::queuePending;
using qevClsLocalClientRequestsParts::readReply;
using qevClsLocalClientRequestsParts::rowOf;

bool qevClsLocalClient::call(const QString& operation, const QStringList& arguments, qint32 user,
                             qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress,
                             qevClsCommandRequest::Reply* reply)
{
    const auto* row = qevClsRequestTable::byOperation(operation);
    if (row == nullptr || row->command < 0) {
        errmsgs.Add(QStringLiteral("%1 is not a request of the server.").arg(operation));
        return false;
    }
    qevClsCommandRequest request(*this, *row);
    // The user goes as given: a request naming none is made, on the
    // server, for the desk's own logged-on employee.
    request.setEmployee(row->has(qevClsRequestTable::EmployeeMinusOne) ? -1
                        : row->has(qevClsRequestTable::NoEmployee)     ? 0
                                                                       : user);
    const bool accepted = request.run(arguments, errmsgs, prgProgress);
    if (reply)
        *reply = request.reply();
    return accepted;
}

bool qevClsLocalClient::removeInvestment(qint32 investmentID, qint32 user, qevClsErrorMsgs& errmsgs,
                                         ProgressSink* prgProgress)
{
    return call(QStringLiteral("removeInvestment"), {ValueText::fromLong(investmentID)}, user,
                errmsgs, prgProgress);
}

bool qevClsLocalClient::unlockBuyerTable(const qevClsDeal& deal, qevClsErrorMsgs& errmsgs,
                                         ProgressSink* prgProgress)
{
    if (lockedID == -1)
        return true;
    if (!getSessionID(errmsgs, prgProgress, false)) {
        if (errmsgs.Count() > 0 && errmsgs.item(1)->ErrorMsg() == kNotContacted)
            errmsgs.Add(QStringLiteral("Server could not unlock the table for deal : ") +
                        deal.car().carInfo() +
                        QStringLiteral("is locked, and must be unlocked manually."));
        return false;
    }
    const QStringList arguments{ValueText::fromLong(deal.stocknum()),
                                ValueText::fromLong(lockedID)};
    qevClsCommandRequest request(*this, rowOf("unlockBuyerTable"));
    // The session just asked for carries the request; the lock's id is an
    // argument, given up before the request goes out and not taken back
    // when it fails (the server lets the rows go when the session they
    // were held under ends).
    request.sendUnder(currentIDFromServer);
    lockedID = -1;
    const bool accepted = request.run(arguments, errmsgs, prgProgress);
    // After a failed exchange the session stays as it was given.
    if (request.reply().exchanged)
        currentIDFromServer = -1;
    return accepted;
}

bool qevClsLocalClient::getLateInfo(qint32 stockNumber, const QDate& compareDate, double& amtBehind,
                                    QDate& lastDueDate, QDate& NextDueDate, double& NextDueAmount,
                                    qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress,
                                    bool useLastpaymentdate, bool secondOption)
{
    // Sent for employee 0: the server acts for the desk's own.
    qevClsCommandRequest request(*this, rowOf("getLateInfo"));
    if (!request.run({ValueText::fromLong(stockNumber), ValueText::fromDate(compareDate),
                      ValueText::fromBool(useLastpaymentdate), ValueText::fromBool(secondOption)},
                     errmsgs, prgProgress))
        return false;
    const auto& reply = request.reply();
    double behind = 0, nextAmount = 0;
    QDate lastDue, nextDue;
    if (!readReply(errmsgs, [&] {
            behind = ValueText::toDouble(needed(reply, 2));
            lastDue = ValueText::toDate(needed(reply, 3));
            nextAmount = ValueText::toDouble(needed(reply, 4));
            nextDue = ValueText::toDate(needed(reply, 5));
        }))
        return false;
    amtBehind = behind;
    lastDueDate = lastDue;
    NextDueAmount = nextAmount;
    NextDueDate = nextDue;
    return true;
}

bool qevClsLocalClient::getOwedForDeal(qint32 stockNumber, const QDate& tDate, double& Payoff,
                                       double& notePayment, double& NoteAmtCurrentlyDue,
                                       qevClsMiscRecords& miscList, QDate& futurePaymentDate,
                                       double& futureNoteAmtDue, qint32 user, qevClsArray& warnings,
                                       double& amtbehindahead, double& intTaxCar,
                                       bool chargeLateFees, QDateTime& ServerTime, qint16& paySched,
                                       double& payoffWSC, qevClsErrorMsgs& errmsgs,
                                       ProgressSink* prgProgress)
{
    futurePaymentDate = QDate(1900, 1, 1);
    if (!getSessionID(errmsgs, prgProgress, false))
        return false;
    lockedID = currentIDFromServer;
    qevClsCommandRequest request(*this, rowOf("getOwedForDeal"));
    request.setSessionRequest(false);
    request.setEmployee(user);
    if (!request.run({ValueText::fromLong(stockNumber), ValueText::fromDate(tDate),
                      ValueText::fromBool(chargeLateFees),
                      ValueText::fromDateTime(QDateTime::currentDateTime())},
                     errmsgs, prgProgress)) {
        if (!request.reply().exchanged)
            errmsgs.Add(kNotContacted);
        else
            lockedID = -1;
        return false;
    }
    const auto& reply = request.reply();
    // Read whole before any output is touched: a short reply changes nothing.
    qevClsMiscRecords misc;
    qevClsArray readWarnings;
    double figures[7] = {};
    QDate nextDue;
    QDateTime serverTime;
    qint16 perYear = 0;
    if (!readReply(errmsgs, [&] {
            figures[0] = ValueText::toDouble(needed(reply, 2));
            figures[1] = ValueText::toDouble(needed(reply, 3));
            figures[2] = ValueText::toDouble(needed(reply, 4));
            qevClsReplyReader::fill(misc, needed(reply, 5));
            qevClsReplyReader::fill(readWarnings, needed(reply, 6));
            figures[3] = ValueText::toDouble(needed(reply, 7));
            nextDue = ValueText::toDate(needed(reply, 8));
            figures[4] = ValueText::toDouble(needed(reply, 9));
            figures[5] = ValueText::toDouble(needed(reply, 10));
            serverTime = ValueText::toDateTime(needed(reply, 11));
            perYear = ValueText::toInteger(needed(reply, 12));
            // The stock number's alerts follow its warnings.
            qevClsAlertList alerts;
            qevClsReplyReader::fill(alerts, needed(reply, 13));
            alerts.AddToWarning(readWarnings);
            figures[6] = ValueText::toDouble(needed(reply, 14));
        })) {
        lockedID = -1;
        return false;
    }
    Payoff = figures[0];
    notePayment = figures[1];
    NoteAmtCurrentlyDue = figures[2];
    miscList = misc;
    warnings = readWarnings;
    futureNoteAmtDue = figures[3];
    futurePaymentDate = nextDue;
    amtbehindahead = figures[4];
    intTaxCar = figures[5];
    ServerTime = serverTime;
    paySched = perYear;
    payoffWSC = figures[6];
    return true;
}

bool qevClsLocalClient::makePayment(qint32 user, qevClsPaymentGroup& group, PaymentFigures& figures,
                                    qevClsMiscRecords& miscAfter, qevClsErrorMsgs& errmsgs,
                                    ProgressSink* prgProgress)
{
    qevClsCommandRequest request(*this, rowOf("makePayment"));
    if (!request.stamp(errmsgs))
        return false;
    // A payment dated the day it is taken is sent with the time it was
    // taken at.
    const QDateTime now = QDateTime::currentDateTime();
    if (group.paymentDate == now.date())
        group.paymentTime = PaymentStamp::timeOf(now);
    const qint32 payType = group.paymentType->id();
    const bool ownSession =
        payType == qevClsPaymentType::deposit || payType == qevClsPaymentType::other;
    // The server forgets a session that is not held once the connection it
    // was given on closes: a payment's own session is asked of the server
    // the payment goes to, on the connection that then carries it.
    if (ownSession)
        sessionFrom(locationServer(), errmsgs, prgProgress, false);
    group.transactionID = currentIDFromServer;
    // The queue keeps its own copy: storing it gives that copy the row's id.
    qevClsPaymentGroup queued;
    const qint32 pending = queuePending(errmsgs, [&] {
        queued.FromString(group.ToString());
        return queued.addPending(errmsgs, 16, -1, request.permLocID(), false, false, true, false);
    });
    if (pending == -1 || queuePending(errmsgs, [&] {
                             request.setPermLocID(qevClsLocalClientRequestsParts::storedPermID(
                                 pending, request.permLocID()));
                             return pending;
                         }) == -1)
        return false;
    // The session is the one getOwedForDeal left open (or the own one).
    request.sendUnder(currentIDFromServer);
    request.setEmployee(user);
    request.setBalancePrompt(payType == qevClsPaymentType::account);
    const bool accepted =
        request.run({group.ToString(), ValueText::fromLong(pending)}, errmsgs, prgProgress);
    currentIDFromServer = -1;
    if (!request.reply().exchanged) {
        qevClsLocalClientRequestsParts::keepWaiting(pending, errmsgs);
        qevClsLocalClientRequestsParts::tellNotReached(errmsgs);
        return true;
    }
    if (!accepted) {
        // Answered: a refused payment is never sent again on its own.
        qevClsLocalClientRequestsParts::recordRefusal(pending, group.cust->id(), errmsgs);
        return false;
    }
    const auto& reply = request.reply();
    qevClsPaymentGroup posted;
    qevClsMiscRecords misc;
    PaymentFigures read;
    if (!readReply(errmsgs, [&] {
            qevClsReplyReader::fillAsked(posted, needed(reply, 2),
                                         [](const qevClsPaymentGroup& read) {
                                             return qevClsReplyReader::storedId(read.id);
                                         });
            read.balance = ValueText::toDouble(needed(reply, 3));
            read.nextPayment = ValueText::toDouble(needed(reply, 4));
            qevClsReplyReader::fill(misc, needed(reply, 5));
            read.nextDate = ValueText::toDate(needed(reply, 6));
            read.lastPaymentDate = ValueText::toDate(needed(reply, 7));
            read.paidOff = ValueText::toBool(needed(reply, 8));
            read.behindAhead = ValueText::toDouble(needed(reply, 9));
            // The receipt's figures: a server that sends none prints none.
            if (reply.has(11)) {
                read.paidOnMisc = ValueText::toDouble(reply.arg(10));
                read.lateFee = ValueText::toDouble(reply.arg(11));
            }
            if (reply.has(12) && !reply.arg(12).isEmpty())
                read.lateDate = ValueText::toDate(reply.arg(12));
            if (reply.has(13)) {
                // Read here, so that the receipt never meets a list it cannot read.
                qevClsAccountPaymentList itemsPaid;
                qevClsReplyReader::fill(itemsPaid, reply.arg(13));
                read.itemsPaid = reply.arg(13);
            }
            read.answered = true;
        })) {
        // The server took it: it is never sent again, only its figures are
        // missing here.
        markSent(pending, group.transactionID, -1, group.cust->id(), errmsgs);
        return false;
    }
    markSent(pending, group.transactionID, posted.id, posted.cust->id(), errmsgs);
    group.FromString(reply.arg(2));
    miscAfter = misc;
    figures = read;
    return true;
}

bool qevClsLocalClient::removepayment(qint32 user, qint32 groupId, qint32 stockNumber,
                                      PaymentFigures& figures, double& installment,
                                      qevClsMiscRecords& miscList, bool& tableLocked, bool voidFlag,
                                      bool removeFlag, qevClsErrorMsgs& errmsgs,
                                      ProgressSink* prgProgress)
{
    // The removal runs under the session that loaded the payment; without
    // one it opens its own and keeps it there.
    if (lockedID == -1) {
        // Asked of the server the removal goes to, on the connection that
        // then carries it: a session not held is forgotten with its connection.
        sessionFrom(locationServer(), errmsgs, prgProgress, false);
        lockedID = currentIDFromServer;
    }
    qevClsCommandRequest request(*this, rowOf("removepayment"));
    if (!request.stamp(errmsgs))
        return false;
    qevClsPaymentGroup queued;
    queued.transactionID = lockedID;
    queued.deal->setStocknum(stockNumber);
    const qint32 pending = queuePending(errmsgs, [&] {
        return queued.addPending(errmsgs, 40, groupId, request.permLocID(), voidFlag, removeFlag,
                                 true, false);
    });
    if (pending == -1 || queuePending(errmsgs, [&] {
                             request.setPermLocID(qevClsLocalClientRequestsParts::storedPermID(
                                 pending, request.permLocID()));
                             return pending;
                         }) == -1)
        return false;
    request.setEmployee(user);
    // The reply comes under the session the request carries.
    currentIDFromServer = lockedID;
    const bool accepted =
        request.run({ValueText::fromLong(stockNumber), ValueText::fromLong(groupId),
                     ValueText::fromLong(pending), ValueText::fromBool(voidFlag),
                     ValueText::fromBool(removeFlag)},
                    errmsgs, prgProgress);
    currentIDFromServer = -1;
    if (!request.reply().exchanged) {
        qevClsLocalClientRequestsParts::keepWaiting(pending, errmsgs);
        qevClsLocalClientRequestsParts::tellNotReached(errmsgs);
        return true;
    }
    const auto& reply = request.reply();
    if (!accepted) {
        qevClsLocalClientRequestsParts::recordRefusal(pending, -1, errmsgs);
        bool locked = false;
        if (!reply.args.isEmpty())
            readReply(errmsgs, [&] { locked = ValueText::toBool(reply.args.last()); });
        tableLocked = locked;
        return false;
    }
    PaymentFigures read;
    double readInstallment = 0;
    qevClsMiscRecords misc;
    bool locked = false;
    if (!readReply(errmsgs, [&] {
            read.balance = ValueText::toDouble(needed(reply, 4));
            readInstallment = ValueText::toDouble(needed(reply, 5));
            read.nextPayment = ValueText::toDouble(needed(reply, 6));
            qevClsReplyReader::fill(misc, needed(reply, 7));
            read.nextDate = ValueText::toDate(needed(reply, 8));
            read.paidOff = ValueText::toBool(needed(reply, 10));
            read.behindAhead = ValueText::toDouble(needed(reply, 11));
            locked = ValueText::toBool(needed(reply, 12));
        })) {
        markSent(pending, queued.transactionID, groupId, -1, errmsgs);
        return false;
    }
    markSent(pending, queued.transactionID, groupId, -1, errmsgs);
    figures = read;
    installment = readInstallment;
    miscList = misc;
    tableLocked = locked;
    return true;
}

bool qevClsLocalClient::sendDocument(const qevClsDoc& document, qint32 user,
                                     qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress,
                                     const QString& drawnPermLocID)
{
    qevClsCommandRequest request(*this, rowOf("addDocument"));
    request.setEmployee(user);
    if (!drawnPermLocID.isEmpty())
        request.setPermLocID(drawnPermLocID);
    return request.run({document.ToString()}, errmsgs, prgProgress);
}

bool qevClsLocalClient::getDoc(qint32 stockNumber, qint32 docType, qevClsDoc& doc,
                               qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    const ProgressScope shown(*this, prgProgress);
    qevClsCommandRequest::Reply reply;
    if (!exchange(QStringLiteral("getDoc"),
                  {ValueText::fromLong(stockNumber), ValueText::fromLong(docType)}, 0, errmsgs,
                  reply))
        return false;
    return readReply(errmsgs, [&] { doc.FromString(needed(reply, 1), prgProgress); });
}

int qevClsLocalClient::sendPending(qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    if (m_sendingPending)
        return 0;
    // The request under way keeps its session and its held lock.
    m_sendingPending = true;
    const qint32 heldSession = currentIDFromServer;
    const qint32 heldLock = lockedID;
    const auto restore = qScopeGuard([&] {
        currentIDFromServer = heldSession;
        lockedID = heldLock;
        m_sendingPending = false;
    });
    std::vector<qevClsPaymentGroup::WaitingRequest> waiting;
    try {
        waiting = qevClsPaymentGroup::waitingRequests();
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return 0;
    }
    int answered = 0;
    for (const auto& request : waiting) {
        if (!sendOnePending(PendingSend{request}, errmsgs, prgProgress))
            break;
        ++answered;
    }
    return answered;
}

bool qevClsLocalClient::openPendingSession(const PendingSend& pending, qevClsErrorMsgs& told,
                                           ProgressSink* prgProgress)
{
    const auto& waiting = pending.request;
    lockedID = -1;
    if (waiting.command == 16) {
        double payoff = 0, installment = 0, dueNow = 0, futureDue = 0, behind = 0, balance = 0,
               payoffWsc = 0;
        qevClsMiscRecords misc;
        QDate futureDate;
        qevClsArray warnings;
        QDateTime serverTime;
        qint16 perYear = 0;
        return getOwedForDeal(waiting.stockNumber, QDate::currentDate(), payoff, installment,
                              dueNow, misc, futureDate, futureDue, loggedInEmployee, warnings,
                              behind, balance, false, serverTime, perYear, payoffWsc, told,
                              prgProgress);
    }
    if (!call(QStringLiteral("loadLastPayment"), {ValueText::fromLong(waiting.stockNumber)},
              loggedInEmployee, told, prgProgress))
        return false;
    lockedID = currentIDFromServer;
    return true;
}

bool qevClsLocalClient::sendOnePending(const PendingSend& pending, qevClsErrorMsgs& errmsgs,
                                       ProgressSink* prgProgress)
{
    const auto& waiting = pending.request;
    const bool payment = waiting.command == 16;
    const auto words = qevClsLocalClientRequestsParts::pendingWords(waiting.command);
    const QString stock = QString::number(waiting.stockNumber);
    const auto reasonsOf = [](const qevClsErrorMsgs& told) {
        QStringList reasons;
        for (qint32 i = 1; i <= told.Count(); ++i)
            reasons.append(told.item(i)->ErrorMsg());
        return reasons;
    };
    qevClsPaymentGroup group;
    QStringList arguments;
    if (payment) {
        if (!readReply(errmsgs, [&] { group.FromString(waiting.payment); }))
            return true;
        // A new payment, as it was first sent; the queue's row id is its own.
        group.id = -1;
        group.transactionID = -1;
        arguments = {group.ToString(), ValueText::fromLong(waiting.id)};
    } else {
        arguments = {ValueText::fromLong(waiting.stockNumber),
                     ValueText::fromLong(waiting.serverGroupID), ValueText::fromLong(waiting.id),
                     ValueText::fromBool(waiting.isVoid), ValueText::fromBool(waiting.remove)};
    }
    // As at the desk, the request comes under the session that holds its
    // account: the one asking what is owed (a payment) or loading the last
    // payment (a removal) opens. Until that is had, this one and those
    // after it stay pending, in their order.
    qevClsErrorMsgs told;
    if (!openPendingSession(pending, told, prgProgress)) {
        const QStringList reasons = reasonsOf(told);
        if (!reasons.contains(kNotContacted))
            errmsgs.Add(QStringLiteral("The %1 kept as pending for stock number %2 could not be "
                                       "sent now: %3 It stays pending.")
                            .arg(words.what, stock, reasons.join(QLatin1Char(' '))));
        return false;
    }
    qevClsCommandRequest request(*this, rowOf(payment ? "makePayment" : "removepayment"));
    request.setPermLocID(waiting.permID);
    request.setSessionRequest(false);
    request.setEmployee(loggedInEmployee);
    told.Clear();
    currentIDFromServer = lockedID;
    const bool accepted = request.run(arguments, told, prgProgress);
    currentIDFromServer = -1;
    if (!request.reply().exchanged)
        return false;
    // The account is given back: always after a payment, and after a
    // removal the server did not make (one it made gave it back itself).
    if (payment || !accepted) {
        qevClsDeal deal;
        deal.setStocknum(waiting.stockNumber);
        qevClsErrorMsgs unlocking;
        if (!unlockBuyerTable(deal, unlocking, prgProgress))
            for (const QString& reason : reasonsOf(unlocking))
                errmsgs.Add(reason);
    }
    const qint32 payer = payment ? group.cust->id() : -1;
    if (accepted) {
        qint32 serverGroup = waiting.serverGroupID;
        if (payment) {
            qevClsPaymentGroup posted;
            if (readReply(told, [&] { posted.FromString(needed(request.reply(), 2)); }))
                serverGroup = posted.id;
        }
        markSent(waiting.id, -1, serverGroup, payer, errmsgs);
        errmsgs.Add(QStringLiteral("The %1 kept as pending for stock number %2 has been sent and "
                                   "%3 by the server.")
                        .arg(words.what, stock, words.done));
        return true;
    }
    const QStringList reasons = reasonsOf(told);
    if (reasons.contains(qevClsCommandRequest::kAlreadyStored)) {
        // Taken when it was first sent; only its answer was lost.
        markSent(waiting.id, -1, waiting.serverGroupID, payer, errmsgs);
        errmsgs.Add(QStringLiteral("The %1 kept as pending for stock number %2 had already been "
                                   "%3 by the server; it is not %3 twice.")
                        .arg(words.what, stock, words.done));
        return true;
    }
    qevClsLocalClientRequestsParts::recordRefusal(waiting.id, payer, errmsgs);
    errmsgs.Add(QStringLiteral("The server refused the %1 kept as pending for stock number %2: %3")
                    .arg(words.what, stock, reasons.join(QLatin1Char(' '))));
    return true;
}

void qevClsLocalClient::sendPendingFirst(ProgressSink* prgProgress)
{
    qevClsErrorMsgs told;
    sendPending(told, prgProgress);
    for (qint32 i = 1; i <= told.Count(); ++i) {
        m_pendingNotices.append(told.item(i)->ErrorMsg());
        emit pendingTold(told.item(i)->ErrorMsg());
    }
}
