#pragma once

#include <QtGlobal>

// The deal-start figures that the note's payment, payoff and opening
// balances take from the account figure queries. The note asks through this
// port so that it does not depend on how those queries are built; the deal
// hands in the real ones, tests hand in fixed values.
class NoteDealFigures {
public:
    virtual ~NoteDealFigures() = default;
    // The itemized principal of the deal at its start, never below 0.
    virtual double itemizedPrincStart(qint64 stockNumber) const = 0;
    // The part of it that the deferred down payments carry, never below 0.
    virtual double itemizedPrincStartForPayment(qint64 stockNumber) const = 0;
    // The deal's car sales tax rate, a fraction of one.
    virtual double carSalesTaxRate(qint64 stockNumber) const = 0;
    // The inventory tax financed at the start of the deal, never below 0.
    virtual double invTaxBalStart(qint64 stockNumber) const = 0;
};
