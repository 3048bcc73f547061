#include "inventory/VinRules.h"

#include <array>

namespace VinRulesTables {

// Weights of the 17 positions; the check digit itself, position 9, weighs 0.
constexpr std::array<int, VinRules::length> weights{8, 7, 6, 5, 4, 3, 2, 10, 0,
                                                    9, 8, 7, 6, 5, 4, 3, 2};

// The year codes of one 30-year cycle, the first standing for 1980.
constexpr char16_t yearCodes[] = u"ABCDEFGHJKLMNPRSTVWXY123456789";
constexpr int firstCycleYear = 1980;
constexpr int cycleLength = 30;

} // namespace VinRulesTables

std::optional<QChar> VinRules::typedCharacter(QChar key)
{
    const QChar upper = key.toUpper();
    if (upper == u'I')
        return QChar(u'1');
    if (upper == u'O')
        return QChar(u'0');
    if ((upper >= u'A' && upper <= u'Z') || (upper >= u'0' && upper <= u'9'))
        return upper;
    return std::nullopt;
}

std::optional<int> VinRules::characterValue(QChar character)
{
    const char16_t c = character.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    // Letters count 1 to 9 in three runs; I, O and Q are left out.
    if (c >= u'A' && c <= u'H')
        return c - u'A' + 1;
    if (c >= u'J' && c <= u'N')
        return c - u'J' + 1;
    if (c == u'P')
        return 7;
    if (c == u'R')
        return 9;
    if (c >= u'S' && c <= u'Z')
        return c - u'S' + 2;
    return std::nullopt;
}

bool VinRules::hasValidCheckDigit(const QString& vin)
{
    if (vin.size() != length)
        return false;
    int sum = 0;
    for (int position = 0; position < length; ++position) {
        const std::optional<int> value = characterValue(vin.at(position));
        if (!value)
            return false;
        sum += *value * VinRulesTables::weights[static_cast<std::size_t>(position)];
    }
    const int remainder = sum % 11;
    const QChar check = vin.at(8);
    if (remainder == 10)
        return check == u'X';
    return check.isDigit() && check.unicode() - u'0' == remainder;
}

std::optional<int> VinRules::modelYear(QChar code, int referenceYear)
{
    const QString codes = QString::fromUtf16(VinRulesTables::yearCodes);
    const qsizetype index = codes.indexOf(code);
    if (index < 0)
        return std::nullopt;
    const int latest = referenceYear + 1;
    int year = VinRulesTables::firstCycleYear + static_cast<int>(index);
    while (year + VinRulesTables::cycleLength <= latest)
        year += VinRulesTables::cycleLength;
    return year;
}
