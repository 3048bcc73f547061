#pragma once

#include "platform/GridSink.h"

#include <QHash>
#include <QList>
#include <optional>

// An in-memory grid for tests of addToGrid.
class FakeGridSink : public GridSink {
public:
    int rowCount() const override { return m_rows; }
    void setRowCount(int rows) override { m_rows = rows; }
    int columnCount() const override { return m_columns; }
    void setColumnCount(int columns) override { m_columns = columns; }
    QString text(int row, int column) const override { return m_cells.value({row, column}); }
    void setText(int row, int column, const QString& text) override
    {
        m_cells[{row, column}] = text;
    }
    void setColumnWidth(int column, int twips) override { m_widths[column] = twips; }
    void setColumnAlignment(int column, Alignment alignment) override
    {
        m_alignments[column] = alignment;
    }
    QVariant rowData(int row) const override { return m_rowData.value(row); }
    void setRowData(int row, const QVariant& data) override { m_rowData[row] = data; }
    void setCellTextColour(int row, int column, int bgr) override
    {
        m_colours[{row, column}] = bgr;
    }

    void setCellAlignment(int row, int column, Alignment alignment) override
    {
        m_cellAlignments[{row, column}] = alignment;
    }
    void setCellBold(int row, int column, bool bold) override { m_bold[{row, column}] = bold; }
    bool cellBold(int row, int column) const { return m_bold.value({row, column}, false); }
    // 100 twips per character, so tests can tell widths exactly.
    int textWidth(const QString& text) const override { return int(text.size()) * 100; }
    int currentRow() const override { return m_currentRow; }
    int currentColumn() const override { return m_currentColumn; }
    void setCurrentCell(int row, int column) override
    {
        m_currentRow = row;
        m_currentColumn = column;
    }
    int widthTwips() const override { return m_widthTwips; }
    void setFixedRows(int rows) override { m_fixedRows = rows; }
    // -1 while nothing set the fixed rows.
    int fixedRows() const { return m_fixedRows; }
    void setWidthTwips(int twips) { m_widthTwips = twips; }
    // The alignment a cell was given, empty when none.
    std::optional<Alignment> cellAlignment(int row, int column) const
    {
        const auto found = m_cellAlignments.constFind({row, column});
        if (found == m_cellAlignments.constEnd())
            return std::nullopt;
        return *found;
    }

    // The colour a cell was given, -1 when none.
    int cellTextColour(int row, int column) const { return m_colours.value({row, column}, -1); }

    int columnWidth(int column) const { return m_widths.value(column, -1); }
    Alignment columnAlignment(int column) const
    {
        return m_alignments.value(column, Alignment::Left);
    }
    QStringList row(int row) const
    {
        QStringList cells;
        for (int column = 0; column < m_columns; ++column)
            cells.append(text(row, column));
        return cells;
    }

private:
    int m_rows = 0;
    int m_columns = 0;
    int m_currentRow = 0;
    int m_currentColumn = 0;
    int m_widthTwips = 0;
    int m_fixedRows = -1;
    QHash<QPair<int, int>, QString> m_cells;
    QHash<QPair<int, int>, bool> m_bold;
    QHash<int, int> m_widths;
    QHash<int, Alignment> m_alignments;
    QHash<int, QVariant> m_rowData;
    QHash<QPair<int, int>, int> m_colours;
    QHash<QPair<int, int>, Alignment> m_cellAlignments;
};
