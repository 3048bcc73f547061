#pragma once

#include <QDate>

// The two dates that stand for "no date": 1/1/1900 means none (a query then
// ignores the filter, a birth or hire date is unknown), and 1/1/2075 means
// "not set" in sale, closing and completion dates.
class EmptyDates {
public:
    static QDate noDate() { return QDate(1900, 1, 1); }
    static QDate notSet() { return QDate(2075, 1, 1); }
};
