#pragma once

class QTableWidget;

// Widens the columns of a filled grid whose texts the widths set by the
// record lists would cut: those widths were measured for a smaller screen
// font than the one the grid shows. A column is never narrowed, hidden
// columns stay hidden, and a run of stars (a separator line drawn across a
// column) does not count as text to show whole.
namespace GridColumnFit {

void widenToTexts(QTableWidget* grid);
// The one column only, for a grid that keeps columns of width 0 as hidden
// holders of ids.
void widenToTexts(QTableWidget* grid, int column);

} // namespace GridColumnFit
