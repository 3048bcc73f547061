#pragma once

// Add-on rate and APR arithmetic of installment loans. Rates are fractions per
// year (0.18 is 18 per cent); numbers of periods are whole numbers passed as
// doubles.
namespace fuvModFinance {

// The APR whose periodic rate repays the loan in n equal payments when the
// add-on rate a is charged; 0 when any argument is 0. Raises DivisionByZero
// when a x n + p is 0.
double solveRate(double a, double n, double p);

// The add-on rate per year that gives the same payment as the APR r (a rate
// above 1 is taken as a percentage); 0 when any argument is 0.
double addOnRateFromApr(double r, double n, double p);

// a / (b x c); 0 when b is 0. Raises DivisionByZero when c is 0 and b is not.
double ratio(double a, double b, double c);

// truncateTo(a x b x c, 2).
double truncatedProduct(double a, double b, double c);

} // namespace fuvModFinance
