#include "parties/PartyGrid.h"

#include "platform/GridSink.h"

namespace PartyGrid {

void prepare(GridSink& grid, const QStringList& headings, int recordCount, int width,
             int firstWidth)
{
    grid.setRowCount(0);
    grid.setColumnCount(0);
    grid.setRowCount(recordCount + 1);
    grid.setColumnCount(int(headings.size()));
    for (int column = 0; column < headings.size(); ++column) {
        grid.setColumnWidth(column, width);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    grid.setColumnWidth(0, firstWidth);
    for (int column = 0; column < headings.size(); ++column)
        grid.setText(0, column, headings.at(column));
}

void markErrorRow(int row, GridSink& grid, MarkedCell markedCell)
{
    if (grid.rowCount() <= 1 || row < 0 || row > grid.rowCount() - 1)
        return;
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (markedCell == MarkedCell::MadeCurrent)
            grid.setCurrentCell(row, column);
        grid.setCellTextColour(row, column, 255);
    }
}

void markErrorRows(const QList<qint32>* withErrs, GridSink& grid, MarkedCell markedCell)
{
    if (!withErrs)
        return;
    for (const qint32 row : *withErrs)
        markErrorRow(row, grid, markedCell);
}

} // namespace PartyGrid
