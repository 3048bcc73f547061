#pragma once

#include <QDate>
#include <QString>

// The criteria of the customer browse search; an empty text sets no condition.
struct PersonSearchRec {
    enum class Birthday {
        Any,      // no condition
        InMonth,  // birthMonth (1-12)
        DayRange, // month and day between those of fromDate and toDate, any year
        DateRange // fromDate to toDate, both included
    };

    QString companyName;
    QString firstName;
    QString lastName;
    QString streetAddress;
    QString city;
    QString state;
    QString zip;
    QString phone; // contained in any of the four phone columns
    QString driversLicense;
    QString ssn;
    Birthday birthday = Birthday::Any;
    int birthMonth = 1;
    QDate fromDate;
    QDate toDate;
};
