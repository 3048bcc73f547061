#pragma once

#include "common/ValueText.h"

#include <QDate>
#include <QStringList>
#include <optional>

class GridSink;

// The late report: the active note accounts (status 1) behind by more than
// three thresholds, measured against today: days behind, days since the
// last payment and amount behind. Each account considered takes a slot of
// 16 text cells; an account not listed keeps an empty slot. Cells are kept
// as lists, so a tab inside a value never shifts a row.
class QXVclsLateReport {
public:
    static constexpr int kCells = 16;

    qint32 MinDaysSinceLastPmt = 0;
    qint32 MinDaysLate = 0;
    double MinAmountLate = 0;

    const QDate& Reportdate() const { return m_reportDate; }
    void setReportdate(const QDate& value) { m_reportDate = value; }

    // The day lateness is measured against; the current date unless a caller
    // (a test) fixes it.
    const QDate& today() const { return m_today; }
    void setToday(const QDate& value) { m_today = value; }

    // Replaces the cells with those of the active accounts. Database errors
    // reach the caller. The accounts are read in batches: a few statements
    // for a few hundred accounts at a time.
    void CalculateAll();
    // The same report read one account at a time through each deal's own
    // figures (its note, its payoff, its misc ledger). Slow; kept as the
    // reference the batched reading must give the same rows as.
    void calculateAccountByAccount();

    // Appends one grid row per listed account, after the rows already there.
    void FillGrid(GridSink& grid) const;

    // The position of the last cell; -1 after a calculation that found no
    // account.
    qint32 lastCellIndex() const { return m_lastCellIndex; }
    // The cells of the listed accounts, one list of 16 per account, in
    // account order.
    QList<QStringList> listedRows() const;

    // The text form: the class name, the report date, the last cell index,
    // the three thresholds and the cells, each field followed by "=". An "="
    // inside a cell is escaped; other cells are written as they stand.
    QString ToString() const;
    // Reads a text made by ToString. A text with fields missing or a field
    // that does not convert raises RaisedError with the fields before it read.
    void FromString(const QString& text);

    static QString separator() { return QStringLiteral("="); }

private:
    enum class Reading { Batched, AccountByAccount };
    void calculate(Reading reading);
    void setRow(qint32 position, const QStringList& row);

    QDate m_reportDate = ValueText::zeroDate();
    QDate m_today = QDate::currentDate();
    // Empty until a calculation or a text form gives the report its cells.
    std::optional<QStringList> m_cells;
    qint32 m_lastCellIndex = 0;
};
