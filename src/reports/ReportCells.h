#pragma once

#include <QString>
#include <QStringList>

class GridSink;

// A text of a report in English and Spanish.
struct ReportText {
    const char16_t* english;
    const char16_t* spanish;

    // The text in the user's language.
    QString shown() const;
};

// The text cells of a report with a fixed number of cells per row, and the
// text form that carries them: the class name, the report's parameters and
// the count (the position of the last cell, 0 for no cells), then the cells,
// every field followed by the character of code 128.
class ReportCells {
public:
    explicit ReportCells(int perRow) : m_perRow(perRow) {}

    int perRow() const { return m_perRow; }
    int rows() const { return int(m_cells.size()) / m_perRow; }
    const QStringList& cells() const { return m_cells; }
    QString cell(int row, int column) const { return m_cells.at(row * m_perRow + column); }
    // The position of the last cell; 0 when there is none.
    int count() const { return m_cells.isEmpty() ? 0 : int(m_cells.size()) - 1; }

    void clear() { m_cells.clear(); }
    // Appends a row; missing cells are empty, extra ones dropped.
    void appendRow(QStringList row);

    // Appends one grid row per report row, in order.
    void fillGrid(GridSink& grid) const;

    // Empties the grid and writes the headings into its one row, in the
    // user's language.
    static void writeHeadings(GridSink& grid, const ReportText* headings, int count);

    static QString separator();
    // A sum in the "Standard" form: digit grouping and two decimals in the
    // user's regional settings.
    static QString standard(double value);
    // The text form with the given class name and parameters.
    QString toString(const QString& className, const QStringList& parameters) const;
    // Reads a text form with that many parameters, which it returns, and
    // takes its cells. A text with a field missing or a count that is not a
    // whole number raises RaisedError and changes nothing.
    QStringList fromString(const QString& text, int parameterCount);

private:
    int m_perRow;
    QStringList m_cells;
};
