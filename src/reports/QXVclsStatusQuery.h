#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class GridSink;
class fuvClsStatusQueryList;

// The status query: each vehicle's current account status (its latest sale),
// or the status changes of a period, optionally limited to chosen statuses.
// Set the parameters (or FromString), CalculateAll, then read the answer as
// a table source, grid lines or the text form. The answer is eight text
// cells a row.
class QXVclsStatusQuery {
public:
    static constexpr int kCellsPerRow = 8;
    static constexpr int kSeparatorCode = 128;

    QXVclsStatusQuery();

    // Chosen status descriptions, each followed by "*"; empty: every status.
    const QString& StatusList() const { return m_statusList; }
    void setStatusList(const QString& value) { m_statusList = value; }
    bool CurrentStatus() const { return m_currentStatus; }
    void setCurrentStatus(bool value) { m_currentStatus = value; }
    // The status-change range, both days included.
    const QDateTime& StartDate() const { return m_startDate; }
    void setStartDate(const QDateTime& value) { m_startDate = value; }
    const QDateTime& EndDate() const { return m_endDate; }
    void setEndDate(const QDateTime& value) { m_endDate = value; }

    // Runs the query; the answer is replaced only when rows were found.
    // Raises DbException when the database fails.
    void CalculateAll();
    // One line per row, the eight cells in cell order.
    void FillGrid(GridSink& grid) const;
    std::unique_ptr<fuvClsStatusQueryList> queryList() const;
    void FromString(const QString& text);
    QString ToString() const;

    int rowCount() const { return int(m_cells.size()) / kCellsPerRow; }
    QStringList row(int index) const { return m_cells.mid(index * kCellsPerRow, kCellsPerRow); }

private:
    QString m_statusList;
    bool m_currentStatus = false;
    QDateTime m_startDate;
    QDateTime m_endDate;
    QStringList m_cells;
};
