#pragma once

#include <QDate>
#include <QString>

class qevClsErrorMsgs;

// One line of the inside-labour log (tblLaborLog): work an employee did on
// a stock number, its amount and date. Only what the facade needs so far.
class qevClsLaborTrackingEntry {
public:
    qint32 id = -1;
    double amount = 0;
    qint32 stocknum = -1;
    QDate tDate = QDate::currentDate();
    qint32 employeeId = -1;
    QString employee; // the display id, as the log shows it
    QString description;

    // Inserts (id -1: highest + 1) or updates the line; the employee and
    // the stock number must exist, the description fit its 50 characters.
    bool addToDB(qevClsErrorMsgs& errmsgs);
};
