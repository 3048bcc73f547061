#include "common/EmptyDates.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/SchemaOperationReads.h"
#include "db/clsQevDBLocker.h"
#include "deal/NoteReceiptFigures.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "parties/qevClsEmployee.h"
#include "payments/PaymentStamp.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentType.h"
#include "platform/DbException.h"
#include "records/qevClsComment.h"
#include "service/DealLetters.h"
#include "service/WorkstationSteps.h"
#include "service/qevClsVoreClient.h"

namespace qevClsVoreClientDeskPayments {

// The account's position after a payment went in, read from the deal as it
// is stored now (the deal is loaded into the one given): the next due date
// after the payment's date, and what is due, and behind or ahead, at that
// date.
void readPositionAfterPayment(qevClsDeal& deal, qint32 stockNumber, const QDate& paymentDate,
                              qevClsVoreClient::DeskPosition& position, qevClsMiscRecords& miscDue,
                              qevClsErrorMsgs& errmsgs)
{
    deal.fromStock(stockNumber, errmsgs, true);
    if (deal.stocknum() == -1)
        return;
    QDate day = paymentDate;
    position.paidOff = deal.AccountPaidOff(day);
    day = paymentDate;
    position.nextDueDate = deal.getNextPaymentDateAfterToday(day);
    position.balance = fuvModMath::roundTo(
        deal.acctTable().getIntTaxCar() + deal.miscTable().calculatePayoff(EmptyDates::noDate()),
        2);
    position.contractPayment = deal.acctTable().paymentPT();
    QDate due = position.nextDueDate;
    double nowDue = 0;
    QDate future = EmptyDates::noDate();
    double futureDue = 0;
    qevClsMiscRecords futureMisc;
    deal.getPaymentDue(due, position.behindAhead, nowDue, miscDue, future, futureDue, futureMisc);
    position.nextPayment = fuvModMath::roundTo(nowDue, 2);
    miscDue.stocknum = stockNumber;
}

// The account after its last payment was taken back, as the removal
// window is told it: what falls due at the next due date after the removed
// payment's date, the amount behind or ahead then, whether the account is
// paid off today, the note's remaining scheduled total and its instalment.
void readPositionAfterRemoval(qevClsDeal& deal, qint32 stockNumber, const QDate& removedPaymentDate,
                              qevClsVoreClient::DeskPosition& position, qevClsMiscRecords& miscDue,
                              qevClsErrorMsgs& errmsgs)
{
    deal.fromStock(stockNumber, errmsgs, true);
    if (deal.stocknum() == -1)
        return;
    QDate day = removedPaymentDate;
    position.nextDueDate = deal.getNextPaymentDateAfterToday(day);
    position.nextPayment = 0;
    if (position.nextDueDate != EmptyDates::noDate()) {
        day = position.nextDueDate;
        position.nextPayment = fuvModMath::roundTo(deal.getAmountDue(day, miscDue), 2);
    }
    day = position.nextDueDate;
    position.behindAhead = fuvModMath::roundTo(deal.getAmountBehindAhead(day, false), 2);
    day = EmptyDates::noDate();
    position.paidOff = deal.AccountPaidOff(day);
    position.balance = deal.acctTable().getIntTaxCar();
    position.contractPayment = deal.acctTable().paymentPT();
    miscDue.stocknum = stockNumber;
}

// The group the cashier's own Receive Payment window posted today.
bool justPostedBy(const qevClsPaymentGroup& group, qint32 user)
{
    return group.casher->id() == user && group.postDate == QDate::currentDate();
}

} // namespace qevClsVoreClientDeskPayments

bool qevClsVoreClient::makePayment(qint32 user, qevClsPaymentGroup& group, DeskPosition& position,
                                   qevClsMiscRecords& miscAfter,
                                   const qevClsMiscRecords& miscBefore, double noteAmountDue,
                                   qevClsErrorMsgs& errmsgs)
{
    // The posting and the figures read after it ask for the same rows from
    // many routines: each is read once, and read again only after a write
    // of its table. The figures after the posting are read on one connection.
    const SchemaOperationReads reads;
    const qint32 stockNumber = group.deal->stocknum();
    if (!write(
            user, Access{&qevClsEmployee::PrivMakePayment}, errmsgs, Change::Deal,
            [&] {
                // A payment dated the day it is taken keeps the time it was
                // taken at; one dated another day keeps its date alone.
                const QDateTime now = QDateTime::currentDateTime();
                if (group.paymentDate == now.date())
                    group.paymentTime = PaymentStamp::timeOf(now);
                return group.post(stockNumber, user, errmsgs);
            },
            [&] { return qint64(stockNumber); }))
        return false;
    qevClsErrorMsgs readErrors;
    qevClsDeal deal;
    NoteReceiptFigures figures;
    try {
        qevClsVoreClientDeskPayments::readPositionAfterPayment(deal, stockNumber, group.paymentDate,
                                                               position, miscAfter, readErrors);
        figures.LastPaymentDate = deal.getlastpaymentDateMade();
    } catch (const DbException& failure) {
        // The payment is stored; only the figures shown after it are missing.
        errmsgs.Add(failure.description());
    }
    // A server answering desks prints nothing: the desk that took the
    // payment prints its letter and receipt.
    if (m_servingDesks)
        return true;
    *figures.miscListBeforePayment = miscBefore;
    *figures.misclistAfterPayment = miscAfter;
    figures.noteDueBeforePayment = noteAmountDue;
    figures.NoteDueAfterPayment = position.nextPayment;
    figures.intTaxCar = position.balance;
    figures.nextpaymentdate = position.nextDueDate;
    figures.amtbehindahead = position.behindAhead;
    *figures.miscPaidList = group.paidList();
    // The letter is a step of this posting: it is noted on the account under
    // the posting's privilege, not the letters window's.
    const DealLetters::CommentStore noteLetter =
        [this, user, stockNumber](qevClsComment& comment, qevClsErrorMsgs& letterErrors) {
            return write(
                user, Access{&qevClsEmployee::PrivMakePayment}, letterErrors, Change::Comment,
                [&] { return comment.addToDB(stockNumber, letterErrors); },
                [stockNumber] { return qint64(stockNumber); });
        };
    // A fee booked when the account was opened for this payment was charged
    // for it as much as one the posting books.
    const double bookedOnOpening = m_lateFeesBookedOnOpening.take(stockNumber);
    const double lateFee = group.posted().lateFee > 0 ? group.posted().lateFee : bookedOnOpening;
    WorkstationSteps::printPaymentPapers(deal, group, figures, lateFee, group.paymentDate,
                                         noteLetter);
    return true;
}

bool qevClsVoreClient::removepayment(qint32 user, qint32 groupId, qint32 stockNumber,
                                     DeskPosition& position, qevClsMiscRecords& miscList,
                                     bool& lockFlag, bool voidFlag, bool removeFlag,
                                     qevClsErrorMsgs& errmsgs)
{
    // The change check handed out with the payment goes with it: voided
    // (kept in the register under its number) when the cashier chose Void,
    // deleted otherwise.
    const bool voidChange = voidFlag && !removeFlag;
    qevClsPaymentGroup group;
    QDate paymentDate;
    position.nextDueDate = EmptyDates::noDate();
    qevClsErrorMsgs noRemovalRight;
    const bool removesAny =
        mayAct(user, Access{&qevClsEmployee::PrivRemoveLastPayment}, noRemovalRight);
    if (!write(
            user, Access{&qevClsEmployee::PrivRemoveLastPayment, &qevClsEmployee::PrivMakePayment},
            errmsgs, Change::Deal,
            [&] {
                group.id = groupId;
                group.fromID();
                // Without Remove Last Payment, the Receive Payment window
                // takes back only the payment its cashier has just posted.
                if (!removesAny && !qevClsVoreClientDeskPayments::justPostedBy(group, user)) {
                    errmsgs.Add(noRemovalRight.Display());
                    return false;
                }
                paymentDate = group.paymentDate;
                return group.removeFromDB(errmsgs, voidChange);
            },
            [&] { return qint64(stockNumber); }))
        return false;
    // The caller's list holds from here on only what reading the account
    // afterwards tells.
    errmsgs.Clear();
    miscList.Clear();
    try {
        qevClsDeal deal;
        qevClsVoreClientDeskPayments::readPositionAfterRemoval(deal, stockNumber, paymentDate,
                                                               position, miscList, errmsgs);
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
    }
    // The removal ends the desk's work on the account, as a posting does:
    // its rows go back so that another desk can take the next payment.
    qevClsErrorMsgs unlockProblems;
    clsQevDBLocker::instance().unlockBuyerTable(stockNumber, unlockProblems, false);
    lockFlag = false;
    return true;
}

bool qevClsVoreClient::loadLastPayment(qint32 stockNumber, qevClsPaymentGroup& group,
                                       qevClsErrorMsgs& errmsgs)
{
    try {
        group.deal->setStocknum(stockNumber);
        if (!group.loadLastPayment(stockNumber, errmsgs))
            return false;
        const qint32 type = group.paymentType->id();
        if (type == qevClsPaymentType::deposit) {
            qevClsDeal deal;
            qevClsErrorMsgs ignored;
            deal.fromStock(stockNumber, ignored, false);
            if (deal.DealTypeID() != 0) {
                errmsgs.Add(QStringLiteral("The last payment on this account was a deposit"));
                errmsgs.Add(QStringLiteral("Deposits cannot be removed after a vehicle is sold"));
                return false;
            }
        }
        if (type == qevClsPaymentType::account || type == qevClsPaymentType::deferredCash) {
            qevClsErrorMsgs lockErrors;
            if (!inOneTransaction(errmsgs, [&] {
                    return clsQevDBLocker::instance().lockBuyerTable(stockNumber, lockErrors);
                })) {
                errmsgs.Add(QStringLiteral("The Table is locked."));
                return false;
            }
        }
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    return true;
}

bool qevClsVoreClient::makePayment(qint32 user, qevClsPaymentGroup& paymentGroup,
                                   double& nextPayment, QDate& paymentDate, double& ballance,
                                   qevClsMiscRecords& miscList,
                                   const qevClsMiscRecords& miscListBeforePayment,
                                   double noteDueBeforePayment, qevClsErrorMsgs& errmsgs,
                                   bool& paidOff, double& amtbehindahead)
{
    DeskPosition position;
    position.nextPayment = nextPayment;
    position.nextDueDate = paymentDate;
    position.balance = ballance;
    position.paidOff = paidOff;
    position.behindAhead = amtbehindahead;
    if (!makePayment(user, paymentGroup, position, miscList, miscListBeforePayment,
                     noteDueBeforePayment, errmsgs))
        return false;
    nextPayment = position.nextPayment;
    paymentDate = position.nextDueDate;
    ballance = position.balance;
    paidOff = position.paidOff;
    amtbehindahead = position.behindAhead;
    return true;
}

bool qevClsVoreClient::removepayment(qint32 user, qint32 serverGroupID, qint32 stockNumber,
                                     double& nextPayment, QDate& nextpaymentdate,
                                     double& ballance, double& paymentPT,
                                     qevClsMiscRecords& miscList, bool& paidOff,
                                     double& amtbehindahead, qevClsErrorMsgs& errmsgs,
                                     bool& tableLocked, bool voidFlag, bool removeFlag)
{
    DeskPosition position;
    position.nextPayment = nextPayment;
    position.nextDueDate = nextpaymentdate;
    position.balance = ballance;
    position.contractPayment = paymentPT;
    position.paidOff = paidOff;
    position.behindAhead = amtbehindahead;
    const bool removed = removepayment(user, serverGroupID, stockNumber, position, miscList,
                                       tableLocked, voidFlag, removeFlag, errmsgs);
    nextPayment = position.nextPayment;
    nextpaymentdate = position.nextDueDate;
    ballance = position.balance;
    paymentPT = position.contractPayment;
    paidOff = position.paidOff;
    amtbehindahead = position.behindAhead;
    return removed;
}
