#pragma once

#include <QtGlobal>

class QString;
class QVariant;

// The program's arithmetic conventions: comparisons, clamping, and the one
// rounding and one truncation through which every amount of money passes.
namespace fuvModMath {

// value; low when value < low; then high when value > high (high wins when
// low > high and the value lies outside both).
template <typename T>
T clamp(const T& value, const T& low, const T& high)
{
    T result = value;
    if (value < low)
        result = low;
    if (value > high)
        result = high;
    return result;
}

// b when b > a, else a (ties give a).
template <typename T>
T maxOf(const T& a, const T& b)
{
    return b > a ? b : a;
}

// b when b < a, else a (ties give a).
template <typename T>
T minOf(const T& a, const T& b)
{
    return b < a ? b : a;
}

// True when low < value < high; both bounds excluded.
template <typename T>
bool isBetween(const T& value, const T& low, const T& high)
{
    return low < value && value < high;
}

// b when a <= 0 <= b; else a when b <= 0 <= a; else minOf(a, b). Serves
// positions where 0 or below means "not found".
template <typename T>
T minPreferNonNegative(const T& a, const T& b)
{
    if (a <= T(0) && T(0) <= b)
        return b;
    if (b <= T(0) && T(0) <= a)
        return a;
    return minOf(a, b);
}

// x rounded to n decimals, an exact half to even; with n = 2 the rounding is
// of x + 0.000000001, and every half cent the number's decimal digits show
// goes up (toward positive infinity), at every size.
double roundTo(double x, int n);

// x cut to n decimals toward zero, after rounding away the noise of binary
// fractions at n + 2 decimals (so 0.29 stays 0.29).
double truncateTo(double x, int n);

// Decimals shown by a number format (or held by a typed number): from the
// first "." each digit counts 1 and each "%" counts 2.
qint16 countDecimalPlaces(const QString& text);

// The value (a number, a numeric text or a number held in a variant) rounded
// to the nearest 32-bit integer, an exact half to even. Raises TypeMismatch
// for a value without numeric meaning and Overflow outside the 32-bit range.
qint32 toLongOrError(const QVariant& value);

} // namespace fuvModMath
