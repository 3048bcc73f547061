#include "reports/SalesCommissionRow.h"

#include "common/ValueText.h"

QStringList SalesCommissionRow::cells() const
{
    return {ValueText::fromLong(year),
            make,
            model,
            body,
            colors,
            vin,
            dealType,
            buyerName,
            ValueText::fromDouble(price),
            sellDay.isValid() ? ValueText::fromDate(sellDay) : QString(),
            ValueText::fromDouble(downPayment),
            ValueText::fromDouble(tradeCredit),
            salesperson};
}

SalesCommissionRow SalesCommissionRow::fromCells(const QStringList& cells)
{
    SalesCommissionRow row;
    row.year = ValueText::toLong(cells.value(0));
    row.make = cells.value(1);
    row.model = cells.value(2);
    row.body = cells.value(3);
    row.colors = cells.value(4);
    row.vin = cells.value(5);
    row.dealType = cells.value(6);
    row.buyerName = cells.value(7);
    row.price = ValueText::toDouble(cells.value(8));
    if (!cells.value(9).isEmpty())
        row.sellDay = ValueText::toDate(cells.value(9));
    row.downPayment = ValueText::toDouble(cells.value(10));
    row.tradeCredit = ValueText::toDouble(cells.value(11));
    row.salesperson = cells.value(12);
    return row;
}
