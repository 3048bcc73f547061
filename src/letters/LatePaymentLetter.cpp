#include "letters/LatePaymentLetter.h"

#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "deal/qevClsAccountTable.h"
#include "platform/DbException.h"

DealLetters::Request LatePaymentLetter::request(qint32 stockNumber, double lateFee,
                                                const QDate& paymentDate)
{
    QString dueDate;
    try {
        qevClsAccountTable note;
        note.fromStock(stockNumber);
        const QDate due = note.getlastDueDate(paymentDate);
        if (due.isValid() && due != EmptyDates::noDate())
            dueDate = ValueText::fromDate(due);
    } catch (const DbException&) {
        dueDate.clear();
    }
    return {fileName(),
            stockNumber,
            {QString::number(fuvModMath::roundTo(lateFee, 2), 'f', 2), dueDate}};
}
