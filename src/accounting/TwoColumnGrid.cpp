#include "accounting/TwoColumnGrid.h"

#include "platform/GridSink.h"

void TwoColumnGrid::setUp(GridSink& grid, int itemCount, const QString& firstHeading,
                          const QString& secondHeading)
{
    grid.setRowCount(0);
    grid.setRowCount(itemCount + 1);
    grid.setColumnCount(2);
    grid.setColumnWidth(0, 2500);
    grid.setColumnWidth(1, 3000);
    grid.setColumnAlignment(0, GridSink::Alignment::Left);
    grid.setColumnAlignment(1, GridSink::Alignment::Left);
    grid.setText(0, 0, firstHeading);
    grid.setText(0, 1, secondHeading);
}
