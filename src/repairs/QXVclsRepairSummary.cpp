#include "repairs/QXVclsRepairSummary.h"

#include "common/LanguageSwitch.h"
#include "common/ValueText.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"
#include "platform/GridSink.h"

#include <QSqlQuery>

namespace QXVclsRepairSummaryForm {

const QString kSeparator = QStringLiteral("^^");
constexpr int kRepairsMade = 8;

QStringList headings()
{
    if (LanguageSwitch::isSpanish())
        return {QStringLiteral("VIN"),
                QStringLiteral("Apellido"),
                QStringLiteral("Nombre"),
                QStringLiteral("Partes"),
                QStringLiteral("Impuesto en venta departes"),
                QStringLiteral("Trabajo"),
                QStringLiteral("Reparacion Contratada"),
                QStringLiteral("Cuota por Remolque"),
                QStringLiteral("Reparaciones Hechas")};
    return {QStringLiteral("VIN"),
            QStringLiteral("Last Name"),
            QStringLiteral("First Name"),
            QStringLiteral("Parts"),
            QStringLiteral("Sales Tax on Parts"),
            QStringLiteral("Labor"),
            QStringLiteral("Outside Repairs"),
            QStringLiteral("Towing Fees"),
            QStringLiteral("Repairs Made")};
}

} // namespace QXVclsRepairSummaryForm

QXVclsRepairSummary::QXVclsRepairSummary()
    : m_reportDate(ValueText::zeroDate()), m_endDate(ValueText::zeroDate())
{}

QDate QXVclsRepairSummary::endOf(const QDate& reportDate)
{
    return reportDate.addMonths(1).addDays(-1);
}

void QXVclsRepairSummary::CalculateAll()
{
    m_endDate = endOf(m_reportDate);
    const auto db = Module1::getDatabase();
    // One row per distinct service line of a bill, each with the bill's
    // amounts; rows that come out the same are one. The rows are ordered by
    // the buyer's last name; within one name the grouped columns decide, so
    // every engine lists (and the grid merges) them alike. A bill without a
    // tax row (not charged) has no tax on its parts.
    QSqlQuery rows = db->run(
        QStringLiteral(
            "SELECT d.Vehicle_Identification_Number, r.Stock_Number, p.Last_Name, p.First_Name, "
            "r.Parts_Amount, r.Labor_Amount, r.Outside_Repair_Amount, "
            "COALESCE(t.Sales_Tax_Rate, 0) AS TaxRate, r.Towing, rd.RepairMade "
            "FROM tblRepairs r "
            "LEFT JOIN tblDeal d ON d.Stock_Number = r.Stock_Number "
            "LEFT JOIN tblPerson p ON p.ID = d.Buyer_1 "
            "LEFT JOIN tblRepairDescriptions rd ON rd.RepairID = r.Transaction_Number "
            "LEFT JOIN tblSalesTax t ON t.ID = r.Sales_Tax_ID "
            "WHERE r.Date <= ? AND r.Date >= ? "
            "GROUP BY p.Last_Name, p.First_Name, r.Stock_Number, "
            "d.Vehicle_Identification_Number, r.Parts_Amount, r.Labor_Amount, "
            "r.Outside_Repair_Amount, r.Towing, rd.RepairMade, t.Sales_Tax_Rate "
            "ORDER BY COALESCE(p.Last_Name, ''), COALESCE(p.First_Name, ''), r.Stock_Number, "
            "COALESCE(d.Vehicle_Identification_Number, ''), r.Parts_Amount, r.Labor_Amount, "
            "r.Outside_Repair_Amount, r.Towing, COALESCE(rd.RepairMade, ''), "
            "COALESCE(t.Sales_Tax_Rate, 0)"),
        {m_endDate, m_reportDate});
    QStringList cells;
    while (rows.next()) {
        const double parts = DbValue::toDouble(rows.value(4));
        cells << rows.value(0).toString() << rows.value(2).toString() << rows.value(3).toString()
              << ValueText::fromDouble(parts)
              << ValueText::fromDouble(parts * DbValue::toDouble(rows.value(7)))
              << ValueText::fromDouble(DbValue::toDouble(rows.value(5)))
              << ValueText::fromDouble(DbValue::toDouble(rows.value(6)))
              << ValueText::fromDouble(DbValue::toDouble(rows.value(8)))
              << rows.value(9).toString();
    }
    if (!cells.isEmpty())
        m_cells = std::move(cells);
}

void QXVclsRepairSummary::FillGrid(GridSink& grid) const
{
    using QXVclsRepairSummaryForm::headings;
    using QXVclsRepairSummaryForm::kRepairsMade;
    grid.setRowCount(0);
    grid.setColumnCount(kColumns);
    grid.setRowCount(1);
    const QStringList titles = headings();
    for (int column = 0; column < kColumns; ++column)
        grid.setText(0, column, titles.at(column));
    QStringList previous;
    for (qsizetype start = 0; start + kColumns <= m_cells.size(); start += kColumns) {
        QStringList row = m_cells.mid(start, kColumns);
        const int last = grid.rowCount() - 1;
        // Rows of one VIN that come out next to each other are one row: the
        // last row's cells with every row's repairs made.
        if (!previous.isEmpty() && row.at(0) == previous.at(0)) {
            row[kRepairsMade] =
                previous.at(kRepairsMade) + QStringLiteral(", ") + row.at(kRepairsMade);
            for (int column = 0; column < kColumns; ++column)
                grid.setText(last, column, row.at(column));
        } else {
            grid.appendRow(row);
        }
        previous = row;
    }
}

QString QXVclsRepairSummary::ToString() const
{
    using QXVclsRepairSummaryForm::kSeparator;
    QString text = ValueText::fromDate(m_reportDate) + kSeparator +
                   QString::number(m_cells.size()) + kSeparator;
    for (const QString& cell : m_cells)
        text += cell + kSeparator;
    return text + ValueText::fromDate(m_endDate) + kSeparator;
}

void QXVclsRepairSummary::FromString(const QString& text)
{
    using QXVclsRepairSummaryForm::kSeparator;
    const QStringList fields = text.split(kSeparator);
    m_reportDate = ValueText::toDate(fields.value(0));
    const qsizetype count = fields.value(1).toLongLong();
    if (count > 0)
        m_cells = fields.mid(2, count);
    m_endDate = ValueText::toDate(fields.value(2 + count));
}
