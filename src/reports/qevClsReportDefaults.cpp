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
#include <utility>

qevClsReportDefaults::qevClsReportDefaults()
    : m_separator(TextForm::separator(128))
{
}

QString qevClsReportDefaults::ToString() const
{
    return TextForm::join(
        {ValueText::fromLong(BadMaxLateDays()), ValueText::fromLong(BadMaxMonths()),
         ValueText::fromLong(BadMaxPayments()), ValueText::fromLong(GoodMaxLateDays()),
         ValueText::fromLong(GoodMaxMonths()), ValueText::fromLong(GoodMaxPayments())},
        m_separator);
}

void qevClsReportDefaults::FromString(const QString& text)
{
    const QStringList fields = TextForm::split(text, m_separator);
    // Each value is taken as it is read: a bad one stops the reading with
    // the values before it already set.
    const auto read = [&fields](int index) {
        if (index >= fields.size())
            throw RaisedError(RaisedError::SubscriptOutOfRange,
                              QStringLiteral("The thresholds text holds fewer than six values."));
        bool ok = false;
        const int value = fields.at(index).toInt(&ok);
        if (!ok)
            throw RaisedError(RaisedError::TypeMismatch,
                              QStringLiteral("A threshold is not a whole number."));
        if (value < std::numeric_limits<qint16>::min() ||
            value > std::numeric_limits<qint16>::max())
            throw RaisedError(RaisedError::Overflow, QStringLiteral("A threshold is too large."));
        return qint16(value);
    };
    setBadMaxLateDays(read(0));
    setBadMaxMonths(read(1));
    setBadMaxPayments(read(2));
    setGoodMaxLateDays(read(3));
    setGoodMaxMonths(read(4));
    setGoodMaxPayments(read(5));
}

void qevClsReportDefaults::fromDB()
{
    // Reading stops at the first value it cannot take (no settings row, a
    // missing column, a null, a value beyond 16 bits): the fields read before
    // it keep their new values, the rest what they held. Callers show the
    // fields as they are, so nothing is reported.
    try {
        // One column at a time, so a missing column stops the reading only
        // where it comes.
        const auto connection = Module1::getDatabase();
        const auto read = [&connection](const char* column, qint16& field) {
            const QString name = QString::fromLatin1(column);
            const Recordset row(connection,
                                QStringLiteral("SELECT ") + name +
                                    QStringLiteral(" FROM tblInitialValues"));
            if (row.eof() || row.isNull(name))
                return false;
            const qint64 value = row.toLong(name);
            if (value < std::numeric_limits<qint16>::min() ||
                value > std::numeric_limits<qint16>::max())
                return false;
            field = qint16(value);
            return true;
        };
        const std::pair<const char*, qint16*> order[] = {
            {"maxMonthsSinceContractDateBad", &maxMonthsSinceContractDateBad},
            {"maxMonthsSinceContractDateGood", &maxMonthsSinceContractDateGood},
            {"maxDaysLateperpaymentbad", &maxDaysLateperpaymentbad},
            {"maxDaysLateperpaymentgood", &maxDaysLateperpaymentgood},
            {"maxNumberOfPaymentsLateBad", &maxNumberOfPaymentsLateBad},
            {"maxNumberOfPaymentsLateGood", &maxNumberOfPaymentsLateGood}};
        for (const auto& [column, field] : order)
            if (!read(column, *field))
                return;
    } catch (const DbException&) {
        // The thresholds are only the criteria dialog's starting values.
        return;
    }
}

bool qevClsReportDefaults::addToDB(qevClsErrorMsgs& errmsgs) const
{
    const QVariantList values{int(maxNumberOfPaymentsLateGood),    int(maxNumberOfPaymentsLateBad),
                              int(maxDaysLateperpaymentgood),      int(maxDaysLateperpaymentbad),
                              int(maxMonthsSinceContractDateGood), int(maxMonthsSinceContractDateBad)};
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
