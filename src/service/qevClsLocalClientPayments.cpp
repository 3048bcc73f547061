#include "deal/qevClsMiscRecords.h"
#include "payments/qevClsPaymentGroup.h"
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

} // namespace qevClsLocalClientPaymentsParts

bool qevClsLocalClient::makePayment(qint32 user, qevClsPaymentGroup& group, DeskPosition& position,
                                    qevClsMiscRecords& miscAfter, const qevClsMiscRecords&, double,
                                    qevClsErrorMsgs& errmsgs)
{
    auto figures = qevClsLocalClientPaymentsParts::figuresOf(position);
    if (!makePayment(user, group, figures, miscAfter, errmsgs, progress))
        return false;
    qevClsLocalClientPaymentsParts::readInto(figures, position);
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
