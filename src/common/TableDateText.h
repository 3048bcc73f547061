#pragma once

#include <QDate>
#include <QString>

// The date cells of a table around a sort: the texts taken for dates
// (month/day/year as people type them, the sortable year/month/day form and
// the short date of the user's regional settings), the sortable form and the
// form written back for display.
namespace TableDateText {

// The date of the text; invalid when the text is not a date.
QDate dateOf(const QString& text);
// The two forms of a valid date: yyyy/mm/dd and m/d/yyyy.
QString sortableText(const QDate& date);
QString displayText(const QDate& date);
// yyyy/mm/dd for a date (2023/05/15); any other text unchanged.
QString ToSortableDate(const QString& text);
// m/d/yyyy without leading zeros for a date (5/15/2023); any other text
// unchanged.
QString ToDisplayDate(const QString& text);

} // namespace TableDateText
