#include "inventory/VehicleDates.h"

#include "common/ValueText.h"

#include <QString>

namespace VehicleDates {

QDate fromText(const QString& text, const QDate& fallback)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1Char('0'))
        return fallback;
    return ValueText::toDate(trimmed);
}

} // namespace VehicleDates
