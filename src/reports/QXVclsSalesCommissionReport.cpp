#include "reports/QXVclsSalesCommissionReport.h"

#include "common/FlexGridRowOrder.h"
#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "common/TextForm.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "platform/GridSink.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"
#include "reports/ReportCells.h"
#include "reports/SaleRowText.h"

#include <algorithm>
#include <array>

namespace QXVclsSalesCommissionReportRules {

constexpr std::array<ReportText, QXVclsSalesCommissionReport::kColumns> headings = {{
    {u"Year", u"Año"},
    {u"Make", u"Marca"},
    {u"Model", u"Modelo"},
    {u"Body", u"Carro - Ceria"},
    {u"Colors", u"Colors"},
    {u"Vin", u"Vin"},
    {u"Deal Type", u"Tipo de Venta"},
    {u"Buyer Name", u"Nombre del Comprador"},
    {u"Price", u"Precio"},
    {u"Our Sell Day", u"Nuestro Dia de Venta"},
    {u"Down Payment", u"Abajo pago "},
    {u"Trade in Credit", u"Credito"},
    {u"Sales Person", u"Vendedor"},
}};

// The down payment is the contract's itemized charge of code 16; the trade
// credit is what the trade-ins are worth less what is still owed on them.
// A chosen location or deal type is a pattern of the program's wildcards,
// matched without regard to case; "*" takes every one.
QString statement(bool oneLocation, bool oneType)
{
    QString text =
        QStringLiteral("SELECT m.Stock_Number, m.Year_of_Vehicle, m.Make, m.Model, m.Body, "
                       "m.Colors, m.Vehicle_Identification_Number, m.Deal_Type, m.Price, "
                       "m.Our_Sell_Day, m.Salesperson, ") +
        SaleRowText::buyerColumns() +
        QStringLiteral(
            ", (SELECT c.Itemized_Amount FROM tblMiscContractCharges c "
            "WHERE c.Stock_Number = m.Stock_Number AND c.Itemized_Code = 16 "
            "ORDER BY c.ID LIMIT 1) AS down, "
            "(SELECT SUM(COALESCE(t.Trade_In_Credit, 0) - COALESCE(t.Trade_In_Payoff, 0)) "
            "FROM tblTradeIns t WHERE t.Stock_Number = m.Stock_Number) AS trade "
            "FROM Main m WHERE m.Our_Sell_Day >= ? AND m.Our_Sell_Day <= ?");
    // A sale at no location matches no pattern, "*" included.
    if (oneLocation)
        text += QStringLiteral(" AND m.Location_ID ILIKE ?") + LikePattern::escapeClause();
    else
        text += QStringLiteral(" AND m.Location_ID IS NOT NULL");
    if (oneType)
        text += QStringLiteral(" AND m.Deal_Type ILIKE ?") + LikePattern::escapeClause();
    return text + QStringLiteral(" ORDER BY m.Stock_Number");
}

double amount(const Recordset& row, const QString& column)
{
    return row.isNull(column) ? 0.0 : row.toDouble(column);
}

SalesCommissionRow saleOf(const Recordset& row)
{
    SalesCommissionRow sale;
    sale.year = row.isNull(QStringLiteral("Year_of_Vehicle"))
                    ? 0
                    : row.toLong(QStringLiteral("Year_of_Vehicle"));
    sale.make = row.text(QStringLiteral("Make"));
    sale.model = row.text(QStringLiteral("Model"));
    sale.body = row.text(QStringLiteral("Body"));
    sale.colors = row.text(QStringLiteral("Colors"));
    sale.vin = row.text(QStringLiteral("Vehicle_Identification_Number"));
    sale.dealType = row.text(QStringLiteral("Deal_Type"));
    sale.buyerName = SaleRowText::buyerName(row);
    sale.price = amount(row, QStringLiteral("Price"));
    if (!row.isNull(QStringLiteral("Our_Sell_Day")))
        sale.sellDay = row.toDate(QStringLiteral("Our_Sell_Day"));
    sale.downPayment = amount(row, QStringLiteral("down"));
    sale.tradeCredit = amount(row, QStringLiteral("trade"));
    sale.salesperson = row.text(QStringLiteral("Salesperson"));
    return sale;
}

} // namespace QXVclsSalesCommissionReportRules

QList<QXVclsSalesCommissionReport::Location> QXVclsSalesCommissionReport::locations(bool withNA)
{
    Recordset rows(Module1::getDatabase(),
                   withNA ? QStringLiteral("SELECT Location_ID, Location_Name FROM tblLocation")
                          : QStringLiteral("SELECT Location_ID, Location_Name FROM tblLocation "
                                           "WHERE Location_ID <> 'NA'"),
                   {}, Recordset::Access::ReadOnly);
    QList<Location> found;
    for (; !rows.eof(); rows.moveNext())
        found.append(
            {rows.text(QStringLiteral("Location_ID")), rows.text(QStringLiteral("Location_Name"))});
    return found;
}

void QXVclsSalesCommissionReport::CalulateAll()
{
    using namespace QXVclsSalesCommissionReportRules;
    const bool oneLocation = location != QStringLiteral("*");
    const bool oneType = TypeOfSale != QStringLiteral("*");
    QVariantList values{StartDate, EndDate};
    if (oneLocation)
        values.append(LikePattern::fromWildcards(location));
    if (oneType)
        values.append(LikePattern::fromWildcards(TypeOfSale));
    Recordset rows(Module1::getDatabase(), statement(oneLocation, oneType), values,
                   Recordset::Access::ReadOnly);
    QList<SalesCommissionRow> read;
    for (; !rows.eof(); rows.moveNext())
        read.append(saleOf(rows));
    m_rows = read;
}

void QXVclsSalesCommissionReport::FillGrid(GridSink& grid) const
{
    using namespace QXVclsSalesCommissionReportRules;
    ReportCells::writeHeadings(grid, headings.data(), kColumns);
    for (const SalesCommissionRow& row : m_rows)
        grid.appendRow(row.cells());
}

void QXVclsSalesCommissionReport::groupBySalesperson(GridSink& grid)
{
    QList<QStringList> rows;
    for (int row = 1; row < grid.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < kColumns; ++column)
            cells.append(grid.text(row, column));
        rows.append(cells);
    }
    if (rows.isEmpty())
        return;
    // The grid's generic ascending order: numbers by value, other text as text.
    std::stable_sort(rows.begin(), rows.end(), [](const QStringList& a, const QStringList& b) {
        return FlexGridRowOrder::before(1, a.at(kSalesperson), b.at(kSalesperson));
    });
    QList<QStringList> grouped;
    const auto subtotal = [&grouped](const QString& salesperson, double price, double down) {
        QStringList cells(kColumns);
        cells[kPrice] = ValueText::fromDouble(price);
        cells[kDownPayment] = ValueText::fromDouble(down);
        cells[kSalesperson] = salesperson + QStringLiteral(" Total");
        grouped.append(cells);
    };
    QString current = rows.first().at(kSalesperson);
    double price = 0;
    double down = 0;
    for (const QStringList& row : rows) {
        if (row.at(kSalesperson) != current) {
            subtotal(current, price, down);
            current = row.at(kSalesperson);
            price = 0;
            down = 0;
        }
        price += row.at(kPrice).toDouble();
        down += row.at(kDownPayment).toDouble();
        grouped.append(row);
    }
    subtotal(current, price, down);
    grid.setRowCount(int(grouped.size()) + 1);
    for (int row = 0; row < grouped.size(); ++row)
        for (int column = 0; column < kColumns; ++column)
            grid.setText(row + 1, column, grouped.at(row).at(column));
}

QString QXVclsSalesCommissionReport::ToString() const
{
    const QString separator = ReportCells::separator();
    QString text = QStringLiteral("QXVclsSalesCommisionReport") + separator +
                   ValueText::fromDate(StartDate) + separator + ValueText::fromDate(EndDate) +
                   separator + location + separator + TypeOfSale + separator +
                   ValueText::fromLong(rowCount()) + separator;
    for (const SalesCommissionRow& row : m_rows)
        for (const QString& cell : row.cells())
            text += cell + separator;
    return text;
}

void QXVclsSalesCommissionReport::FromString(const QString& text)
{
    const QStringList fields = TextForm::split(text, ReportCells::separator());
    const QDate start = ValueText::toDate(TextForm::field(fields, 1));
    const QDate end = ValueText::toDate(TextForm::field(fields, 2));
    const QString where = TextForm::field(fields, 3);
    const QString type = TextForm::field(fields, 4);
    const qint32 count = ValueText::toLong(TextForm::field(fields, 5));
    QList<SalesCommissionRow> rows;
    for (int index = 0; index < count; ++index) {
        const int first = 6 + kColumns * index;
        if (fields.size() < first + kColumns)
            throw RaisedError(RaisedError::SubscriptOutOfRange,
                              QStringLiteral("The text holds fewer rows than its count"));
        rows.append(SalesCommissionRow::fromCells(fields.mid(first, kColumns)));
    }
    StartDate = start;
    EndDate = end;
    location = where;
    TypeOfSale = type;
    m_rows = rows;
}
