#pragma once

// What the click-to-sort columns need of a grid: the size of its heading row
// and first column, its current column, and a sort of its rows by the
// current column with one of the grid's sort codes (1 generic ascending,
// 2 generic descending, 3 and 4 numeric, 5 and 6 text ignoring case, 7 and 8
// text with case). Sizes are twips. The window layer adapts a QTableWidget.
class SortableGrid {
public:
    virtual ~SortableGrid() = default;

    virtual int headingRowHeight() const = 0;
    virtual int firstColumnWidth() const = 0;
    virtual int currentColumn() const = 0;
    virtual void setCurrentColumn(int column) = 0;
    virtual void sortByCurrentColumn(int order) = 0;
};
