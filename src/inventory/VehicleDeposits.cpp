#include "inventory/VehicleDeposits.h"

#include "common/ValueText.h"
#include "db/Module1.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

void VehicleDeposits::fill(qint64 stockNumber, const QString& carDescription)
{
    m_rows.clear();
    Recordset rows(Module1::getDatabase(),
                   QStringLiteral("SELECT g.id, g.paymentDate, p.First_Name, p.Last_Name, "
                                  "(SELECT SUM(t.totalPayment) FROM tblPayment t "
                                  "WHERE t.paymentGroupID = g.id) AS amount "
                                  "FROM tblPaymentGroup g LEFT JOIN tblPerson p ON p.ID = g.cust "
                                  "WHERE g.stocknum = ? AND g.payType = ? "
                                  "AND (g.removed IS NULL OR g.removed = ?) ORDER BY g.id"),
                   {stockNumber, depositPayType, false}, Recordset::Access::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        Row row;
        row.carDescription = carDescription;
        row.date = rows.toDate(QStringLiteral("paymentDate"));
        row.amount =
            rows.isNull(QStringLiteral("amount")) ? 0 : rows.toDouble(QStringLiteral("amount"));
        const QString payer = rows.text(QStringLiteral("First_Name")) + QLatin1Char(' ') +
                              rows.text(QStringLiteral("Last_Name"));
        row.payer = payer.trimmed();
        m_rows.append(row);
    }
}

void VehicleDeposits::addToGrid(GridSink& grid) const
{
    // The payment list's own grid: its column widths, left aligned, and the
    // amount as its plain number.
    grid.setRowCount(0);
    grid.setColumnCount(4);
    const int widths[] = {4000, 900, 700, 3500};
    for (int column = 0; column < 4; ++column) {
        grid.setColumnWidth(column, widths[column]);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    grid.setRowCount(Count() + 1);
    const QStringList headings{QStringLiteral("Car description"), QStringLiteral("Date"),
                               QStringLiteral("Amount"), QStringLiteral("Payer")};
    for (int column = 0; column < 4; ++column)
        grid.setText(0, column, headings.at(column));
    for (int i = 0; i < Count(); ++i) {
        const Row& row = m_rows.at(i);
        grid.setText(i + 1, 0, row.carDescription);
        grid.setText(i + 1, 1, ValueText::fromDate(row.date));
        grid.setText(i + 1, 2, ValueText::fromDouble(row.amount));
        grid.setText(i + 1, 3, row.payer);
    }
}
