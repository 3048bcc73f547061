#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class GridSink;
class fuvClsTitleQueryList;

// The title query: the vehicle records whose title has a title type,
// optionally limited to chosen types, with the title's transaction and
// date, the vehicle and the first buyer; nine text cells a row. The two
// dates travel in the text form and limit nothing.
class QXVclsTitleQuery {
public:
    static constexpr int kCellsPerRow = 9;
    static constexpr int kSeparatorCode = 128;

    QXVclsTitleQuery();

    // Chosen title type descriptions, each followed by "*"; empty: every type.
    const QString& StatusList() const { return m_statusList; }
    void setStatusList(const QString& value) { m_statusList = value; }
    const QDateTime& AfterDate() const { return m_afterDate; }
    void setAfterDate(const QDateTime& value) { m_afterDate = value; }
    const QDateTime& OnOrBeforeDate() const { return m_onOrBeforeDate; }
    void setOnOrBeforeDate(const QDateTime& value) { m_onOrBeforeDate = value; }

    // Runs the query; the answer is replaced only when rows were found.
    // Raises DbException when the database fails.
    void CalculateAll();
    void FillGrid(GridSink& grid) const;
    std::unique_ptr<fuvClsTitleQueryList> queryList() const;
    void FromString(const QString& text);
    QString ToString() const;

    int rowCount() const { return int(m_cells.size()) / kCellsPerRow; }
    QStringList row(int index) const { return m_cells.mid(index * kCellsPerRow, kCellsPerRow); }

private:
    QString m_statusList;
    QDateTime m_afterDate;
    QDateTime m_onOrBeforeDate;
    QStringList m_cells;
};
