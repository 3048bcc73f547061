#pragma once

#include <QtGlobal>

class QDate;
class QDateTime;
class QString;
class QTime;
class QVariant;

// The one conversion between values and the text that files, XML and the text
// forms hold. It writes the way the program always wrote on a US-English
// machine, whatever the locale of this one: "1234.5", "True"/"False",
// "3/15/2024", "3/15/2024 6:30:00 PM"; and reads that form (and ISO dates).
// Readers raise RaisedError TypeMismatch (13) for text without the meaning
// asked for, Overflow (6) for a number outside the type's range.
class ValueText {
public:
    static QString fromLong(qint64 value);
    // Up to 15 significant digits, "." as decimal point, no grouping.
    static QString fromDouble(double value);
    static QString fromBool(bool value);
    static QString fromDate(const QDate& date);
    // The short date, then a blank and the time when it is not midnight; a
    // value on the zero day (12/30/1899) is written as its time alone.
    static QString fromDateTime(const QDateTime& value);
    static QString fromTime(const QTime& time);
    // Any value: null gives the empty text, numbers, dates, Booleans as above.
    static QString fromVariant(const QVariant& value);

    static double toDouble(const QString& text);
    // Rounded to the nearest whole number, an exact half to even.
    static qint32 toLong(const QString& text);
    static qint16 toInteger(const QString& text);
    static bool toBool(const QString& text);
    static QDateTime toDateTime(const QString& text);
    static QDate toDate(const QString& text);

    // The zero day of the date values: a date-time on it is a time of day alone.
    static QDate zeroDate();
};
