#include "platform/ui/HeadingRowGridSink.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

HeadingRowGridSink::HeadingRowGridSink(QTableWidget* table) : m_table(table), m_cells(table)
{
    m_table->horizontalHeader()->show();
}

int HeadingRowGridSink::rowCount() const
{
    return m_cells.rowCount() + 1;
}

void HeadingRowGridSink::setRowCount(int rows)
{
    m_cells.setRowCount(std::max(rows - 1, 0));
}

int HeadingRowGridSink::columnCount() const
{
    return m_cells.columnCount();
}

void HeadingRowGridSink::setColumnCount(int columns)
{
    m_cells.setColumnCount(columns);
}

QString HeadingRowGridSink::text(int row, int column) const
{
    if (row > 0)
        return m_cells.text(row - 1, column);
    const QTableWidgetItem* heading = m_table->horizontalHeaderItem(column);
    return heading ? heading->text() : QString();
}

void HeadingRowGridSink::setText(int row, int column, const QString& text)
{
    if (row > 0) {
        m_cells.setText(row - 1, column, text);
        return;
    }
    if (QTableWidgetItem* heading = m_table->horizontalHeaderItem(column))
        heading->setText(text);
    else
        m_table->setHorizontalHeaderItem(column, new QTableWidgetItem(text));
}

void HeadingRowGridSink::setColumnWidth(int column, int twips)
{
    m_cells.setColumnWidth(column, twips);
}

void HeadingRowGridSink::setColumnAlignment(int column, Alignment alignment)
{
    m_cells.setColumnAlignment(column, alignment);
}

QVariant HeadingRowGridSink::rowData(int row) const
{
    return row > 0 ? m_cells.rowData(row - 1) : QVariant();
}

void HeadingRowGridSink::setRowData(int row, const QVariant& data)
{
    if (row > 0)
        m_cells.setRowData(row - 1, data);
}

void HeadingRowGridSink::setCellTextColour(int row, int column, int bgr)
{
    if (row > 0)
        m_cells.setCellTextColour(row - 1, column, bgr);
}

void HeadingRowGridSink::clearCells()
{
    m_cells.clearCells();
    for (int column = 0; column < m_table->columnCount(); ++column)
        if (QTableWidgetItem* heading = m_table->horizontalHeaderItem(column))
            heading->setText(QString());
}

int HeadingRowGridSink::textWidth(const QString& text) const
{
    return m_cells.textWidth(text);
}

int HeadingRowGridSink::currentRow() const
{
    // No current cell reads as the heading row, which holds no data.
    const int row = m_cells.currentRow();
    return row < 0 ? 0 : row + 1;
}

int HeadingRowGridSink::currentColumn() const
{
    return m_cells.currentColumn();
}

void HeadingRowGridSink::setCurrentCell(int row, int column)
{
    if (row > 0)
        m_cells.setCurrentCell(row - 1, column);
}

int HeadingRowGridSink::widthTwips() const
{
    return m_cells.widthTwips();
}

int HeadingRowGridSink::scrollBarTwips() const
{
    return m_cells.scrollBarTwips();
}
