#include "admin/qevClsholidays.h"

#include "admin/qevClsHoliday.h"
#include "common/EmptyDates.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

void qevClsholidays::fillList()
{
    m_items.clear();
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT ID, Description, StartDate, Enddate, Yearly FROM "
                                  "tblHolidays ORDER BY ID"));
    for (; !rows.eof(); rows.moveNext())
        Add(rows.text(QStringLiteral("Description")), rows.toInt(QStringLiteral("ID")),
            rows.toDate(QStringLiteral("StartDate")), rows.toDate(QStringLiteral("Enddate")),
            rows.toBool(QStringLiteral("Yearly")));
}

bool qevClsholidays::isHoliday(const QDate& day) const
{
    const QDate d = !day.isValid() || day == EmptyDates::noDate() ? QDate::currentDate() : day;
    for (const auto& holiday : m_items)
        if (holiday->contains(d))
            return true;
    return false;
}

qevClsholidays::Item qevClsholidays::Add(const QString& description, qint32 id, const QDate& start,
                                         const QDate& end, bool annual)
{
    auto holiday = std::make_shared<qevClsHoliday>();
    holiday->description = description;
    holiday->id = id;
    holiday->StartDate = start;
    holiday->EndDate = end;
    holiday->isAnnual = annual;
    m_items.append(holiday);
    return holiday;
}

void qevClsholidays::addHoliday(const qevClsHoliday& holiday)
{
    Add(holiday.description, holiday.id, holiday.StartDate, holiday.EndDate, holiday.isAnnual);
}

qevClsholidays::Item qevClsholidays::item(qint32 position) const
{
    if (Item found = RecordList::item(position))
        return found;
    return std::make_shared<qevClsHoliday>();
}

void qevClsholidays::Remove(qint32 position)
{
    if (position >= 1 && position <= Count())
        m_items.removeAt(position - 1);
}

QString qevClsholidays::ToString() const
{
    QStringList texts;
    for (const auto& holiday : m_items)
        texts.append(holiday->ToString());
    return TextForm::join(texts, TextForm::separator(kSeparatorCode));
}

void qevClsholidays::FromString(const QString& text)
{
    m_items.clear();
    for (const QString& part : TextForm::split(text, TextForm::separator(kSeparatorCode))) {
        qevClsHoliday holiday;
        holiday.FromString(part);
        addHoliday(holiday);
    }
}

void qevClsholidays::addToGrid(GridSink& grid) const
{
    grid.clearCells();
    grid.setColumnCount(4);
    grid.setRowCount(Count() + 1);
    for (int column = 0; column < 4; ++column) {
        grid.setColumnWidth(column, 1000);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    const QStringList headings{QStringLiteral("Description"), QStringLiteral("Start Date"),
                               QStringLiteral("End Date"), QStringLiteral("Is Annual")};
    for (int column = 0; column < 4; ++column)
        grid.setText(0, column, headings.at(column));
    const auto date = [](const QDate& day) {
        return day.isValid() ? ValueText::fromDate(day) : QString();
    };
    for (int row = 1; row <= Count(); ++row) {
        const qevClsHoliday& holiday = *m_items.at(row - 1);
        grid.setText(row, 0, holiday.description);
        grid.setText(row, 1, date(holiday.StartDate));
        grid.setText(row, 2, date(holiday.EndDate));
        grid.setText(row, 3, ValueText::fromBool(holiday.isAnnual));
    }
}
