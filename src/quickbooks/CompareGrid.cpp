#include "quickbooks/CompareGrid.h"

#include "platform/GridSink.h"

void CompareGrid::differences(GridSink& grid, const QString& firstHeading,
                              const QString& secondHeading, const QList<Difference>& fields)
{
    int unequal = 0;
    for (const Difference& field : fields)
        if (!field.equal)
            ++unequal;
    grid.clearCells();
    grid.setRowCount(0);
    grid.setRowCount(unequal + 1);
    grid.setColumnCount(3);
    for (int column = 0; column < 3; ++column) {
        grid.setColumnWidth(column, 2500);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    writeRow(grid, 0, {QStringLiteral("Field"), firstHeading, secondHeading});
    int row = 1;
    for (const Difference& field : fields)
        if (!field.equal)
            writeRow(grid, row++, {field.label, field.first, field.second});
}

void CompareGrid::preparePairs(GridSink& grid, const QStringList& headings, int pairs, int width)
{
    const int columns = int(headings.size());
    grid.clearCells();
    grid.setRowCount(0);
    grid.setColumnCount(0);
    grid.setRowCount(3 * pairs + 1);
    grid.setColumnCount(columns);
    for (int row = 2; row < grid.rowCount(); row += 3)
        formatGridColumns(row, grid);
    for (int column = 0; column < columns; ++column) {
        grid.setColumnWidth(column, width);
        grid.setColumnAlignment(column, GridSink::Alignment::Left);
    }
    writeRow(grid, 0, headings);
}

void CompareGrid::formatGridColumns(int row, GridSink& grid)
{
    for (int column = 0; column < grid.columnCount(); ++column) {
        grid.setCurrentCell(row, column);
        grid.setCellTextColour(row, column, packageRowColour);
    }
}

void CompareGrid::writeRow(GridSink& grid, int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column)
        grid.setText(row, column, cells.at(column));
}

int CompareGrid::pairOfRow(int row)
{
    if (row < 1 || row % 3 == 0)
        return 0;
    return (row + 2) / 3;
}
