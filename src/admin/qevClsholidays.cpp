#include "admin/qevClsholidays.h"

#include "admin/qevClsHoliday.h"
#include "db/Module1.h"
#include "platform/Recordset.h"

void qevClsholidays::fillList()
{
    m_items.clear();
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT ID, Description, StartDate, Enddate, Yearly FROM "
                                  "tblHolidays ORDER BY StartDate, ID"));
    for (; !rows.eof(); rows.moveNext()) {
        auto holiday = std::make_shared<qevClsHoliday>();
        holiday->id = rows.toInt(QStringLiteral("ID"));
        holiday->Description = rows.text(QStringLiteral("Description"));
        holiday->StartDate = rows.toDate(QStringLiteral("StartDate"));
        holiday->EndDate = rows.toDate(QStringLiteral("Enddate"));
        holiday->Yearly = rows.toBool(QStringLiteral("Yearly"));
        m_items.append(std::move(holiday));
    }
}

bool qevClsholidays::isHoliday(const QDateTime& when) const
{
    const QDate day = when.date();
    for (const auto& holiday : m_items) {
        QDate start = holiday->StartDate;
        QDate end = holiday->EndDate;
        if (holiday->Yearly) {
            start = QDate(day.year(), start.month(), start.day());
            end = QDate(day.year(), end.month(), end.day());
        }
        if (start.isValid() && end.isValid() && day >= start && day <= end)
            return true;
    }
    return false;
}
