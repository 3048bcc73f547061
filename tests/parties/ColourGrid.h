#pragma once

#include "parties/CellColourSink.h"
#include "parties/ProgressBarSink.h"
#include "support/FakeGridSink.h"

#include <QHash>
#include <algorithm>

// A test grid that also keeps the text colour of each cell.
class ColourGrid final : public GridSink, public CellColourSink {
public:
    int rowCount() const override { return m_grid.rowCount(); }
    void setRowCount(int rows) override { m_grid.setRowCount(rows); }
    int columnCount() const override { return m_grid.columnCount(); }
    void setColumnCount(int columns) override { m_grid.setColumnCount(columns); }
    QString text(int row, int column) const override { return m_grid.text(row, column); }
    void setText(int row, int column, const QString& text) override
    {
        m_grid.setText(row, column, text);
    }
    void setColumnWidth(int column, int twips) override { m_grid.setColumnWidth(column, twips); }
    void setColumnAlignment(int column, Alignment alignment) override
    {
        m_grid.setColumnAlignment(column, alignment);
    }
    QVariant rowData(int row) const override { return m_grid.rowData(row); }
    void setRowData(int row, const QVariant& data) override { m_grid.setRowData(row, data); }
    void setCellTextColour(int row, int column, int rgb) override
    {
        m_colours[{row, column}] = rgb;
    }

    int columnWidth(int column) const { return m_grid.columnWidth(column); }
    QStringList row(int row) const { return m_grid.row(row); }
    // Rows whose every cell is red.
    QList<int> redRows() const
    {
        QList<int> rows;
        for (int row = 0; row < rowCount(); ++row) {
            bool red = columnCount() > 0;
            for (int column = 0; column < columnCount(); ++column)
                red = red && m_colours.value({row, column}) == 255;
            if (red)
                rows.append(row);
        }
        return rows;
    }

private:
    FakeGridSink m_grid;
    QHash<QPair<int, int>, int> m_colours;
};

// A progress bar that remembers what it was shown.
class FakeProgressBar final : public ProgressBarSink {
public:
    void setVisible(bool v) override { visible = v; }
    void setMaximum(int m) override { maximum = m; }
    int value() const override { return current; }
    void setValue(int v) override
    {
        current = v;
        highest = std::max(highest, v);
    }
    bool visible = false;
    int maximum = -1;
    int current = -1;
    int highest = -1;
};
