#include "reports/QXVclsCashSalesReport.h"

#include "common/ValueText.h"
#include "db/Module1.h"
#include "platform/Recordset.h"
#include "reports/SaleRowText.h"

namespace QXVclsCashSalesReportQuery {

// Every deposit and payment of the stock number, whatever its date; payment
// groups taken back (removed) count for nothing.
QString paid(const QString& payTypes)
{
    return QStringLiteral("(SELECT SUM(l.amount) FROM tblPaymentGroup g "
                          "JOIN tblPayment p ON p.paymentGroupID = g.id "
                          "JOIN tblPaymentLines l ON l.paymentID = p.id "
                          "WHERE g.stocknum = m.Stock_Number %1"
                          "AND (g.removed IS NULL OR g.removed = ?))")
        .arg(payTypes);
}

QString statement()
{
    return QStringLiteral("SELECT m.Stock_Number, m.Year_of_Vehicle, m.Make, m.Model, "
                          "m.Vehicle_Identification_Number, m.Our_Sell_Day, m.Deal_Type, m.Price, "
                          "m.Car_Tax_Rate, m.INV_Tax_Rate, m.Salesperson, ") +
           SaleRowText::buyerColumns() +
           QStringLiteral(
               ", "
               "(SELECT SUM(c.Itemized_Amount) FROM tblMiscContractCharges c "
               "WHERE c.Stock_Number = m.Stock_Number) AS misc, "
               "(SELECT SUM(t.Trade_In_Credit) FROM tblTradeIns t "
               "WHERE t.Stock_Number = m.Stock_Number) AS trade, "
               "(SELECT td.Vehicle_Identification_Number FROM tblTradeIns t "
               "LEFT JOIN tblDeal td ON td.Stock_Number = t.Trade_Stock_Number "
               "WHERE t.Stock_Number = m.Stock_Number ORDER BY t.ID DESC LIMIT 1) AS tradevin, ") +
           paid(QStringLiteral("AND g.payType IN (7, 8) ")) + QStringLiteral(" AS deposit, ") +
           paid(QString()) +
           QStringLiteral(" AS received FROM Main m "
                          "WHERE m.Our_Sell_Day >= ? AND m.Our_Sell_Day <= ? "
                          "AND m.Dealid IN (1, 2) AND m.Stock_Number <> 0 "
                          "ORDER BY m.Stock_Number");
}

QString amount(const Recordset& row, const QString& name)
{
    return ValueText::fromDouble(row.isNull(name) ? 0.0 : row.toDouble(name));
}

// rate x base, or the empty cell when the rate or the price is missing.
QString taxCell(const Recordset& row, const QString& rate, double base)
{
    if (row.isNull(rate) || row.isNull(QStringLiteral("Price")))
        return QString();
    return ValueText::fromDouble(row.toDouble(rate) * base);
}

QStringList cells(const Recordset& row)
{
    const double price = row.toDouble(QStringLiteral("Price"));
    const double trade =
        row.isNull(QStringLiteral("trade")) ? 0 : row.toDouble(QStringLiteral("trade"));
    return {ValueText::fromVariant(row.value(QStringLiteral("Year_of_Vehicle"))),
            row.text(QStringLiteral("Make")),
            row.text(QStringLiteral("Model")),
            row.text(QStringLiteral("Vehicle_Identification_Number")),
            SaleRowText::date(row, QStringLiteral("Our_Sell_Day")),
            SaleRowText::buyerName(row),
            row.text(QStringLiteral("Deal_Type")),
            ValueText::fromVariant(row.value(QStringLiteral("Price"))),
            ValueText::fromDouble(trade),
            taxCell(row, QStringLiteral("Car_Tax_Rate"), price - trade),
            amount(row, QStringLiteral("misc")),
            taxCell(row, QStringLiteral("INV_Tax_Rate"), price),
            amount(row, QStringLiteral("deposit")),
            amount(row, QStringLiteral("received")),
            row.text(QStringLiteral("Salesperson")),
            row.text(QStringLiteral("tradevin"))};
}

} // namespace QXVclsCashSalesReportQuery

void QXVclsCashSalesReport::CalculateAll()
{
    const QDate first(m_reportDate.year(), m_reportDate.month(), 1);
    const QDate last = first.addMonths(1).addDays(-1);
    Recordset rows(Module1::getDatabase(), QXVclsCashSalesReportQuery::statement(),
                   {false, false, first, last}, Recordset::Access::ReadOnly);
    ReportCells computed(kCells);
    for (; !rows.eof(); rows.moveNext())
        computed.appendRow(QXVclsCashSalesReportQuery::cells(rows));
    m_cells = computed;
}

QString QXVclsCashSalesReport::ToString() const
{
    return m_cells.toString(QStringLiteral("QXVclsCashSalesReport"),
                            {ValueText::fromDate(m_reportDate)});
}

void QXVclsCashSalesReport::FromString(const QString& text)
{
    ReportCells read(kCells);
    const QStringList parameters = read.fromString(text, 1);
    const QDate date = ValueText::toDate(parameters.at(0));
    m_cells = read;
    m_reportDate = date;
}
