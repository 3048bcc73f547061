#include "controls/fuvModNumberText.h"

#include "common/fuvModMath.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// A number as decimal digits: value = 0.d1d2...dk × 10^pointPos, so pointPos
// digits stand in front of the decimal point. Working on these digits instead of
// on the binary double keeps "2.675" at 2.675 when it is rounded for display.
struct Decimal {
    bool negative = false;
    QString digits; // no leading or trailing zeros; empty for zero
    int pointPos = 0;
};

Decimal decimalOf(double value)
{
    Decimal d;
    if (value == 0.0 || !std::isfinite(value))
        return d;
    d.negative = value < 0;
    const QString sci = QString::number(std::fabs(value), 'e', 14); // d.dddddddddddddde±xx
    const qsizetype ePos = sci.indexOf(QLatin1Char('e'));
    QString mantissa = sci.left(ePos);
    mantissa.remove(QLatin1Char('.'));
    const int exponent = sci.mid(ePos + 1).toInt();
    while (mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);
    d.digits = mantissa;
    d.pointPos = exponent + 1;
    return d;
}

// Rounds to the given number of decimals, a half away from zero.
void roundDecimals(Decimal& d, int decimals)
{
    const int keep = d.pointPos + decimals;
    if (keep >= d.digits.size())
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits.at(keep) >= QLatin1Char('5');
    QString kept = d.digits.left(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && kept.at(i) == QLatin1Char('9')) {
            kept[i] = QLatin1Char('0');
            --i;
        }
        if (i >= 0) {
            kept[i] = QChar(kept.at(i).unicode() + 1);
        } else {
            kept.prepend(QLatin1Char('1'));
            d.pointPos += 1;
        }
    }
    while (kept.endsWith(QLatin1Char('0')))
        kept.chop(1);
    d.digits = kept;
}

QString integerDigits(const Decimal& d)
{
    if (d.pointPos <= 0 || d.digits.isEmpty())
        return {};
    QString s = d.digits.left(d.pointPos);
    while (s.size() < d.pointPos)
        s.append(QLatin1Char('0'));
    return s;
}

QString fractionDigits(const Decimal& d)
{
    if (d.digits.isEmpty())
        return {};
    if (d.pointPos >= 0)
        return d.digits.mid(d.pointPos);
    return QString(-d.pointPos, QLatin1Char('0')) + d.digits;
}

QString grouped(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out.append(QLatin1Char(','));
        out.append(digits.at(i));
    }
    return out;
}

bool isPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char(',') ||
           c == QLatin1Char('.');
}

QString yearText(double value, const QString& format)
{
    if (value != std::floor(value) || value < 0 || value > 9999)
        return fuvModNumberText::plainText(value);
    int year = static_cast<int>(value);
    if (year < 100) // the two-digit-year window of the date conversion
        year += year < 30 ? 2000 : 1900;
    if (format == u"yy")
        return u"%1"_s.arg(year % 100, 2, 10, QLatin1Char('0'));
    return u"%1"_s.arg(year, 4, 10, QLatin1Char('0'));
}

} // namespace

namespace fuvModNumberText {

QString plainText(double value)
{
    const Decimal d = decimalOf(value);
    if (d.digits.isEmpty())
        return u"0"_s;
    QString intPart = integerDigits(d);
    if (intPart.isEmpty())
        intPart = u"0"_s;
    const QString frac = fractionDigits(d);
    QString out = d.negative ? u"-"_s : QString();
    out += intPart;
    if (!frac.isEmpty())
        out += QLatin1Char('.') + frac;
    return out;
}

bool isYearFormat(const QString& format)
{
    return format == u"yy" || format == u"yyyy";
}

QString formatNumber(double value, const QString& format)
{
    if (format.isEmpty())
        return plainText(value);
    if (isYearFormat(format))
        return yearText(value, format);

    QString prefix;
    QString suffix;
    QString pattern;
    int percents = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        QString literal;
        if (c == QLatin1Char('"')) {
            const qsizetype end = format.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            literal = format.mid(i + 1, stop - i - 1);
            i = stop;
        } else if (c == QLatin1Char('\\') && i + 1 < format.size()) {
            literal = format.at(++i);
        } else if (isPlaceholder(c)) {
            pattern.append(c);
            continue;
        } else {
            if (c == QLatin1Char('%'))
                ++percents;
            literal = c;
        }
        (pattern.isEmpty() ? prefix : suffix) += literal;
    }

    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const QString intPattern = point < 0 ? pattern : pattern.left(point);
    const QString fracPattern = point < 0 ? QString() : pattern.mid(point + 1);
    const int minInt = int(intPattern.count(QLatin1Char('0')));
    const int fracZeros = int(fracPattern.count(QLatin1Char('0')));
    const int decimals = fracZeros + int(fracPattern.count(QLatin1Char('#')));

    Decimal d = decimalOf(value);
    d.pointPos += 2 * percents;
    roundDecimals(d, decimals);

    QString intPart = integerDigits(d);
    while (intPart.size() < minInt)
        intPart.prepend(QLatin1Char('0'));
    if (intPattern.contains(QLatin1Char(',')))
        intPart = grouped(intPart);
    QString frac = fractionDigits(d);
    while (frac.size() < fracZeros)
        frac.append(QLatin1Char('0'));

    QString out = (d.negative && !d.digits.isEmpty()) ? u"-"_s : QString();
    out += prefix + intPart;
    if (point >= 0)
        out += QLatin1Char('.') + frac;
    return out + suffix;
}

QString displayText(double value, const QString& format)
{
    return formatNumber(value, format);
}

QString editText(double value, const QString& format)
{
    QString text;
    if (format.contains(QLatin1Char('%'))) {
        Decimal d = decimalOf(value);
        d.pointPos += 2;
        // Rebuild the plain text from the shifted digits, so 0.0725 edits as 7.25%.
        QString intPart = integerDigits(d);
        if (intPart.isEmpty())
            intPart = u"0"_s;
        const QString frac = fractionDigits(d);
        text = (d.negative && !d.digits.isEmpty()) ? u"-"_s : QString();
        text += intPart;
        if (!frac.isEmpty())
            text += QLatin1Char('.') + frac;
        text += QLatin1Char('%');
    } else {
        text = plainText(value);
    }
    if (format.startsWith(QLatin1Char('$')))
        text.prepend(QLatin1Char('$'));
    return text;
}

double leadingNumber(const QString& text)
{
    QString s = text;
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('\t'));
    qsizetype i = 0;
    QString accepted;
    if (i < s.size() && (s.at(i) == QLatin1Char('-') || s.at(i) == QLatin1Char('+')))
        accepted += s.at(i++);
    bool digits = false;
    while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
        accepted += s.at(i++);
        digits = true;
    }
    if (i < s.size() && s.at(i) == QLatin1Char('.')) {
        accepted += s.at(i++);
        while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
            accepted += s.at(i++);
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (accepted.endsWith(QLatin1Char('.')))
        accepted.chop(1);
    return accepted.toDouble();
}

double parseText(const QString& text, const QString& format)
{
    QString kept;
    for (const QChar c : text) {
        if (c == QLatin1Char('-') || c == QLatin1Char(' ') || c == QLatin1Char('.') ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            kept.append(c);
    }
    double value = leadingNumber(kept);
    if (format.contains(QLatin1Char('%')))
        value /= 100.0;
    return value;
}

double limitValue(double value, const QString& format, int limitDecimals)
{
    const int places = fuvModMath::countDecimalPlaces(format);
    if (limitDecimals == 1)
        return fuvModMath::roundTo(value, places);
    if (limitDecimals == 2)
        return fuvModMath::truncateTo(value, places);
    return value;
}

} // namespace fuvModNumberText
