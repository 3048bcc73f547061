#pragma once

#include <QString>

// The three text forms of the number box (display, editing, parsing) and its
// decimal limit. Pure text logic, kept apart from the widget so that every
// format the windows use can be checked without a screen.
namespace fuvModNumberText {

// The shortest decimal text of the number with at most 15 significant digits,
// "." as decimal point, never in exponent form.
QString plainText(double value);

// Formats the value with a format expression of the kinds the windows use:
// "#,##0.00", "\"$\"#,##0.00", "$#,##0.00", "#,##0", "0", "0.00", "0.00%",
// "0.0000''", "yy", "yyyy"; an empty format gives the plain text.
QString formatNumber(double value, const QString& format);

bool isYearFormat(const QString& format);

QString displayText(double value, const QString& format);
QString editText(double value, const QString& format);
double parseText(const QString& text, const QString& format);

// Leading number of a text the way the numeric-value function reads it:
// blanks skipped, "." as decimal point, 0 when there is no leading number.
double leadingNumber(const QString& text);

// Decimal limit of the box: 0 none, 1 rounding, 2 truncation, to the number of
// places the format shows.
double limitValue(double value, const QString& format, int limitDecimals);

} // namespace fuvModNumberText
