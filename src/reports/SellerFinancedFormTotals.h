#pragma once

#include <QDate>
#include <QList>

class QXVclsSFTRSingleCounty;

// The totals of the state's seller-financed sales tax form over the
// counties' figures: the taxable receipts and the 2.5 % and 1 % surcharge
// receipts and surcharges summed, the tax at the car sales tax rate, and
// the half-percent discounts for filing before the 20th.
class SellerFinancedFormTotals {
public:
    double taxable = 0;           // T
    double receipts25 = 0;        // R25
    double surcharge25 = 0;       // S25
    double receipts1 = 0;         // R1
    double surcharge1 = 0;        // S1
    double tax = 0;               // T x rate
    double taxDiscount = 0;       // DA
    double surchargeDiscount = 0; // DC

    double totalSurcharge() const { return surcharge25 + surcharge1; }
    double taxDue() const { return tax - taxDiscount; }
    double surchargeDue() const { return totalSurcharge() - surchargeDiscount; }
    double amountDue() const { return taxDue() + surchargeDue(); }

    // The rows' sums; the discounts apply when today is before the 20th.
    static SellerFinancedFormTotals of(const QList<const QXVclsSFTRSingleCounty*>& counties,
                                       double rate, const QDate& today);
};
