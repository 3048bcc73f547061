#include "contract/ContractText.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"

using namespace Qt::Literals::StringLiterals;

namespace ContractText {

QString number(double value)
{
    return ValueText::fromDouble(value);
}

QString integer(qint64 value)
{
    return ValueText::fromLong(value);
}

QString flag(bool value)
{
    return ValueText::fromBool(value);
}

QString date(const QDate& value)
{
    return ValueText::fromDate(value);
}

QString monthDate(const QDate& value)
{
    return ValueText::fromDate(QDate(value.year(), value.month(), 1));
}

std::optional<double> toNumber(const QString& text)
{
    try {
        return ValueText::toDouble(text);
    } catch (const RaisedError&) {
        return std::nullopt;
    }
}

std::optional<qint64> toInteger(const QString& text)
{
    try {
        return ValueText::toLong(text);
    } catch (const RaisedError&) {
        return std::nullopt;
    }
}

bool toFlag(const QString& text)
{
    try {
        return ValueText::toBool(text);
    } catch (const RaisedError&) {
        return false;
    }
}

std::optional<QDate> toDate(const QString& text)
{
    try {
        const QDate date = ValueText::toDate(text);
        if (date.isValid())
            return date;
    } catch (const RaisedError&) {
    }
    return std::nullopt;
}

} // namespace ContractText
