#include "platform/DbValue.h"

bool DbValue::isNull(const QVariant& value)
{
    return value.isNull() || !value.isValid();
}

QString DbValue::toText(const QVariant& value)
{
    return isNull(value) ? QString() : value.toString();
}

int DbValue::toInt(const QVariant& value)
{
    return isNull(value) ? 0 : value.toInt();
}

qint64 DbValue::toLong(const QVariant& value)
{
    return isNull(value) ? 0 : value.toLongLong();
}

double DbValue::toDouble(const QVariant& value)
{
    return isNull(value) ? 0.0 : value.toDouble();
}

bool DbValue::toBool(const QVariant& value)
{
    if (isNull(value))
        return false;
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString().trimmed().toLower();
        return text == QStringLiteral("true") || text == QStringLiteral("t") ||
               (text.toLongLong() != 0);
    }
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return value.toLongLong() != 0;
}

QDate DbValue::toDate(const QVariant& value)
{
    if (isNull(value))
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    const QString text = value.toString();
    return QDate::fromString(text.left(10), Qt::ISODate);
}

QDateTime DbValue::toDateTime(const QVariant& value)
{
    if (isNull(value))
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    QString text = value.toString();
    if (text.size() == 10)
        return QDate::fromString(text, Qt::ISODate).startOfDay();
    text.replace(QLatin1Char(' '), QLatin1Char('T'));
    return QDateTime::fromString(text, Qt::ISODate);
}
