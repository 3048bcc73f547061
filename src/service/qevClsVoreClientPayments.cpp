#include "common/EmptyDates.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

bool qevClsVoreClient::getLateInfo(qint32 stockNumber, const QDate& compareDate, double& amtBehind,
                                   QDate& lastDueDate, QDate& NextDueDate, double& NextDueAmount,
                                   qevClsErrorMsgs& errmsgs, bool useLastpaymentdate,
                                   bool /*useMisc*/) const
{
    return getLateInfo(stockNumber, compareDate, amtBehind, lastDueDate, NextDueDate,
                       NextDueAmount, errmsgs, useLastpaymentdate);
}

bool qevClsVoreClient::getLateInfo(qint32 stockNumber, const QDate& compareDate, double& amtBehind,
                                   QDate& lastDueDate, QDate& NextDueDate, double& NextDueAmount,
                                   qevClsErrorMsgs& errmsgs, bool useLastpaymentdate) const
{
    try {
        qevClsDeal deal;
        deal.fromStock(stockNumber, errmsgs, true);
        const qevClsAccountTable& note = deal.acctTable();
        QDate date = compareDate;
        NextDueDate = deal.getNextPaymentDateAfterToday(date);
        if (NextDueDate == EmptyDates::noDate() && useLastpaymentdate)
            NextDueDate = note.getlastPaymentDate();
        // What is due at the date as the payment desk sees it: the amount
        // behind (negative) or ahead, kept within the payoff, and the misc
        // rows due then.
        date = compareDate;
        double behindAhead = 0;
        double noteDue = 0;
        qevClsMiscRecords miscDue;
        QDate future = EmptyDates::noDate();
        double futureDue = 0;
        qevClsMiscRecords futureMisc;
        deal.getPaymentDue(date, behindAhead, noteDue, miscDue, future, futureDue, futureMisc);
        lastDueDate = note.getlastDueDate(compareDate);
        const bool miscOverdue = miscDue.Count() > 0 && miscDue.item(1)->DateDue < compareDate;
        if (behindAhead >= 0 && !miscOverdue) {
            errmsgs.Add(QStringLiteral("This account is not behind."));
            return false;
        }
        amtBehind = fuvModMath::roundTo(-behindAhead, 2);
        NextDueAmount = note.getlastPaymentDate() > QDate::currentDate()
                            ? fuvModMath::roundTo(note.paymentPT() + amtBehind, 2)
                            : amtBehind;
        if (miscOverdue && lastDueDate == EmptyDates::noDate())
            lastDueDate = miscDue.item(1)->DateDue;
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}
