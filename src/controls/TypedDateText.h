#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Reads a date typed digit by digit into a date box, in the order of the
// box's display format: "11/01/2026", "3/5/2027" and "11012026" are all the
// first of November 2026 in a month/day/year box, and "062027" is June 2027
// in a month/year box. A month or day ends at a separator, after two digits,
// or after one digit no longer month or day can start with ("3" is March);
// the year is typed whole, four digits. A format that names its months or
// weekdays is read month/day/year.
class TypedDateText {
public:
    enum class State {
        Partial, // could still become a date
        Whole,   // a date within the box's range
        Wrong    // can no longer become one
    };
    struct Reading {
        State state = State::Partial;
        QDate date;
    };

    TypedDateText(const QString& displayFormat, QDate minimum, QDate maximum);

    Reading read(const QString& typed) const;

private:
    enum class Part { Month, Day, Year };
    static QList<Part> partsOf(const QString& format);
    QDate dateOf(const QList<int>& values) const;

    QList<Part> m_parts;
    QDate m_minimum;
    QDate m_maximum;
};
