#pragma once

#include "platform/GridSink.h"
#include "platform/ui/TableWidgetGridSink.h"

class QTableWidget;

// A grid whose first row is its fixed row: the list's row 0 (its headings)
// becomes the table's header, which stays in view and is never picked, and
// the list's row n is the table's row n - 1.
class HeadingRowGridSink final : public GridSink {
public:
    explicit HeadingRowGridSink(QTableWidget* table);

    int rowCount() const override;
    void setRowCount(int rows) override;
    int columnCount() const override;
    void setColumnCount(int columns) override;
    QString text(int row, int column) const override;
    void setText(int row, int column, const QString& text) override;
    void setColumnWidth(int column, int twips) override;
    void setColumnAlignment(int column, Alignment alignment) override;
    QVariant rowData(int row) const override;
    void setRowData(int row, const QVariant& data) override;
    void setCellTextColour(int row, int column, int bgr) override;
    void clearCells() override;
    int textWidth(const QString& text) const override;
    int currentRow() const override;
    int currentColumn() const override;
    void setCurrentCell(int row, int column) override;
    int widthTwips() const override;
    int scrollBarTwips() const override;

private:
    QTableWidget* m_table;
    TableWidgetGridSink m_cells;
};
