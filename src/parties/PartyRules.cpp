#include "parties/PartyRules.h"

#include "common/EmptyDates.h"
#include "common/ValueText.h"
#include "common/fuvModString.h"
#include "parties/qevClsPhoneNumbers.h"
#include "platform/Recordset.h"

namespace PartyRules {

bool matchesPattern(const QString& text, const QString& pattern)
{
    if (text.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar want = pattern.at(i);
        const QChar have = text.at(i);
        if (want == QLatin1Char('#')) {
            if (have < QLatin1Char('0') || have > QLatin1Char('9'))
                return false;
        } else if (have != want) {
            return false;
        }
    }
    return true;
}

bool isCompletePhone(const QString& number)
{
    return matchesPattern(number, QStringLiteral("(###) ###-####"));
}

QDate dateFromText(const QString& text)
{
    if (text.trimmed() == QStringLiteral("0"))
        return EmptyDates::noDate();
    return ValueText::toDate(text);
}

QString textFromDate(const QDate& date)
{
    return ValueText::fromDate(date);
}

QString trimBlanks(const QString& text)
{
    return fuvModString::trimBlanks(text);
}

void setIfNotEmpty(Recordset& row, const QString& column, const QString& value)
{
    if (!value.isEmpty())
        row.setValue(column, value);
}

std::shared_ptr<qevClsPhoneNumbers> phoneOrNew(std::shared_ptr<qevClsPhoneNumbers> phone)
{
    return phone ? std::move(phone) : std::make_shared<qevClsPhoneNumbers>();
}

} // namespace PartyRules
