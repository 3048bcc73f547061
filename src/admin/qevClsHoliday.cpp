#include "admin/qevClsHoliday.h"

#include "admin/AdminRowStore.h"
#include "common/qevClsErrorMsgs.h"
#include "platform/DbException.h"
#include "platform/TransactionScope.h"

bool qevClsHoliday::addToDB(qevClsErrorMsgs& errmsgs)
{
    if (Description.trimmed().isEmpty()) {
        errmsgs.Add(QStringLiteral("Holdiay cannot be zero length."));
        return false;
    }
    qint32 storedId = id;
    try {
        TransactionScope tx;
        if (!AdminRowStore::store(*tx.connection(), QStringLiteral("tblHolidays"), storedId,
                                  {QStringLiteral("Description"), QStringLiteral("StartDate"),
                                   QStringLiteral("Enddate"), QStringLiteral("Yearly")},
                                  {Description, StartDate, EndDate, Yearly},
                                  QStringLiteral("Cannot find holiday to edit."), errmsgs))
            return false;
        tx.commit();
        id = storedId;
        return true;
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
}
