#pragma once

#include <QDate>
#include <QStringList>

class GridSink;

// The active note accounts (status 1) with the stock ID, the buyer and the
// car principal balance at the end of the report month, carried as one text
// form. Every calculation also appends a check list of the vehicles whose
// car principal owed exceeds the price by 0.05 or more to
// "qxvnoteremaining.txt" in the data folder.
class QXVclsNotePrincipalBalReport {
public:
    static constexpr int kCells = 4;

    const QDate& Reportdate() const { return m_reportDate; }
    void setReportdate(const QDate& value) { m_reportDate = value; }
    // 4 x the listed accounts - 1; 0 before a calculation, -2 when none.
    qint32 lastCellIndex() const { return m_lastCellIndex; }
    const QStringList& cells() const { return m_cells; }
    // The check list written by CalculateAll; the data folder's unless set.
    QString checkListFile() const;
    void setCheckListFile(const QString& path) { m_checkListFile = path; }
    // Why the check list could not be written; empty when it was.
    const QString& checkListFailure() const { return m_checkListFailure; }

    // Appends the check list (a failure to write it is kept, not thrown)
    // and computes the rows; database errors reach the caller.
    void CalculateAll();
    // Appends one grid row per listed account.
    void FillGrid(GridSink& grid) const;

    QString ToString() const;
    // Takes the date and cells of a text form; raises RaisedError for a text
    // with missing fields or a bad count or date, leaving the report as it
    // was.
    void FromString(const QString& text);

private:
    QStringList checkListLines() const;
    void writeCheckList(const QStringList& lines);
    // The first four tab-separated pieces of the line become the cells of
    // the row (from 0).
    void storeLine(int row, const QString& line);

    QDate m_reportDate;
    QStringList m_cells;
    qint32 m_lastCellIndex = 0;
    QString m_checkListFile;
    QString m_checkListFailure;
};
