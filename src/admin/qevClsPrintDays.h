#pragma once

#include "admin/qevClsPrintDay.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

class qevClsErrorMsgs;

// The weekly schedule of the daily print tasks (tblPrintTable): for each
// weekday whether nothing is printed and the earliest and latest time of
// printing.
class qevClsPrintDays {
public:
    static constexpr int kSeparatorCode = 129;
    using PrintDay = qevClsPrintDay;

    // In id order: position n is weekday n (Sunday first); one row per id.
    QList<PrintDay> days;

    // Appends the row and returns it, unless one with its id is there
    // already (then nothing is added and the result is null). The row is
    // valid until the schedule next changes.
    const PrintDay* Add(const QString& description, qint32 id, bool doNotPrint, const QTime& start,
                        const QTime& end);
    // Add with a copy of the row's values.
    const PrintDay* addPrintDay(const PrintDay& day);

    // A number selects by position (1 to Count), a text by the id's
    // decimal text; RaisedError SubscriptOutOfRange when nothing is selected.
    const PrintDay* item(const QVariant& indexOrKey) const;
    qint32 Count() const { return qint32(days.size()); }
    void Remove(const QVariant& indexOrKey);
    // Removes the rows from the last to the first.
    void Clear();
    const QList<PrintDay>& NewEnum() const { return days; }

    // Reloads the schedule, one row per weekday.
    void fillList();
    // Whether the row of the date's weekday (Sunday first) allows printing
    // at the clock's time of day, bounds included; the time the date
    // carries is not used.
    bool okToPrint(const QDateTime& when) const;
    // The same for the day (today for the empty date 1/1/1900 or no date)
    // at the given clock time.
    bool okToPrint(const QDate& day, const QTime& now) const;
    // A row whose end comes before its start: its day's name followed by
    // " Ending Time must be greater than the beginning time."; true when
    // the list is empty afterwards.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // The rows' texts joined by character 129; empty for no row.
    QString ToString() const;
    // Empties the schedule, then adds the rows of the text (a repeated id
    // is dropped).
    void FromString(const QString& text);
    // Writes the times and flag of list position p into the p-th stored row
    // in id order (id and day name stay), then whether the holidays and the
    // schedule are overridden (print no matter what). A stored row beyond
    // the list's length is a failure and nothing is written; list rows
    // beyond the stored ones are not stored.
    bool update(bool overrideHolidaysAndTimes, qevClsErrorMsgs& errmsgs) const;

private:
    qsizetype indexOf(const QVariant& indexOrKey) const;
};
