#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

class GridSink;

// The money received in one month by purpose (pay type), account location,
// received-at location and way paid: a matrix of text cells with a block of
// rows per pair of locations, a SUBTOTAL row in each and a TOTAL row last,
// carried as one text form.
class QXVclsReceiptByLocationAndType {
public:
    // The first day of the given date's month.
    void setReportdate(const QDate& value);
    const QDate& Reportdate() const { return m_reportDate; }
    qint32 rowCount() const { return m_rowCount; }
    qint32 colCount() const { return m_colCount; }
    QString cell(int column, int row) const { return m_cells.at(column).at(row); }

    // Computes the matrix for the month; database errors reach the caller.
    // Every payment counts once, however many lines it has; payment groups
    // taken back (removed) count for nothing.
    void CalulateAll();
    // Sizes the grid to the matrix, writes every cell and sizes the columns
    // from the heading row.
    void FillGrid(GridSink& grid) const;

    QString ToString() const;
    // Takes the date, counts and cells of a text form; raises RaisedError
    // for a text with missing fields or bad numbers, leaving the report as
    // it was.
    void FromString(const QString& text);

private:
    void resize(int columns, int rows);

    QDate m_reportDate;
    QList<QStringList> m_cells; // by column, then row
    qint32 m_rowCount = 0;
    qint32 m_colCount = 0;
};
