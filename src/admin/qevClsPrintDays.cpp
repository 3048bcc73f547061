#include "admin/qevClsPrintDays.h"

#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

void qevClsPrintDays::fillList()
{
    days.clear();
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT id, Day, donotprint, minPrintTime, maxPrintTime FROM "
                                  "tblPrintTable ORDER BY id"));
    for (; !rows.eof(); rows.moveNext())
        days.append({rows.toInt(QStringLiteral("id")), rows.text(QStringLiteral("Day")),
                     rows.toBool(QStringLiteral("donotprint")),
                     rows.value(QStringLiteral("minPrintTime")).toTime(),
                     rows.value(QStringLiteral("maxPrintTime")).toTime()});
}

bool qevClsPrintDays::update(bool overrideHolidaysAndTimes, qevClsErrorMsgs& errmsgs) const
{
    try {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        for (const PrintDay& day : days)
            db.execute(QStringLiteral("UPDATE tblPrintTable SET minPrintTime = ?, maxPrintTime = "
                                      "?, donotprint = ? WHERE id = ?"),
                       {day.minPrintTime, day.maxPrintTime, day.donotprint, day.id});
        db.execute(QStringLiteral("UPDATE tblInitialValues SET overrideholidaysandtimes = ?"),
                   {overrideHolidaysAndTimes});
        tx.commit();
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}

bool qevClsPrintDays::okToPrint(const QDateTime& when) const
{
    const qsizetype index = when.date().dayOfWeek() % 7; // Sunday first
    if (index >= days.size())
        return false;
    const PrintDay& day = days.at(index);
    const QTime time = when.time();
    return !day.donotprint && time >= day.minPrintTime && time <= day.maxPrintTime;
}
