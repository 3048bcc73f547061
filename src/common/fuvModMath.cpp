#include "common/fuvModMath.h"

#include "common/RaisedError.h"
#include "common/ValueText.h"

#include <QString>
#include <QVariant>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr int kSignificantDigits = 15;

void requireDecimals(int n)
{
    if (n < 0 || n > 300)
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("Invalid procedure call or argument"));
}

// Round-to-nearest, an exact half to the even neighbour (the default
// floating-point rounding mode).
double roundHalfEven(double value)
{
    return std::nearbyint(value);
}

// The magnitude of x as its 15 significant decimal digits and the power of
// ten of the first one: |x| = d0.d1d2...d14 x 10^exponent.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

DecimalDigits decimalDigits(double magnitude)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string text(buffer, result.ptr);
    const auto ePos = text.find('e');
    DecimalDigits out;
    for (std::size_t i = 0; i < ePos; ++i) {
        if (text[i] != '.')
            out.digits.push_back(text[i]);
    }
    out.exponent = std::stoi(text.substr(ePos + 1));
    return out;
}

// Adds one to a decimal digit string (which may grow by a digit).
void incrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// x at two decimals, a half cent toward positive infinity, decided from the
// 15 decimal digits the number shows: a nudge added to the binary value is
// lost at millions, where the decimal digits still show the half cent.
double roundHalfCentUp(double x)
{
    if (x == 0.0)
        return x;
    const DecimalDigits decimal = decimalDigits(std::fabs(x));
    // Digits down to the cent; none beyond it means nothing to round.
    const int keep = decimal.exponent + 1 + 2;
    if (keep >= kSignificantDigits)
        return x;
    std::string kept = "0";
    if (keep >= 0) {
        if (keep > 0)
            kept = decimal.digits.substr(0, std::size_t(keep));
        const std::string rest = decimal.digits.substr(std::size_t(keep));
        const bool exactHalf =
            rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
        const bool up = x > 0 ? rest[0] >= '5' : (rest[0] > '5' || (rest[0] == '5' && !exactHalf));
        if (up)
            incrementDigits(kept);
    }
    kept += "e-2";
    double magnitude = 0.0;
    std::from_chars(kept.data(), kept.data() + kept.size(), magnitude);
    if (magnitude == 0.0)
        return 0.0;
    return x < 0 ? -magnitude : magnitude;
}

} // namespace

namespace fuvModMath {

double roundTo(double x, int n)
{
    requireDecimals(n);
    if (!std::isfinite(x))
        return x;
    // Money: the billionth added first carries an amount that lies just
    // below a half cent over it; where the nudge is lost in the binary value
    // (millions and up), the decimal digits still send the half cent up.
    if (n == 2)
        return roundHalfCentUp(x + 0.000000001);
    const double scale = std::pow(10.0, n);
    const double scaled = x * scale;
    // At this size every double is already a whole number of the scale.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0)
        return x;
    return roundHalfEven(scaled) / scale;
}

double truncateTo(double x, int n)
{
    requireDecimals(n);
    if (!std::isfinite(x) || x == 0.0)
        return x;
    // Work on the decimal digits the number shows, never on a binary
    // multiple: first round |x| at n + 2 decimals, half away from zero.
    const DecimalDigits decimal = decimalDigits(std::fabs(x));
    const int shift = decimal.exponent - (kSignificantDigits - 1) + n + 2;
    std::string rounded;
    if (shift >= 0) {
        rounded = decimal.digits + std::string(std::size_t(shift), '0');
    } else {
        const int keep = kSignificantDigits + shift;
        if (keep < 0) {
            rounded = "0";
        } else {
            rounded = keep == 0 ? std::string("0") : decimal.digits.substr(0, std::size_t(keep));
            if (decimal.digits[std::size_t(keep)] >= '5')
                incrementDigits(rounded);
        }
    }
    // Then drop the two extra decimals, toward zero.
    std::string cut = rounded.size() > 2 ? rounded.substr(0, rounded.size() - 2) : std::string("0");
    cut += "e-" + std::to_string(n);
    double magnitude = 0.0;
    std::from_chars(cut.data(), cut.data() + cut.size(), magnitude);
    if (magnitude == 0.0)
        return 0.0;
    return x < 0 ? -magnitude : magnitude;
}

qint16 countDecimalPlaces(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int count = 0;
    for (qsizetype i = point; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            count += 1;
        else if (c == QLatin1Char('%'))
            count += 2;
    }
    return qint16(qMin(count, int(std::numeric_limits<qint16>::max())));
}

qint32 toLongOrError(const QVariant& value)
{
    double number = 0.0;
    switch (value.typeId()) {
    case QMetaType::QString:
        number = ValueText::toDouble(value.toString());
        break;
    case QMetaType::Bool:
        number = value.toBool() ? -1.0 : 0.0;
        break;
    default: {
        bool ok = false;
        number = value.toDouble(&ok);
        if (!ok)
            throw RaisedError(RaisedError::TypeMismatch, QStringLiteral("Type mismatch"));
    }
    }
    const double rounded = roundHalfEven(number);
    if (!std::isfinite(rounded) || rounded < double(std::numeric_limits<qint32>::min()) ||
        rounded > double(std::numeric_limits<qint32>::max()))
        throw RaisedError(RaisedError::Overflow, QStringLiteral("Overflow"));
    return qint32(rounded);
}

} // namespace fuvModMath
