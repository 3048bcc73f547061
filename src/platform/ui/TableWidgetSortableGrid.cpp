#include "platform/ui/TableWidgetSortableGrid.h"

#include "common/FlexGridRowOrder.h"
#include "platform/ui/TableWidgetGridSink.h"

#include <QHeaderView>
#include <QTableWidget>

int TableWidgetSortableGrid::twips(int pixels) const
{
    return pixels * 1440 / m_table->logicalDpiX();
}

int TableWidgetSortableGrid::headingRowHeight() const
{
    return twips(m_table->horizontalHeader()->height());
}

int TableWidgetSortableGrid::firstColumnWidth() const
{
    return twips(m_table->columnWidth(0));
}

void TableWidgetSortableGrid::sortByCurrentColumn(int order)
{
    TableWidgetGridSink rows(m_table);
    FlexGridRowOrder::sortRows(rows, 0, m_column, order);
}
