#include "contract/ContractText.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace ContractText {

QString number(double value)
{
    return QString::number(value, 'g', 15);
}

QString integer(qint64 value)
{
    return QString::number(value);
}

QString flag(bool value)
{
    return value ? u"True"_s : u"False"_s;
}

QString date(const QDate& value)
{
    return u"%1/%2/%3"_s.arg(value.month())
        .arg(value.day())
        .arg(value.year(), 4, 10, QLatin1Char('0'));
}

QString monthDate(const QDate& value)
{
    return u"%1/1/%2"_s.arg(value.month()).arg(value.year(), 4, 10, QLatin1Char('0'));
}

std::optional<double> toNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<qint64> toInteger(const QString& text)
{
    const std::optional<double> value = toNumber(text);
    if (!value || *value < -9.2e18 || *value > 9.2e18)
        return std::nullopt;
    // Whole numbers in the files are written as digits; a fraction is cut.
    return qint64(*value);
}

bool toFlag(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(u"True"_s, Qt::CaseInsensitive) == 0)
        return true;
    const std::optional<double> value = toNumber(trimmed);
    return value && *value != 0;
}

std::optional<QDate> toDate(const QString& text)
{
    static const QRegularExpression us(u"^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})(\\s.*)?$"_s);
    const QRegularExpressionMatch match = us.match(text);
    if (match.hasMatch()) {
        const QDate result(match.captured(3).toInt(), match.captured(1).toInt(),
                           match.captured(2).toInt());
        if (result.isValid())
            return result;
        return std::nullopt;
    }
    const QDate iso = QDate::fromString(text.trimmed().left(10), Qt::ISODate);
    if (iso.isValid())
        return iso;
    return std::nullopt;
}

} // namespace ContractText
