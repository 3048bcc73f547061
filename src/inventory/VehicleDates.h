#pragma once

#include <QDate>

// The two empty dates of the vehicle records: 1/1/1900 stands for "no date"
// and 1/1/2075 for "not set" (the title's complete date).
namespace VehicleDates {

inline QDate noDate()
{
    return QDate(1900, 1, 1);
}

inline QDate notSet()
{
    return QDate(2075, 1, 1);
}

// A stored or exchanged date text; "0" (what a missing XML child reads as)
// and the empty text give the fallback.
QDate fromText(const QString& text, const QDate& fallback);

} // namespace VehicleDates
