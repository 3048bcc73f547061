#pragma once

#include <QString>

class GridSink;

// The row orders of the grids' sort codes, and the sort of a grid's rows by
// one column with them.
namespace FlexGridRowOrder {

// Whether a sorts before b under the code; 0 and unknown codes order nothing.
bool before(int order, const QString& a, const QString& b);
// Orders the rows from firstRow on by the column, keeping the order of equal
// rows; each row's cells and value move together.
void sortRows(GridSink& grid, int firstRow, int column, int order);

} // namespace FlexGridRowOrder
