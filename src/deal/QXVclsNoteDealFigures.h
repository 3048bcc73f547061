#pragma once

#include "deal/NoteDealFigures.h"

// The deal-start figures of a stored deal, read through the account figure
// queries on the connection of the moment (the sale's own inside a sale).
class QXVclsNoteDealFigures : public NoteDealFigures {
public:
    double itemizedPrincStart(qint64 stockNumber) const override;
    double itemizedPrincStartForPayment(qint64 stockNumber) const override;
    double carSalesTaxRate(qint64 stockNumber) const override;
    double invTaxBalStart(qint64 stockNumber) const override;
};
