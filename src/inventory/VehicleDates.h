#pragma once

#include <QDate>

// Dates of the vehicle records in their stored and exchanged text.
namespace VehicleDates {

// A stored or exchanged date text; "0" (what a missing XML child reads as)
// and the empty text give the fallback.
QDate fromText(const QString& text, const QDate& fallback);

} // namespace VehicleDates
