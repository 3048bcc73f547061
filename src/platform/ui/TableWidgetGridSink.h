#pragma once

#include "platform/GridSink.h"

class QTableWidget;

// Lets record lists fill a QTableWidget through the GridSink port.
class TableWidgetGridSink final : public GridSink {
public:
    explicit TableWidgetGridSink(QTableWidget* table) : m_table(table) {}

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
    void setCellAlignment(int row, int column, Alignment alignment) override;
    void setCellBold(int row, int column, bool bold) override;
    int textWidth(const QString& text) const override;
    void setRowHeight(int row, int twips) override;
    void setWordWrap(bool wrap) override;
    // Kept in the table's "GridLines" property; inset and raised lines are
    // drawn in the palette's shadow and light colours.
    void setGridLines(GridLines lines) override;
    void clearCells() override;
    int currentRow() const override;
    int currentColumn() const override;
    void setCurrentCell(int row, int column) override;
    int widthTwips() const override;
    int scrollBarTwips() const override;

private:
    QTableWidget* m_table;
};
