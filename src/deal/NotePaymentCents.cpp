#include "deal/NotePaymentCents.h"

#include "common/fuvModMath.h"

#include <cmath>

namespace {

double r(double value)
{
    return fuvModMath::roundTo(value, 2);
}

} // namespace

NotePaymentCents::Left NotePaymentCents::left(double principal, double totalTax)
{
    constexpr double cent = 0.01;
    if (std::fabs(principal) < cent && std::fabs(totalTax) < cent)
        return {};
    return {r(principal), r(totalTax)};
}

NotePaymentCents::Parts NotePaymentCents::between(const Left& before, const Left& after,
                                                  double amount)
{
    Parts parts;
    parts.tax = r(before.tax - after.tax);
    parts.interest = r(amount - (before.principal - after.principal) - parts.tax);
    // A payoff a cent short of the rows' parts in cents (its tax is the
    // opening tax less the rate on the principal paid, not the rows' column)
    // is short of tax, never of principal.
    if (parts.interest < 0) {
        parts.tax = fuvModMath::maxOf(r(parts.tax + parts.interest), 0.0);
        parts.interest = 0;
    }
    parts.principal = r(amount - parts.tax - parts.interest);
    return parts;
}
