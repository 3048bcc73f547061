#pragma once

#include <QString>

// The text a grid selection is copied to the clipboard as: one line per
// fixed (heading) row with the selected columns' headings, one line per
// selected data row with its fixed-column labels and then the selected cells;
// cells separated by tabs, lines ended by CR LF, hidden columns left out.
class GridSelectionText {
public:
    // What the copy needs of a grid with fixed rows and columns.
    class Grid {
    public:
        virtual ~Grid() = default;
        virtual int fixedRows() const = 0;
        virtual int fixedCols() const = 0;
        // The far corner of the selection; the anchor is the other one.
        virtual int rowSel() const = 0;
        virtual int colSel() const = 0;
        virtual void setRowSel(int row) = 0;
        virtual void setColSel(int col) = 0;
        virtual QString textMatrix(int row, int col) const = 0;
        // 0 for a hidden column.
        virtual int colWidth(int col) const = 0;
    };

    // Orders the corners (the anchor becomes the top-left one and goes back
    // to the caller, moved out of the fixed rows and columns) and returns the
    // text of the selection.
    static QString copyText(Grid& grid, int& anchorRow, int& anchorCol);
};
