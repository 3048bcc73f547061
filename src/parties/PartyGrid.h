#pragma once

#include <QList>
#include <QStringList>

class GridSink;

// The grid fill the party lists share: headings in row 0, one row per
// record, equal column widths with a wider first column, failed rows red.
namespace PartyGrid {

void prepare(GridSink& grid, const QStringList& headings, int recordCount, int width,
             int firstWidth);
// Whether marking a row walks the grid's current cell along it (the company
// grid is left on the last cell it marked) or leaves the current cell alone.
enum class MarkedCell { LeftAlone, MadeCurrent };

// Paints every cell of the row red when the grid has that row and can colour.
void markErrorRow(int row, GridSink& grid, MarkedCell markedCell = MarkedCell::LeftAlone);
void markErrorRows(const QList<qint32>* withErrs, GridSink& grid,
                   MarkedCell markedCell = MarkedCell::LeftAlone);

} // namespace PartyGrid
