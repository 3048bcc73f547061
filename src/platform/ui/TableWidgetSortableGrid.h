#pragma once

#include "platform/SortableGrid.h"

class QTableWidget;

// Lets the click-to-sort columns sort a QTableWidget whose horizontal
// header stands for the heading row: the current column is the section the
// user last pressed, and every table row is a data row.
class TableWidgetSortableGrid final : public SortableGrid {
public:
    explicit TableWidgetSortableGrid(QTableWidget* table) : m_table(table) {}

    int headingRowHeight() const override;
    int firstColumnWidth() const override;
    int currentColumn() const override { return m_column; }
    void setCurrentColumn(int column) override { m_column = column; }
    void sortByCurrentColumn(int order) override;

    // Pixels of the table in twips.
    int twips(int pixels) const;

private:
    QTableWidget* m_table;
    int m_column = 0;
};
