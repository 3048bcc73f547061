#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class qevClsAddress;

// The texts the printed forms write: money in the standard format, the
// shortest plain number, the short date, the words of a typed field and an
// address's city line.
namespace FormTexts {

// Thousands separators and two decimals: 12,345.60.
QString standard(double value);
// Up to 15 significant digits with only the decimals that remain: 1500,
// 1499.5, -500.5.
QString plain(double value);
// The short date (3/15/2024); the empty text for a null date.
QString shortDate(const QDate& date);
// The word at the position (from 0) of the text cut at every single blank;
// two blanks in a row give an empty word; the empty text past the last.
QString word(const QString& text, int position);
// City, ", ", state, " ", ZIP.
QString cityLine(const qevClsAddress& address);
// A number box's value as the forms keep it: the empty text for 0, else the
// shortest decimal text (3500, 2.5).
QString unlessZero(double value);

} // namespace FormTexts
