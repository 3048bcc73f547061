#include "payments/PaymentStamp.h"

#include "common/ValueText.h"
#include "platform/DbValue.h"

namespace PaymentStamp {

namespace {

QTime carried(const QTime& time)
{
    return time.isValid() && time != QTime(0, 0) ? time : QTime();
}

} // namespace

QTime timeOf(const QDateTime& now)
{
    const QTime time = now.time();
    return carried(QTime(time.hour(), time.minute(), time.second()));
}

QDateTime moment(const QDate& date, const QTime& time)
{
    return QDateTime(date, carried(time).isValid() ? time : QTime(0, 0));
}

QVariant stored(const QDate& date, const QTime& time)
{
    if (!carried(time).isValid())
        return date;
    return QDateTime(date, time);
}

void read(const QVariant& value, QDate& date, QTime& time)
{
    const QDateTime found = DbValue::toDateTime(value);
    date = found.date();
    time = carried(found.time());
}

QString text(const QDate& date, const QTime& time)
{
    if (!carried(time).isValid())
        return ValueText::fromDate(date);
    return ValueText::fromDate(date) + QLatin1Char(' ') + ValueText::fromTime(time);
}

void fromText(const QString& text, QDate& date, QTime& time)
{
    const QDateTime found = ValueText::toDateTime(text);
    date = found.date();
    time = carried(found.time());
}

} // namespace PaymentStamp
