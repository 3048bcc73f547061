#include "admin/qevClsHoliday.h"

#include "common/qevClsErrorMsgs.h"
#include "db/IdRowStore.h"

bool qevClsHoliday::addToDB(qevClsErrorMsgs& errmsgs)
{
    if (Description.trimmed().isEmpty()) {
        errmsgs.Add(QStringLiteral("Holdiay cannot be zero length."));
        return false;
    }
    return IdRowStore::save(
        QStringLiteral("tblHolidays"), id,
        {QStringLiteral("Description"), QStringLiteral("StartDate"), QStringLiteral("Enddate"),
         QStringLiteral("Yearly")},
        [this] {
            return QVariantList{Description, StartDate, EndDate, Yearly};
        },
        QStringLiteral("Cannot find holiday to edit."), errmsgs);
}
