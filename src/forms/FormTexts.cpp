#include "forms/FormTexts.h"

#include "common/ValueText.h"
#include "common/fuvModMath.h"
#include "parties/qevClsAddress.h"

#include <QLocale>

namespace FormTexts {

QString standard(double value)
{
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(fuvModMath::roundTo(value, 2), 'f', 2);
}

QString plain(double value)
{
    return ValueText::fromDouble(value);
}

QString shortDate(const QDate& date)
{
    return date.isValid() ? ValueText::fromDate(date) : QString();
}

QString word(const QString& text, int position)
{
    const QStringList words = text.split(QLatin1Char(' '));
    return position < words.size() ? words.at(position) : QString();
}

QString cityLine(const qevClsAddress& address)
{
    return address.City() + QStringLiteral(", ") + address.State() + QLatin1Char(' ') +
           address.zip();
}

QString unlessZero(double value)
{
    return value == 0 ? QString() : plain(value);
}

} // namespace FormTexts
