#pragma once

class QTableWidget;
class QWidget;

// The busy state of windows and the copying of grid selections.
//
// Busy: while a window runs a long operation it is marked busy (its dynamic
// property "disabled" is true), shows the wait cursor, and its handlers do
// nothing; a window with the close guard refuses to close meanwhile.
// Both helpers let pending events run while the window still counts as busy,
// so a click, a key or a timer delivered meanwhile finds it busy, and the
// window is neither closed nor deleted under the handler that called them.
//
// Grids: a QTableWidget stands for the flex grid. Its horizontal header, when
// shown, is the one fixed row and its vertical header, when shown, the one
// fixed column; the current cell is the far corner of the selection and the
// anchor the cell where the user last pressed the mouse button.
namespace modMainForm {

void beginBusy(QWidget* window);
void endBusy(QWidget* window);
bool isBusy(const QWidget* window);
// Clears the busy state at once, events left alone: for a handler that can no
// longer end it itself.
void clearBusy(QWidget* window);
// Lets pending events run in the middle of a handler of the window the way the
// busy helpers do: the window is neither closed nor deleted under the handler.
void letPendingEventsRun(QWidget* window);
// Delivers the clicks and keys held back while pending events ran; what
// the window has disabled meanwhile drops them.
void letHeldInputRun(QWidget* window);
// Makes the window ignore close requests while it is busy.
void installBusyCloseGuard(QWidget* window);

// Extends the selection from the current cell to the last row and column.
void selectAllGridCells(QTableWidget* grid);
// The same from the given cell, where the grid's selection begins: Qt's
// current cell is the selection's far corner.
void selectAllGridCells(QTableWidget* grid, int row, int column);
// Puts the selected cells on the clipboard as tab-separated lines ending in
// CR LF; the anchor comes back as the selection's top-left data cell.
void copyGridSelection(QTableWidget* grid, int& anchorRow, int& anchorCol);
// The same for a grid whose first rows and columns are its fixed (heading)
// rows and columns, kept as ordinary cells with the headers hidden.
void copyGridSelection(QTableWidget* grid, int& anchorRow, int& anchorCol, int fixedRows,
                       int fixedCols);

} // namespace modMainForm
