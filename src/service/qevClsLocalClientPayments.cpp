#include "deal/NoteReceiptFigures.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecords.h"
#include "payments/qevClsPaymentGroup.h"
#include "service/WorkstationSteps.h"
#include "service/qevClsLocalClient.h"

namespace qevClsLocalClientPaymentsParts {

// The position the caller gave, as the figures a reply is read into: a
// request the server could not take now leaves them as they were.
qevClsLocalClient::PaymentFigures figuresOf(const qevClsVoreOperations::DeskPosition& position)
{
    qevClsLocalClient::PaymentFigures figures;
    figures.nextPayment = position.nextPayment;
    figures.nextDate = position.nextDueDate;
    figures.balance = position.balance;
    figures.paidOff = position.paidOff;
    figures.behindAhead = position.behindAhead;
    return figures;
}

void readInto(const qevClsLocalClient::PaymentFigures& figures,
              qevClsVoreOperations::DeskPosition& position)
{
    position.nextPayment = figures.nextPayment;
    position.nextDueDate = figures.nextDate;
    position.balance = figures.balance;
    position.paidOff = figures.paidOff;
    position.behindAhead = figures.behindAhead;
}

// The receipt's figures: the server's after an answer; while the payment
// waits pending, the caller's with the balance figures marked not available.
NoteReceiptFigures receiptOf(const qevClsLocalClient::PaymentFigures& figures,
                             const qevClsMiscRecords& miscBefore,
                             const qevClsMiscRecords& miscAfter, double noteAmountDue)
{
    NoteReceiptFigures receipt;
    *receipt.miscListBeforePayment = miscBefore;
    *receipt.misclistAfterPayment = miscAfter;
    receipt.noteDueBeforePayment = noteAmountDue;
    receipt.NoteDueAfterPayment = figures.nextPayment;
    receipt.intTaxCar = figures.balance;
    receipt.nextpaymentdate = figures.nextDate;
    receipt.amtbehindahead = figures.behindAhead;
    receipt.skipBallInfo = !figures.answered;
    if (figures.answered) {
        receipt.LastPaymentDate = figures.lastPaymentDate;
        receipt.paidOnMisc = figures.paidOnMisc;
        receipt.miscPaidList->FromString(figures.itemsPaid);
    }
    return receipt;
}

} // namespace qevClsLocalClientPaymentsParts

bool qevClsLocalClient::makePayment(qint32 user, qevClsPaymentGroup& group, DeskPosition& position,
                                    qevClsMiscRecords& miscAfter,
                                    const qevClsMiscRecords& miscBefore, double noteAmountDue,
                                    qevClsErrorMsgs& errmsgs)
{
    return makePayment(user, group, position, miscAfter, miscBefore, noteAmountDue, errmsgs,
                       progress);
}

bool qevClsLocalClient::makePayment(qint32 user, qevClsPaymentGroup& group, DeskPosition& position,
                                    qevClsMiscRecords& miscAfter,
                                    const qevClsMiscRecords& miscBefore, double noteAmountDue,
                                    qevClsErrorMsgs& errmsgs, ProgressSink* prgProgress)
{
    auto figures = qevClsLocalClientPaymentsParts::figuresOf(position);
    if (!makePayment(user, group, figures, miscAfter, errmsgs, prgProgress))
        return false;
    qevClsLocalClientPaymentsParts::readInto(figures, position);
    // The desk that took the payment prints its papers, also for a payment
    // still waiting for the server.
    WorkstationSteps::printDeskPaymentPapers(
        *group.deal, group,
        qevClsLocalClientPaymentsParts::receiptOf(figures, miscBefore, miscAfter, noteAmountDue),
        figures.lateFee, figures.lateDate, figures.answered);
    return true;
}

bool qevClsLocalClient::makePayment(qint32 user, qevClsPaymentGroup& group, double& nextPayment,
                                    QDate& nextDate, double& balance,
                                    qevClsMiscRecords& miscAfter,
                                    const qevClsMiscRecords& miscBefore, double noteAmountDue,
                                    qevClsErrorMsgs& errmsgs, bool& paidOff, double& behindAhead,
                                    ProgressSink* prgProgress)
{
    DeskPosition position;
    position.nextPayment = nextPayment;
    position.nextDueDate = nextDate;
    position.balance = balance;
    position.paidOff = paidOff;
    position.behindAhead = behindAhead;
    if (!makePayment(user, group, position, miscAfter, miscBefore, noteAmountDue, errmsgs,
                     prgProgress))
        return false;
    nextPayment = position.nextPayment;
    nextDate = position.nextDueDate;
    balance = position.balance;
    paidOff = position.paidOff;
    behindAhead = position.behindAhead;
    return true;
}

bool qevClsLocalClient::removepayment(qint32 user, qint32 groupId, qint32 stockNumber,
                                      double& nextPayment, QDate& nextDate, double& balance,
                                      double& installment, qevClsMiscRecords& miscList,
                                      bool& paidOff, double& behindAhead,
                                      qevClsErrorMsgs& errmsgs, bool& tableLocked,
                                      bool voidFlag, bool removeFlag, ProgressSink* prgProgress)
{
    PaymentFigures figures;
    figures.nextPayment = nextPayment;
    figures.nextDate = nextDate;
    figures.balance = balance;
    figures.paidOff = paidOff;
    figures.behindAhead = behindAhead;
    if (!removepayment(user, groupId, stockNumber, figures, installment, miscList, tableLocked,
                       voidFlag, removeFlag, errmsgs, prgProgress))
        return false;
    nextPayment = figures.nextPayment;
    nextDate = figures.nextDate;
    balance = figures.balance;
    paidOff = figures.paidOff;
    behindAhead = figures.behindAhead;
    return true;
}

bool qevClsLocalClient::removepayment(qint32 user, qint32 groupId, qint32 stockNumber,
                                      DeskPosition& position, qevClsMiscRecords& miscList,
                                      bool& lockFlag, bool voidFlag, bool removeFlag,
                                      qevClsErrorMsgs& errmsgs)
{
    auto figures = qevClsLocalClientPaymentsParts::figuresOf(position);
    double installment = position.contractPayment;
    if (!removepayment(user, groupId, stockNumber, figures, installment, miscList, lockFlag,
                       voidFlag, removeFlag, errmsgs, progress))
        return false;
    qevClsLocalClientPaymentsParts::readInto(figures, position);
    position.contractPayment = installment;
    return true;
}
