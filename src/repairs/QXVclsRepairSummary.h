#pragma once

#include <QDate>
#include <QStringList>

class GridSink;

// The repair summary of a month: per repair bill of the period the VIN, the
// buyer, parts, sales tax on the parts, labour, outside repairs, towing and
// the repairs made, kept as nine cell texts per row.
class QXVclsRepairSummary {
public:
    static constexpr int kColumns = 9;

    QXVclsRepairSummary();

    const QDate& Reportdate() const { return m_reportDate; }
    void setReportdate(const QDate& date) { m_reportDate = date; }
    const QDate& EndDate() const { return m_endDate; }
    void setEndDate(const QDate& date) { m_endDate = date; }
    const QStringList& cells() const { return m_cells; }

    // The period ends one month after Reportdate, less one day.
    static QDate endOf(const QDate& reportDate);
    // Sets EndDate and reads one row per repair bill of the period (its
    // service lines joined by ", "); with none the cells stay as they were.
    void CalculateAll();
    // Headings, then one grid row per stored row; adjacent rows of one
    // vehicle become one row holding their summed amounts and all their
    // repairs made.
    void FillGrid(GridSink& grid) const;

    // Fields separated by "^^", each one ended by it.
    QString ToString() const;
    void FromString(const QString& text);

private:
    QDate m_reportDate;
    QDate m_endDate;
    QStringList m_cells;
};
