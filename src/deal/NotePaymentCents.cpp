#include "deal/NotePaymentCents.h"

#include "common/fuvModMath.h"


namespace {

double r(double value)
{
    return fuvModMath::roundTo(value, 2);
}

} // namespace

NotePaymentCents::Left NotePaymentCents::left(double principal, double totalTax)
{
    return {r(principal), r(totalTax), totalTax, principal == 0 && totalTax == 0};
}

NotePaymentCents::Parts NotePaymentCents::between(const Left& before, const Left& after,
                                                  double amount, double taxPaid)
{
    Parts parts;
    // The tax column's cents telescope over the payments, so the books bill
    // the note's tax in cents however it was split.
    parts.tax = r(before.tax - after.tax);
    if (after.paidOff)
        parts.tax = r(parts.tax - r(before.exactTax - taxPaid));
    parts.interest = r(amount - (before.principal - after.principal) - parts.tax);
    // A payoff part of a cent short of the rows' parts in cents is short of
    // tax, never of principal.
    if (parts.interest < 0) {
        parts.tax = fuvModMath::maxOf(r(parts.tax + parts.interest), 0.0);
        parts.interest = 0;
    }
    parts.principal = r(amount - parts.tax - parts.interest);
    return parts;
}

double NotePaymentCents::principalBeyond(double openPrincipal, double rowsPrincipal,
                                         double notePayoff)
{
    // Rows paid past zero owe nothing more, whatever the invoice shows.
    if (r(rowsPrincipal) < 0 || r(notePayoff) < 0)
        return 0;
    const double aboveRows = r(openPrincipal - r(rowsPrincipal));
    if (!(aboveRows > 0) || aboveRows > 0.01)
        return 0;
    return fuvModMath::maxOf(r(openPrincipal - r(notePayoff)), 0.0);
}
