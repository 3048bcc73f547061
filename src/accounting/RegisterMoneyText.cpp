#include "accounting/RegisterMoneyText.h"

#include <QLocale>
#include <cmath>

QString RegisterMoneyText::of(double amount)
{
    const QString digits =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(std::abs(amount), 'f', 2);
    return (amount < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}
