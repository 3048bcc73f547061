#include "common/ValueText.h"

#include "common/RaisedError.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <cmath>
#include <limits>

namespace {

[[noreturn]] void typeMismatch()
{
    throw RaisedError(RaisedError::TypeMismatch, QStringLiteral("Type mismatch"));
}

[[noreturn]] void overflow()
{
    throw RaisedError(RaisedError::Overflow, QStringLiteral("Overflow"));
}

const QString& shortDateFormat()
{
    static const QString format = QStringLiteral("M/d/yyyy");
    return format;
}

QTime parseTime(const QString& text)
{
    static const QString formats[] = {
        QStringLiteral("h:mm:ss AP"), QStringLiteral("h:mm AP"),   QStringLiteral("H:mm:ss"),
        QStringLiteral("H:mm"),       QStringLiteral("h:mm:ssAP"), QStringLiteral("h:mmAP"),
    };
    for (const QString& format : formats) {
        const QTime time = QLocale::c().toTime(text.toUpper(), format);
        if (time.isValid())
            return time;
    }
    return {};
}

QDate parseDate(const QString& text)
{
    QDate date = QLocale::c().toDate(text, shortDateFormat());
    if (!date.isValid() && text.size() == 10)
        date = QDate::fromString(text, Qt::ISODate);
    return date;
}

} // namespace

QString ValueText::fromLong(qint64 value)
{
    return QString::number(value);
}

QString ValueText::fromDouble(double value)
{
    if (value == 0.0)
        return QStringLiteral("0");
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e >= 0)
        text[e] = QLatin1Char('E');
    return text;
}

QString ValueText::fromBool(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString ValueText::fromDate(const QDate& date)
{
    return QLocale::c().toString(date, shortDateFormat());
}

QString ValueText::fromTime(const QTime& time)
{
    return QLocale::c().toString(time, QStringLiteral("h:mm:ss AP"));
}

QString ValueText::fromDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    const QDate date = value.date();
    const QTime time = value.time();
    if (date == zeroDate())
        return fromTime(time);
    if (time == QTime(0, 0))
        return fromDate(date);
    return fromDate(date) + QLatin1Char(' ') + fromTime(time);
}

QString ValueText::fromVariant(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return fromBool(value.toBool());
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return fromLong(value.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::QDate:
        return fromDate(value.toDate());
    case QMetaType::QDateTime:
        return fromDateTime(value.toDateTime());
    case QMetaType::QTime:
        return fromTime(value.toTime());
    default:
        return value.toString();
    }
}

double ValueText::toDouble(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    // "NaN", "inf" and "-Infinity" read as numbers but no amount or count is
    // one: they are refused like any other text that is no number.
    if (!ok || !std::isfinite(value))
        typeMismatch();
    return value;
}

qint32 ValueText::toLong(const QString& text)
{
    const double rounded = std::nearbyint(toDouble(text));
    if (!std::isfinite(rounded) || rounded < double(std::numeric_limits<qint32>::min()) ||
        rounded > double(std::numeric_limits<qint32>::max()))
        overflow();
    return qint32(rounded);
}

qint16 ValueText::toInteger(const QString& text)
{
    const qint32 value = toLong(text);
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        overflow();
    return qint16(value);
}

bool ValueText::toBool(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    return toDouble(trimmed) != 0.0;
}

QDateTime ValueText::toDateTime(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == QStringLiteral("0"))
        return QDateTime(zeroDate(), QTime(0, 0));
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    const QString first = blank < 0 ? trimmed : trimmed.left(blank);
    const QDate date = parseDate(first);
    if (date.isValid()) {
        if (blank < 0)
            return QDateTime(date, QTime(0, 0));
        const QTime time = parseTime(trimmed.mid(blank + 1).trimmed());
        if (time.isValid())
            return QDateTime(date, time);
        typeMismatch();
    }
    const QTime time = parseTime(trimmed);
    if (time.isValid())
        return QDateTime(zeroDate(), time);
    const QDateTime iso = QDateTime::fromString(trimmed, Qt::ISODate);
    if (iso.isValid())
        return iso;
    typeMismatch();
}

QDate ValueText::toDate(const QString& text)
{
    return toDateTime(text).date();
}

QDate ValueText::zeroDate()
{
    return QDate(1899, 12, 30);
}
