#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

class qevClsErrorMsgs;

// The weekly schedule of the daily print tasks (tblPrintTable): for each
// weekday whether nothing is printed and the earliest and latest time of
// printing.
class qevClsPrintDays {
public:
    struct PrintDay {
        qint32 id = -1;
        QString Day;
        bool donotprint = false;
        QTime minPrintTime;
        QTime maxPrintTime;
    };

    QList<PrintDay> days;

    // Reloads the schedule, one row per weekday.
    void fillList();
    // Whether the weekday's row (Sunday first) allows printing at the
    // moment's time of day, bounds included.
    bool okToPrint(const QDateTime& when) const;
    // Writes every day's times and flag back, then whether the holidays and
    // the schedule are overridden (print no matter what).
    bool update(bool overrideHolidaysAndTimes, qevClsErrorMsgs& errmsgs) const;
};
