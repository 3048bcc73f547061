#include "controls/TypedDateText.h"

namespace {

constexpr int yearDigits = 4;

} // namespace

TypedDateText::TypedDateText(const QString& displayFormat, QDate minimum, QDate maximum)
    : m_parts(partsOf(displayFormat)), m_minimum(minimum), m_maximum(maximum)
{
}

QList<TypedDateText::Part> TypedDateText::partsOf(const QString& format)
{
    const QList<Part> monthDayYear{Part::Month, Part::Day, Part::Year};
    QList<Part> parts;
    for (qsizetype at = 0; at < format.size();) {
        const QChar letter = format.at(at);
        qsizetype run = 1;
        while (at + run < format.size() && format.at(at + run) == letter)
            ++run;
        at += run;
        if (letter == u'M' && run <= 2)
            parts.append(Part::Month);
        else if (letter == u'd' && run <= 2)
            parts.append(Part::Day);
        else if (letter == u'y' && (run == 2 || run == 4))
            parts.append(Part::Year);
        else if (letter.isLetter())
            return monthDayYear; // month or weekday names, times
    }
    const bool dated = parts.count(Part::Month) == 1 && parts.count(Part::Year) == 1 &&
                       parts.count(Part::Day) <= 1;
    return dated ? parts : monthDayYear;
}

TypedDateText::Reading TypedDateText::read(const QString& typed) const
{
    QList<int> values;
    QString digits;
    bool endedByItself = false; // the last part ended without a separator
    const auto part = [&] { return m_parts.at(values.size()); };
    const auto fits = [&](int value) {
        return part() == Part::Year || (value >= 1 && value <= (part() == Part::Day ? 31 : 12));
    };
    for (const QChar c : typed) {
        if (c.isDigit()) {
            if (values.size() == m_parts.size())
                return {State::Wrong, {}};
            digits += c;
            const bool year = part() == Part::Year;
            const bool full = year ? digits.size() == yearDigits
                                   : digits.size() == 2 ||
                                         digits.at(0) > (part() == Part::Day ? u'3' : u'1');
            endedByItself = full;
            if (!full)
                continue;
        } else {
            if (digits.isEmpty()) {
                if (!endedByItself)
                    return {State::Wrong, {}};
                endedByItself = false;
                continue;
            }
            if (part() == Part::Year && digits.size() != yearDigits)
                return {State::Wrong, {}};
        }
        if (!fits(digits.toInt()))
            return {State::Wrong, {}};
        values.append(digits.toInt());
        digits.clear();
    }
    if (values.size() < m_parts.size())
        return {State::Partial, {}};
    const QDate date = dateOf(values);
    if (!date.isValid() || date < m_minimum || date > m_maximum)
        return {State::Wrong, {}};
    return {State::Whole, date};
}

QDate TypedDateText::dateOf(const QList<int>& values) const
{
    int year = 0;
    int month = 0;
    int day = 1; // a month/year box stands for the month's first day
    for (qsizetype i = 0; i < m_parts.size(); ++i) {
        switch (m_parts.at(i)) {
        case Part::Month:
            month = values.at(i);
            break;
        case Part::Day:
            day = values.at(i);
            break;
        case Part::Year:
            year = values.at(i);
            break;
        }
    }
    return {year, month, day};
}
