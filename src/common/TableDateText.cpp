#include "common/TableDateText.h"

#include <QLocale>
#include <QRegularExpression>

namespace TableDateText {

QDate dateOf(const QString& text)
{
    static const QRegularExpression monthFirst(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})/(\\d{1,2})/(\\d{1,2})$"));
    static const QRegularExpression shortYear(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2})$"));
    const QString trimmed = text.trimmed();
    if (const auto m = monthFirst.match(trimmed); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    if (const auto m = yearFirst.match(trimmed); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (const auto m = shortYear.match(trimmed); m.hasMatch()) {
        // Two-digit years read as 1930 to 2029, as the regional settings do.
        const int year = m.captured(3).toInt();
        return QDate(year < 30 ? 2000 + year : 1900 + year, m.captured(1).toInt(),
                     m.captured(2).toInt());
    }
    // The short form of the user's regional settings, when it has the whole
    // year, as the lists write dates.
    const QLocale locale;
    if (trimmed.isEmpty() || !trimmed.at(0).isDigit() ||
        !locale.dateFormat(QLocale::ShortFormat).contains(QStringLiteral("yyyy")))
        return {};
    return locale.toDate(trimmed, QLocale::ShortFormat);
}

QString sortableText(const QDate& date)
{
    // Each number plus a leading 1 that is then dropped gives the zeros.
    return QString::number(date.year() + 10000).mid(1) + QLatin1Char('/') +
           QString::number(date.month() + 100).mid(1) + QLatin1Char('/') +
           QString::number(date.day() + 100).mid(1);
}

QString displayText(const QDate& date)
{
    return QString::number(date.month()) + QLatin1Char('/') + QString::number(date.day()) +
           QLatin1Char('/') + QString::number(date.year());
}

QString ToSortableDate(const QString& text)
{
    const QDate date = dateOf(text);
    return date.isValid() ? sortableText(date) : text;
}

QString ToDisplayDate(const QString& text)
{
    const QDate date = dateOf(text);
    return date.isValid() ? displayText(date) : text;
}

} // namespace TableDateText
