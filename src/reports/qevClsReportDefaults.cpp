#include "reports/qevClsReportDefaults.h"

#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <limits>

QString qevClsReportDefaults::ToString() const
{
    return TextForm::join(
        {ValueText::fromLong(BadMaxLateDays()), ValueText::fromLong(BadMaxMonths()),
         ValueText::fromLong(BadMaxPayments()), ValueText::fromLong(GoodMaxLateDays()),
         ValueText::fromLong(GoodMaxMonths()), ValueText::fromLong(GoodMaxPayments())},
        TextForm::separator(128));
}

void qevClsReportDefaults::FromString(const QString& text)
{
    const QStringList fields = TextForm::split(text, TextForm::separator(128));
    if (fields.size() < 6)
        throw RaisedError(RaisedError::SubscriptOutOfRange,
                          QStringLiteral("The thresholds text holds fewer than six values."));
    qint16 values[6];
    for (int index = 0; index < 6; ++index) {
        bool ok = false;
        const int value = fields.at(index).toInt(&ok);
        if (!ok)
            throw RaisedError(RaisedError::TypeMismatch,
                              QStringLiteral("A threshold is not a whole number."));
        if (value < std::numeric_limits<qint16>::min() ||
            value > std::numeric_limits<qint16>::max())
            throw RaisedError(RaisedError::Overflow, QStringLiteral("A threshold is too large."));
        values[index] = qint16(value);
    }
    setBadMaxLateDays(values[0]);
    setBadMaxMonths(values[1]);
    setBadMaxPayments(values[2]);
    setGoodMaxLateDays(values[3]);
    setGoodMaxMonths(values[4]);
    setGoodMaxPayments(values[5]);
}

void qevClsReportDefaults::fromDB()
{
    const Recordset row(Module1::getDatabase(),
                        QStringLiteral("SELECT maxNumberOfPaymentsLateGood, "
                                       "maxNumberOfPaymentsLateBad, maxDaysLateperpaymentgood, "
                                       "maxDaysLateperpaymentbad, maxMonthsSinceContractDateGood, "
                                       "maxMonthsSinceContractDateBad FROM tblInitialValues"));
    if (row.eof())
        return;
    const auto read = [&row](const char* column, qint32& field) {
        const QString name = QString::fromLatin1(column);
        if (row.isNull(name))
            return;
        const qint64 value = row.toLong(name);
        if (value < std::numeric_limits<qint16>::min() ||
            value > std::numeric_limits<qint16>::max())
            return;
        field = qint32(value);
    };
    read("maxMonthsSinceContractDateBad", maxMonthsSinceContractDateBad);
    read("maxMonthsSinceContractDateGood", maxMonthsSinceContractDateGood);
    read("maxDaysLateperpaymentbad", maxDaysLateperpaymentbad);
    read("maxDaysLateperpaymentgood", maxDaysLateperpaymentgood);
    read("maxNumberOfPaymentsLateBad", maxNumberOfPaymentsLateBad);
    read("maxNumberOfPaymentsLateGood", maxNumberOfPaymentsLateGood);
}

bool qevClsReportDefaults::addToDB(qevClsErrorMsgs& errmsgs) const
{
    const QVariantList values{maxNumberOfPaymentsLateGood,    maxNumberOfPaymentsLateBad,
                              maxDaysLateperpaymentgood,      maxDaysLateperpaymentbad,
                              maxMonthsSinceContractDateGood, maxMonthsSinceContractDateBad};
    try {
        TransactionScope tx;
        const int changed = tx.connection()->execute(
            QStringLiteral("UPDATE tblInitialValues SET maxNumberOfPaymentsLateGood = ?, "
                           "maxNumberOfPaymentsLateBad = ?, maxDaysLateperpaymentgood = ?, "
                           "maxDaysLateperpaymentbad = ?, maxMonthsSinceContractDateGood = ?, "
                           "maxMonthsSinceContractDateBad = ?"),
            values);
        // Without the settings row nothing was stored: that is no success.
        if (changed < 1) {
            errmsgs.Add(QStringLiteral("No current record."));
            return false;
        }
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}
