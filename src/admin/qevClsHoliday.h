#pragma once

#include <QDate>
#include <QString>

class qevClsErrorMsgs;

// A holiday of tblHolidays: days on which the daily print tasks do not run
// (every year when Yearly is set).
class qevClsHoliday {
public:
    qint32 id = -1;
    QString Description;
    QDate StartDate;
    QDate EndDate;
    bool Yearly = false;

    // Inserts (id -1: highest + 1) or updates the holiday; "Holdiay cannot
    // be zero length." for an empty description.
    bool addToDB(qevClsErrorMsgs& errmsgs);
};
