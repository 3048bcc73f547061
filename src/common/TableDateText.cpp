#include "common/TableDateText.h"

#include <QRegularExpression>

namespace TableDateText {

QDate dateOf(const QString& text)
{
    static const QRegularExpression monthFirst(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression yearFirst(QStringLiteral("^(\\d{4})/(\\d{1,2})/(\\d{1,2})$"));
    const QString trimmed = text.trimmed();
    if (const auto m = monthFirst.match(trimmed); m.hasMatch())
        return QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    if (const auto m = yearFirst.match(trimmed); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return {};
}

QString ToSortableDate(const QString& text)
{
    const QDate date = dateOf(text);
    if (!date.isValid())
        return text;
    // Each number plus a leading 1 that is then dropped gives the zeros.
    return QString::number(date.year() + 10000).mid(1) + QLatin1Char('/') +
           QString::number(date.month() + 100).mid(1) + QLatin1Char('/') +
           QString::number(date.day() + 100).mid(1);
}

QString ToDisplayDate(const QString& text)
{
    const QDate date = dateOf(text);
    if (!date.isValid())
        return text;
    return QString::number(date.month()) + QLatin1Char('/') + QString::number(date.day()) +
           QLatin1Char('/') + QString::number(date.year());
}

} // namespace TableDateText
