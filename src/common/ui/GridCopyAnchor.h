#pragma once

#include <QObject>
#include <memory>

class QEvent;
class QKeyEvent;
class QTableWidget;

// The copy anchor of a grid: the grid row and column where a mouse button,
// whichever it is, last went down on the grid, counted as the grid counts
// them (its heading row and column included). Ctrl+C copies from the anchor
// to the selection's far corner and keeps the anchor the copy leaves (the
// top-left corner of the block), so a second Ctrl+C copies the same block;
// Ctrl+A selects from the anchor to the last row and column.
//
// A press with Shift held extends the grid's selection from where it began
// and leaves the anchor there.
class GridCopyAnchor final : public QObject {
public:
    // A grid whose shown headers are its fixed row and column.
    static GridCopyAnchor* onHeaderGrid(QTableWidget* grid);
    // A grid whose first rows and columns are its fixed ones, kept as cells.
    static GridCopyAnchor* onCellGrid(QTableWidget* grid, int fixedRows, int fixedCols);

    // A cell grid whose fixed rows and columns changed.
    void setFixedCells(int fixedRows, int fixedCols);

    // Keeps the anchor in the other's pair from now on: a window whose grids
    // share one anchor, set by a press on any of them.
    void shareWith(const GridCopyAnchor& other);

    int row() const { return m_pair->row; }
    int column() const { return m_pair->column; }
    // Takes the grid's current cell as the anchor, for a press the grid
    // handles without moving its current cell. A selection stretched from
    // the keyboard keeps its start there, as the old grids kept their
    // current cell while the selection's end moved.
    void anchorAtCurrentCell();

    void copy();
    void selectAll();
    // Runs Ctrl+C or Ctrl+A; false for any other key.
    bool handleKey(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridCopyAnchor(QTableWidget* grid, bool headers, int fixedRows, int fixedCols);

    int fixedRows() const;
    int fixedCols() const;

    QTableWidget* m_grid;
    bool m_headers;
    int m_fixedRows;
    int m_fixedCols;
    struct Pair {
        int row = 0;
        int column = 0;
    };
    std::shared_ptr<Pair> m_pair = std::make_shared<Pair>();
};
