#pragma once

#include "reports/ReportCells.h"

#include <QDate>

class GridSink;

// The cash sales of one calendar month: a row of 16 text cells for every
// retail or wholesale deal sold in the month (vehicle, buyer, price, trade-in
// credit, sales and inventory tax, misc fees, deposits, money received,
// salesperson, trade VIN), by stock number, carried as one text form.
class QXVclsCashSalesReport {
public:
    static constexpr int kCells = 16;

    QXVclsCashSalesReport() : m_cells(kCells) {}

    const QDate& Reportdate() const { return m_reportDate; }
    void setReportdate(const QDate& value) { m_reportDate = value; }
    const ReportCells& cells() const { return m_cells; }

    // Fills the rows for the month of Reportdate; database errors reach the
    // caller.
    void CalculateAll();
    // Appends the rows to the grid, without clearing it or writing headings.
    void FillGrid(GridSink& grid) const { m_cells.fillGrid(grid); }

    QString ToString() const;
    // Takes the date and cells of a text form; raises RaisedError for a text
    // with missing fields or bad numbers, leaving the report as it was.
    void FromString(const QString& text);

private:
    QDate m_reportDate;
    ReportCells m_cells;
};
