#include "reports/SellerFinancedFormTotals.h"

#include "reports/QXVclsSFTRSingleCounty.h"

SellerFinancedFormTotals
SellerFinancedFormTotals::of(const QList<const QXVclsSFTRSingleCounty*>& counties, double rate,
                             const QDate& today)
{
    SellerFinancedFormTotals totals;
    for (const QXVclsSFTRSingleCounty* county : counties) {
        totals.taxable += county->TaxableTot();
        totals.receipts25 += county->Surcharge25Receipts;
        totals.surcharge25 += county->Surcharge25Total;
        totals.receipts1 += county->Surcharge1Receipts;
        totals.surcharge1 += county->Surcharge1Total;
    }
    totals.tax = totals.taxable * rate;
    if (today.day() < 20) {
        totals.taxDiscount = totals.taxable * 0.005 * rate;
        totals.surchargeDiscount = totals.totalSurcharge() * 0.005;
    }
    return totals;
}
