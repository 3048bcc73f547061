#pragma once

#include "platform/GridSink.h"

#include <QFontMetrics>
#include <QHash>

class QTableWidget;

// Lets the record lists fill the results grid: their heading row (row 0)
// becomes the grid's header, its one fixed row, and their row n the grid's
// row n - 1. Made for long lists: the font is measured with one metrics
// object, a text measured once is not measured again (a long list repeats
// its statuses, vehicles and names), and left-aligned columns touch no cell.
class ResultsGridSink final : public GridSink {
public:
    explicit ResultsGridSink(QTableWidget* table);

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
    int textWidth(const QString& text) const override;

private:
    class QTableWidgetItem* itemAt(int row, int column) const;
    class QTableWidgetItem* newItem(int column, const QString& text) const;

    QTableWidget* m_table;
    QFontMetrics m_metrics;
    int m_dpi;
    QHash<int, Alignment> m_alignments;
    // The width of every text measured so far, in twips.
    mutable QHash<QString, int> m_widths;
};
