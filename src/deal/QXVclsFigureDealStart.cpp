#include "deal/QXVclsFigureDealStart.h"
#include "deal/QXVmodReports.h"

#include "common/fuvModMath.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"

#include <QSet>
#include <QVariant>
#include <algorithm>
#include <cmath>

QString QXVclsFigureDealStart::statement()
{
    // Side 3 is the deal row itself (charged flag, price, the two rates);
    // sides 0, 1 and 2 its itemized charges, deferred charges and trade-ins.
    return QStringLiteral(
        "SELECT 3, CASE WHEN d.invTaxChargedToCust THEN 1 ELSE 0 END, d.Price, s.Tax_Rate, "
        "i.Tax_Rate FROM tblDeal d "
        "LEFT JOIN tblCarSalesTax s ON s.ID = d.Sales_Tax_Rate_ID "
        "LEFT JOIN tblInventoryTax i ON i.ID = d.Inventory_Tax_Rate_ID "
        "WHERE d.Stock_Number = ? "
        "UNION ALL SELECT 0, Itemized_Code, Itemized_Amount, NULL, NULL "
        "FROM tblMiscContractCharges WHERE Stock_Number = ? "
        "UNION ALL SELECT 1, Deferred_Code, Deferred_Amount, NULL, NULL FROM tblDeferred "
        "WHERE Stock_Number = ? "
        "UNION ALL SELECT 2, 0, Trade_In_Payoff, NULL, NULL FROM tblTradeIns "
        "WHERE Stock_Number = ?");
}

QXVclsFigureDealStart QXVclsFigureDealStart::read(const std::shared_ptr<DbConnection>& connection,
                                                  qint64 stockNumber)
{
    QXVclsFigureDealStart start = fromRows(
        connection->readRows(statement(), {stockNumber, stockNumber, stockNumber, stockNumber}));
    // The rates are read as the rate figures read them, on connections of
    // their own: the car sales tax rate always, the inventory tax rate when
    // that tax is charged to the customer.
    start.m_carSalesTaxRate = QXVmodReports::getCarSalesTaxRate(stockNumber);
    if (start.m_inventoryTaxCharged)
        start.m_inventoryTaxRate = QXVmodReports::storedInventoryTaxRate(stockNumber);
    return start;
}

QXVclsFigureDealStart QXVclsFigureDealStart::fromRows(const QList<QVariantList>& rows)
{
    QXVclsFigureDealStart start;
    bool found = false;
    for (const QVariantList& values : rows)
        found = start.take(values) || found;
    if (!found)
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."),
                          statement());
    return start;
}

bool QXVclsFigureDealStart::take(const QVariantList& values)
{
    const int side = DbValue::toInt(values.at(0));
    const int code = DbValue::toInt(values.at(1));
    const double amount = DbValue::toDouble(values.at(2));
    if (side != 3) {
        add(side, code, amount);
        return false;
    }
    m_price = amount;
    m_carSalesTaxRate = DbValue::toDouble(values.at(3));
    m_inventoryTaxCharged = code != 0;
    m_inventoryTaxRate = m_inventoryTaxCharged ? DbValue::toDouble(values.at(4)) : 0.0;
    return true;
}

QHash<qint64, QXVclsFigureDealStart>
QXVclsFigureDealStart::readEach(const std::shared_ptr<DbConnection>& connection,
                                const QList<qint64>& stockNumbers)
{
    QHash<qint64, QXVclsFigureDealStart> starts;
    if (stockNumbers.isEmpty())
        return starts;
    QVariantList values;
    for (const qint64 stock : stockNumbers)
        values.append(stock);
    const QString marks =
        QStringList(stockNumbers.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    // The single deal's statement with the stock number as a last column, so
    // take reads the columns where they stand there. The stock numbers are
    // bound once, as the deals that have a row.
    const QList<QVariantList> rows = connection->readRows(
        QStringLiteral(
            "WITH wanted AS (SELECT Stock_Number FROM tblDeal WHERE Stock_Number IN (%1)) "
            "SELECT 3, CASE WHEN d.invTaxChargedToCust THEN 1 ELSE 0 END, d.Price, s.Tax_Rate, "
            "i.Tax_Rate, d.Stock_Number FROM tblDeal d "
            "LEFT JOIN tblCarSalesTax s ON s.ID = d.Sales_Tax_Rate_ID "
            "LEFT JOIN tblInventoryTax i ON i.ID = d.Inventory_Tax_Rate_ID "
            "WHERE d.Stock_Number IN (SELECT Stock_Number FROM wanted) "
            "UNION ALL SELECT 0, Itemized_Code, Itemized_Amount, NULL, NULL, Stock_Number "
            "FROM tblMiscContractCharges WHERE Stock_Number IN (SELECT Stock_Number FROM wanted) "
            "UNION ALL SELECT 1, Deferred_Code, Deferred_Amount, NULL, NULL, Stock_Number "
            "FROM tblDeferred WHERE Stock_Number IN (SELECT Stock_Number FROM wanted) "
            "UNION ALL SELECT 2, 0, Trade_In_Payoff, NULL, NULL, Stock_Number FROM tblTradeIns "
            "WHERE Stock_Number IN (SELECT Stock_Number FROM wanted)")
            .arg(marks),
        values);
    QSet<qint64> found;
    for (const QVariantList& row : rows) {
        const qint64 stock = DbValue::toLong(row.at(5));
        if (starts[stock].take(row))
            found.insert(stock);
    }
    for (auto it = starts.begin(); it != starts.end();)
        it = found.contains(it.key()) ? std::next(it) : starts.erase(it);
    return starts;
}

void QXVclsFigureDealStart::add(int side, int code, double amount)
{
    if (side == 2) {
        m_tradeIns += amount;
        return;
    }
    if (side == 1) {
        m_deferredTotal += amount;
        if (!m_deferredCodes.contains(code))
            m_deferredCodes.append(code);
    } else if (code == DownPayment) {
        m_downPayment += amount;
    }
    const bool counts = side == 0 ? onItemizedSide(code) : onDeferredSide(code);
    if (!counts)
        return;
    auto found = std::find_if(m_charges.begin(), m_charges.end(),
                              [code](const Charge& charge) { return charge.code == code; });
    if (found == m_charges.end())
        found = m_charges.insert(m_charges.end(), Charge{code});
    if (side == 0) {
        found->itemized += amount;
        found->hasItemized = true;
    } else {
        found->deferred += amount;
        found->hasDeferred = true;
    }
}

bool QXVclsFigureDealStart::onItemizedSide(int code)
{
    return (code > 0 && code < 14) || code == CashToBuyer || code == EtagFee;
}

bool QXVclsFigureDealStart::onDeferredSide(int code)
{
    return (code > 2 && code < 14) || code == CashToBuyer || code == EtagFee;
}

bool QXVclsFigureDealStart::sameCents(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

double QXVclsFigureDealStart::chargesOf(bool (*wanted)(int)) const
{
    double total = 0;
    for (const Charge& charge : m_charges) {
        if (!wanted(charge.code))
            continue;
        // The two sides join as a set of (total, code) pairs: the same total
        // on both sides is one charge, different totals are two.
        if (charge.hasItemized && charge.hasDeferred)
            total += sameCents(charge.itemized, charge.deferred)
                         ? charge.itemized
                         : charge.itemized + charge.deferred;
        else
            total += charge.hasItemized ? charge.itemized : charge.deferred;
    }
    return total;
}

double QXVclsFigureDealStart::itemizedPrincStart() const
{
    const double value = fuvModMath::roundTo(inventoryTax(), 2) + itemizedCharges() + m_tradeIns -
                         m_deferredTotal - m_downPayment;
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
