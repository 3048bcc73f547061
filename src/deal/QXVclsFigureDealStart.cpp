#include "deal/QXVclsFigureDealStart.h"

#include "common/fuvModMath.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"

#include <QSqlQuery>
#include <QVariant>

QXVclsFigureDealStart QXVclsFigureDealStart::read(const std::shared_ptr<DbConnection>& connection,
                                                  qint64 stockNumber)
{
    QXVclsFigureDealStart start;
    const QString dealStatement = QStringLiteral(
        "SELECT d.Price, d.invTaxChargedToCust, s.Tax_Rate, i.Tax_Rate FROM tblDeal d "
        "LEFT JOIN tblCarSalesTax s ON s.ID = d.Sales_Tax_Rate_ID "
        "LEFT JOIN tblInventoryTax i ON i.ID = d.Inventory_Tax_Rate_ID "
        "WHERE d.Stock_Number = ?");
    QSqlQuery deal = connection->run(dealStatement, {stockNumber});
    if (!deal.next())
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."),
                          dealStatement);
    start.m_price = DbValue::toDouble(deal.value(0));
    start.m_carSalesTaxRate = DbValue::toDouble(deal.value(2));
    start.m_inventoryTaxRate =
        DbValue::toBool(deal.value(1)) ? DbValue::toDouble(deal.value(3)) : 0.0;

    QSqlQuery charges = connection->run(
        QStringLiteral("SELECT 0, Itemized_Code, Itemized_Amount FROM tblMiscContractCharges "
                       "WHERE Stock_Number = ? "
                       "UNION ALL SELECT 1, Deferred_Code, Deferred_Amount FROM tblDeferred "
                       "WHERE Stock_Number = ? "
                       "UNION ALL SELECT 2, 0, Trade_In_Payoff FROM tblTradeIns "
                       "WHERE Stock_Number = ?"),
        {stockNumber, stockNumber, stockNumber});
    while (charges.next()) {
        const int side = DbValue::toInt(charges.value(0));
        const int code = DbValue::toInt(charges.value(1));
        const double amount = DbValue::toDouble(charges.value(2));
        if (side == 2) {
            start.m_tradeIns += amount;
            continue;
        }
        if (side == 1) {
            start.m_deferredTotal += amount;
            if (!start.m_deferredCodes.contains(code))
                start.m_deferredCodes.append(code);
        } else if (code == DownPayment) {
            start.m_downPayment += amount;
        }
        const bool counts = side == 0 ? onItemizedSide(code) : onDeferredSide(code);
        if (!counts)
            continue;
        auto found = std::find_if(start.m_charges.begin(), start.m_charges.end(),
                                  [code](const Charge& charge) { return charge.code == code; });
        if (found == start.m_charges.end())
            found = start.m_charges.insert(start.m_charges.end(), Charge{code});
        if (side == 0) {
            found->itemized += amount;
            found->hasItemized = true;
        } else {
            found->deferred += amount;
            found->hasDeferred = true;
        }
    }
    return start;
}

bool QXVclsFigureDealStart::onItemizedSide(int code)
{
    return (code > 0 && code < 14) || code == CashToBuyer || code == EtagFee;
}

bool QXVclsFigureDealStart::onDeferredSide(int code)
{
    return (code > 2 && code < 14) || code == CashToBuyer || code == EtagFee;
}

double QXVclsFigureDealStart::chargesOf(bool (*wanted)(int)) const
{
    double total = 0;
    for (const Charge& charge : m_charges) {
        if (!wanted(charge.code))
            continue;
        if (charge.hasItemized && charge.hasDeferred)
            total += fuvModMath::maxOf(charge.itemized, charge.deferred);
        else
            total += charge.hasItemized ? charge.itemized : charge.deferred;
    }
    return total;
}

double QXVclsFigureDealStart::itemizedPrincStart() const
{
    const double value = fuvModMath::roundTo(inventoryTax(), 2) + itemizedCharges() +
                         m_tradeIns - m_deferredTotal - m_downPayment;
    return fuvModMath::maxOf(value, 0.0);
}

double QXVclsFigureDealStart::itemizedPrincStartForPayment() const
{
    const double value = inventoryTax() + itemizedCharges() + m_tradeIns - m_downPayment;
    return fuvModMath::minOf(fuvModMath::maxOf(value, 0.0), m_deferredTotal);
}

double QXVclsFigureDealStart::invTaxBalStart() const
{
    return fuvModMath::maxOf(inventoryTax() - m_deferredTotal - m_downPayment, 0.0);
}
