#include "reports/qevClsReportDefaults.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

void qevClsReportDefaults::fromDB()
{
    const Recordset row(Module1::getDatabase(),
                        QStringLiteral("SELECT maxNumberOfPaymentsLateGood, "
                                       "maxNumberOfPaymentsLateBad, maxDaysLateperpaymentgood, "
                                       "maxDaysLateperpaymentbad, maxMonthsSinceContractDateGood, "
                                       "maxMonthsSinceContractDateBad FROM tblInitialValues"));
    if (row.eof())
        return;
    maxNumberOfPaymentsLateGood = row.toInt(QStringLiteral("maxNumberOfPaymentsLateGood"));
    maxNumberOfPaymentsLateBad = row.toInt(QStringLiteral("maxNumberOfPaymentsLateBad"));
    maxDaysLateperpaymentgood = row.toInt(QStringLiteral("maxDaysLateperpaymentgood"));
    maxDaysLateperpaymentbad = row.toInt(QStringLiteral("maxDaysLateperpaymentbad"));
    maxMonthsSinceContractDateGood = row.toInt(QStringLiteral("maxMonthsSinceContractDateGood"));
    maxMonthsSinceContractDateBad = row.toInt(QStringLiteral("maxMonthsSinceContractDateBad"));
}

bool qevClsReportDefaults::addToDB(qevClsErrorMsgs& errmsgs) const
{
    const QVariantList values{maxNumberOfPaymentsLateGood,    maxNumberOfPaymentsLateBad,
                              maxDaysLateperpaymentgood,      maxDaysLateperpaymentbad,
                              maxMonthsSinceContractDateGood, maxMonthsSinceContractDateBad};
    for (const QVariant& threshold : values)
        if (threshold.toInt() < 0) {
            errmsgs.Add(QStringLiteral("Credit report thresholds cannot be negative."));
            return false;
        }
    try {
        TransactionScope tx;
        tx.connection()->execute(
            QStringLiteral("UPDATE tblInitialValues SET maxNumberOfPaymentsLateGood = ?, "
                           "maxNumberOfPaymentsLateBad = ?, maxDaysLateperpaymentgood = ?, "
                           "maxDaysLateperpaymentbad = ?, maxMonthsSinceContractDateGood = ?, "
                           "maxMonthsSinceContractDateBad = ?"),
            values);
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}
