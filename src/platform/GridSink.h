#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// What record lists need of a grid when they fill one (addToGrid): rows,
// columns, cell texts, widths and alignment, and a value kept with each row.
// The window layer adapts it to a QTableWidget; tests use a plain fake.
class GridSink {
public:
    enum class Alignment { Left, Center, Right };
    // How the lines between the cells are drawn.
    enum class GridLines { None = 0, Flat = 1, Inset = 2, Raised = 3 };

    virtual ~GridSink() = default;

    virtual int rowCount() const = 0;
    virtual void setRowCount(int rows) = 0;
    virtual int columnCount() const = 0;
    virtual void setColumnCount(int columns) = 0;
    virtual QString text(int row, int column) const = 0;
    virtual void setText(int row, int column, const QString& text) = 0;
    virtual void setColumnWidth(int column, int twips) = 0;
    virtual void setColumnAlignment(int column, Alignment alignment) = 0;
    virtual QVariant rowData(int row) const = 0;
    virtual void setRowData(int row, const QVariant& data) = 0;
    // The text colour of one cell, as 0xBBGGRR (255 is red), the way the
    // grids have always been given colours.
    virtual void setCellTextColour(int row, int column, int bgr) = 0;
    // The alignment of one cell (report grids align cell by cell). A sink
    // that cannot align single cells leaves the cell as it is.
    virtual void setCellAlignment(int row, int column, Alignment alignment)
    {
        Q_UNUSED(row);
        Q_UNUSED(column);
        Q_UNUSED(alignment);
    }
    // Bold text in one cell (a report's heading rows). A sink without fonts
    // ignores it.
    virtual void setCellBold(int row, int column, bool bold)
    {
        Q_UNUSED(row);
        Q_UNUSED(column);
        Q_UNUSED(bold);
    }
    // The height of one row in twips. A sink without row heights ignores it.
    virtual void setRowHeight(int row, int twips)
    {
        Q_UNUSED(row);
        Q_UNUSED(twips);
    }
    // Long cell texts break into lines. A sink that cannot wrap ignores it.
    virtual void setWordWrap(bool wrap) { Q_UNUSED(wrap); }
    // The lines between the cells. A sink without lines ignores it.
    virtual void setGridLines(GridLines lines) { Q_UNUSED(lines); }
    // Empties every cell, keeping the rows and columns.
    virtual void clearCells()
    {
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                setText(row, column, QString());
    }
    // The width, in the twips of setColumnWidth, that the text takes in the
    // grid's font; without a font, an average character width of 120 twips.
    virtual int textWidth(const QString& text) const { return int(text.size()) * 120; }
    // The current cell. A sink without one reports (0, 0) and keeps nothing.
    virtual int currentRow() const { return 0; }
    virtual int currentColumn() const { return 0; }
    virtual void setCurrentCell(int row, int column)
    {
        Q_UNUSED(row);
        Q_UNUSED(column);
    }
    // The grid's own width, in the twips of setColumnWidth; 0 when unknown.
    virtual int widthTwips() const { return 0; }
    // The width of one vertical scroll bar, in the same twips: the style's
    // scroll-bar width times the screen's twips per pixel; 17 pixels at 15
    // twips a pixel for a sink that has no screen.
    virtual int scrollBarTwips() const { return 255; }
    // The number of rows at the top that stay in view and are never picked
    // (the heading row). A sink whose first row is always fixed, or that
    // has no fixed rows, ignores it.
    virtual void setFixedRows(int rows) { Q_UNUSED(rows); }

    // Appends a row holding the given cells and returns its index.
    int appendRow(const QStringList& cells, const QVariant& data = {})
    {
        const int row = rowCount();
        setRowCount(row + 1);
        if (columnCount() < cells.size())
            setColumnCount(int(cells.size()));
        for (int column = 0; column < cells.size(); ++column)
            setText(row, column, cells.at(column));
        setRowData(row, data);
        return row;
    }
};
