#include "common/fuvModFinance.h"

#include "common/RaisedError.h"
#include "common/fuvModMath.h"

#include <QString>
#include <cmath>

namespace {

[[noreturn]] void divisionByZero()
{
    throw RaisedError(RaisedError::DivisionByZero, QStringLiteral("Division by zero"));
}

// Value of n payments of 1 discounted by v per period.
double annuityFactor(double v, double n)
{
    return v * (1.0 - std::pow(v, n)) / (1.0 - v);
}

} // namespace

namespace fuvModFinance {

double solveRate(double a, double n, double p)
{
    if (a == 0.0 || n == 0.0 || p == 0.0)
        return 0.0;
    const double denominator = a * n + p;
    if (denominator == 0.0)
        divisionByZero();
    const double target = n * p / denominator;
    const double h = 0.00000001;
    double v = 0.99;
    // Newton's method with a forward-difference slope; five rounds always.
    for (int round = 0; round < 5; ++round) {
        const double f = annuityFactor(v, n);
        v = v + h * (target - f) / (annuityFactor(v + h, n) - f);
    }
    return p * (1.0 / v - 1.0);
}

double addOnRateFromApr(double r, double n, double p)
{
    if (r == 0.0 || n == 0.0 || p == 0.0)
        return 0.0;
    double rate = r > 1.0 ? r / 100.0 : r;
    if (rate < 0.000000001)
        rate = 0.000000001;
    const double g = 1.0 + rate / p;
    const double gn = std::pow(g, n);
    const double k = gn * (1.0 - g) / (1.0 - gn);
    return (n * p * k - p) / n;
}

double ratio(double a, double b, double c)
{
    if (b == 0.0)
        return 0.0;
    if (c == 0.0)
        divisionByZero();
    return a / (b * c);
}

double truncatedProduct(double a, double b, double c)
{
    return fuvModMath::truncateTo(a * b * c, 2);
}

} // namespace fuvModFinance
