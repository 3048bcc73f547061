#include "contract/fuvClsSummaryText.h"

#include "common/fuvModMath.h"
#include "contract/fuvClsPerson.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

QString fuvClsSummaryText::paymentsLine(int count, int period, double payment)
{
    static const char* const words[] = {" Monthly Payment", " Semimonthly Payment",
                                        " Biweekly Payment", " Weekly Payment"};
    QString word = period >= 0 && period <= 3 ? QString::fromLatin1(words[period]) : QString();
    if (count > 1)
        word += QLatin1Char('s');
    return QLatin1Char(' ') + QString::number(count) + word + QStringLiteral(" of ") +
           money(payment);
}

QString fuvClsSummaryText::dateText(const QDate& date, const QDate& today, bool trailingBlank)
{
    if (date == today)
        return QStringLiteral("Today");
    const QString text = date.toString(QStringLiteral("M/d/yyyy"));
    return trailingBlank ? text + QLatin1Char(' ') : text;
}

QString fuvClsSummaryText::money(double amount)
{
    const double cents = fuvModMath::roundTo(amount, 2);
    const QString digits =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(std::fabs(cents), 'f', 2);
    return (cents < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}

QString fuvClsSummaryText::boxMoney(double amount)
{
    return money(std::clamp(amount, 0.0, 999999.0));
}

QString fuvClsSummaryText::buyerName(const fuvClsPerson& buyer1, const fuvClsPerson& buyer2)
{
    if (buyer2.FirstName().isEmpty())
        return QLatin1Char(' ') + buyer1.Name();
    const QString first =
        buyer1.LastName() == buyer2.LastName() ? buyer1.FirstName() : buyer1.Name();
    return QLatin1Char(' ') + first + QStringLiteral(" && ") + buyer2.Name();
}

QString fuvClsSummaryText::cityLine(const QString& city, const QString& state,
                                    const QString& zipCode)
{
    if (city.isEmpty())
        return {};
    return QLatin1Char(' ') + city + QStringLiteral(", ") + state + QLatin1Char(' ') + zipCode;
}

fuvClsSummaryText::CityLine fuvClsSummaryText::readCityLine(const QString& text)
{
    CityLine line;
    const QString trimmed = text.trimmed();
    const qsizetype comma = trimmed.lastIndexOf(QLatin1Char(','));
    const QString city = comma < 0 ? trimmed : trimmed.left(comma).trimmed();
    if (!city.isEmpty())
        line.city = city;
    if (comma < 0)
        return line;
    const QStringList words = trimmed.mid(comma + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() > 0)
        line.state = words.at(0);
    if (words.size() > 1)
        line.zipCode = words.at(1);
    return line;
}
