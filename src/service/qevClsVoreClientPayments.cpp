#include "common/EmptyDates.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsMiscRecord.h"
#include "deal/qevClsMiscRecords.h"
#include "deal/qevClsMiscTable.h"
#include "platform/DbException.h"
#include "service/qevClsVoreClient.h"

bool qevClsVoreClient::getLateInfo(qint32 stockNumber, const QDate& compareDate, double& amtBehind,
                                   QDate& lastDueDate, QDate& NextDueDate, double& NextDueAmount,
                                   qevClsErrorMsgs& errmsgs, bool useLastpaymentdate) const
{
    try {
        qevClsAccountTable note;
        note.fromStock(stockNumber);
        if (!note.DoesTableExist()) {
            errmsgs.Add(
                QStringLiteral("There is no note account with stock number %1.").arg(stockNumber));
            return false;
        }
        QDate date = compareDate;
        NextDueDate = note.getNextPaymentDateAfterToday(date);
        if (NextDueDate == EmptyDates::noDate() && useLastpaymentdate)
            NextDueDate = note.getlastPaymentDate();
        // What is due at the date: the note's amount behind (negative) or
        // ahead, and the misc rows due then.
        date = compareDate;
        const double behindAhead = note.getAmountBehindAhead(date, false);
        qevClsMiscTable misc;
        misc.setStocknum(stockNumber);
        qevClsMiscRecords miscDue;
        date = compareDate;
        misc.calcMiscPayment(miscDue, date);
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
