#include "deal/BillOfSaleFigures.h"

#include "common/RaisedError.h"
#include "common/fuvModMath.h"

#include <cmath>

double BillOfSaleFigures::salesTax() const
{
    const double tax = fuvModMath::roundTo((price - tradeInCredit) * salesTaxRate, 2);
    return tax < 0 ? 0 : tax;
}

double BillOfSaleFigures::invTax() const
{
    return chargeInvTaxToCust ? invTaxRate * price : 0;
}

double BillOfSaleFigures::balance() const
{
    return fuvModMath::roundTo(price + optionalEquipment - ((tradeInCredit - tradeInPayoff) + lien),
                               2);
}

double BillOfSaleFigures::total() const
{
    return fuvModMath::roundTo(
        salesTax() + documentaryFee + licenseFee + titleFee + etagFee + balance() + invTax(), 2);
}

double BillOfSaleFigures::cashOnDelivery() const
{
    return fuvModMath::roundTo(total() - totalDeposits, 2);
}

double BillOfSaleFigures::actualTotal() const
{
    return fuvModMath::roundTo(totalDeposits + cashOnDelivery() + cashDealPayment, 2);
}

double BillOfSaleFigures::codAt(double candidatePrice) const
{
    BillOfSaleFigures figures = *this;
    figures.price = candidatePrice;
    return figures.cashOnDelivery();
}

double BillOfSaleFigures::priceForCashOnDelivery(double wanted) const
{
    if (!std::isfinite(wanted))
        throw RaisedError(RaisedError::InvalidArgument,
                          QStringLiteral("The cash on delivery is not a number."));
    // The price is solved from the fees, the deposits, the equipment and the
    // trade-in credit alone: the trade-in payoff and the lien stay out, and
    // the inventory-tax rate is in the divisor as the deal holds it (the
    // drive-out set-up clears the rate when the tax is not passed on).
    const double fixed = documentaryFee + licenseFee + titleFee + etagFee + optionalEquipment -
                         tradeInCredit - totalDeposits;
    const auto solve = [&](double taxRate) {
        const double divisor = 1 + invTaxRate + taxRate;
        if (divisor == 0 || !std::isfinite(divisor))
            throw RaisedError(RaisedError::DivisionByZero, QStringLiteral("Division by zero"));
        return (wanted - fixed + tradeInCredit * taxRate) / divisor;
    };
    double estimate = solve(salesTaxRate);
    if (!std::isfinite(estimate))
        throw RaisedError(RaisedError::Overflow, QStringLiteral("Overflow"));
    // With a payoff, a lien or an inventory tax that is not passed on, the
    // quotient is the price; it gives another cash on delivery than the one
    // typed, and no search for one would be the solver's figure.
    const bool inverse = tradeInPayoff == 0 && lien == 0 && (chargeInvTaxToCust || invTaxRate == 0);
    if (!inverse)
        return fuvModMath::roundTo(estimate, 2);

    // Below the trade-in credit the sales tax is floored at 0, so that part
    // of the line has no tax in it.
    if (estimate < tradeInCredit && salesTaxRate > 0)
        estimate = solve(0);

    // The cent rounding of each figure can move the result a cent or two:
    // look at the cents around the estimate and keep the one that gives the
    // wanted amount, else the nearest.
    const double start = fuvModMath::roundTo(estimate, 2);
    double best = start;
    double bestGap = std::abs(codAt(start) - wanted);
    double bestCod = codAt(start);
    for (int step = 1; step <= 4 && bestGap >= 0.005; ++step) {
        for (const int sign : {-1, 1}) {
            const double candidate = fuvModMath::roundTo(start + sign * step * 0.01, 2);
            const double cod = codAt(candidate);
            const double gap = std::abs(cod - wanted);
            if (gap < bestGap - 0.0000001 ||
                (std::abs(gap - bestGap) < 0.0000001 && cod > bestCod)) {
                best = candidate;
                bestGap = gap;
                bestCod = cod;
            }
        }
    }
    return best;
}
