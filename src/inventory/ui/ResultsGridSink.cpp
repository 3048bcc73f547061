#include "inventory/ui/ResultsGridSink.h"

#include <QTableWidget>

namespace ResultsGridSinkParts {

constexpr int twipsPerInch = 1440;

Qt::Alignment qtAlignment(GridSink::Alignment alignment)
{
    switch (alignment) {
    case GridSink::Alignment::Center:
        return Qt::AlignCenter;
    case GridSink::Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case GridSink::Alignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace ResultsGridSinkParts

ResultsGridSink::ResultsGridSink(QTableWidget* table)
    : m_table(table), m_metrics(table->font()), m_dpi(table->logicalDpiX())
{}

QTableWidgetItem* ResultsGridSink::newItem(int column, const QString& text) const
{
    auto* item = new QTableWidgetItem(text); // the table takes ownership
    const Alignment alignment = m_alignments.value(column, Alignment::Left);
    if (alignment != Alignment::Left)
        item->setTextAlignment(ResultsGridSinkParts::qtAlignment(alignment));
    return item;
}

QTableWidgetItem* ResultsGridSink::itemAt(int row, int column) const
{
    QTableWidgetItem* item = m_table->item(row - 1, column);
    if (!item) {
        item = newItem(column, QString());
        m_table->setItem(row - 1, column, item);
    }
    return item;
}

int ResultsGridSink::rowCount() const
{
    return m_table->rowCount() + 1;
}

void ResultsGridSink::setRowCount(int rows)
{
    m_table->setRowCount(std::max(0, rows - 1));
}

int ResultsGridSink::columnCount() const
{
    return m_table->columnCount();
}

void ResultsGridSink::setColumnCount(int columns)
{
    m_table->setColumnCount(columns);
    m_alignments.clear();
}

QString ResultsGridSink::text(int row, int column) const
{
    const QTableWidgetItem* item =
        row == 0 ? m_table->horizontalHeaderItem(column) : m_table->item(row - 1, column);
    return item ? item->text() : QString();
}

void ResultsGridSink::setText(int row, int column, const QString& text)
{
    if (row == 0)
        m_table->setHorizontalHeaderItem(column, new QTableWidgetItem(text));
    else if (QTableWidgetItem* item = m_table->item(row - 1, column))
        item->setText(text);
    else
        // A new cell is made with its text: the table takes it in once.
        m_table->setItem(row - 1, column, newItem(column, text));
}

void ResultsGridSink::setColumnWidth(int column, int twips)
{
    m_table->setColumnWidth(column, twips * m_dpi / ResultsGridSinkParts::twipsPerInch);
}

void ResultsGridSink::setColumnAlignment(int column, Alignment alignment)
{
    m_alignments.insert(column, alignment);
    if (alignment == Alignment::Left)
        return;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (QTableWidgetItem* item = m_table->item(row, column))
            item->setTextAlignment(ResultsGridSinkParts::qtAlignment(alignment));
    }
}

QVariant ResultsGridSink::rowData(int row) const
{
    const QTableWidgetItem* item = row == 0 ? nullptr : m_table->item(row - 1, 0);
    return item ? item->data(Qt::UserRole) : QVariant();
}

void ResultsGridSink::setRowData(int row, const QVariant& data)
{
    if (row == 0)
        return;
    if (m_table->columnCount() == 0)
        m_table->setColumnCount(1);
    itemAt(row, 0)->setData(Qt::UserRole, data);
}

void ResultsGridSink::setCellTextColour(int row, int column, int bgr)
{
    if (row > 0)
        itemAt(row, column)
            ->setForeground(QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff));
}

void ResultsGridSink::setCellAlignment(int row, int column, Alignment alignment)
{
    if (row > 0)
        itemAt(row, column)->setTextAlignment(ResultsGridSinkParts::qtAlignment(alignment));
}

int ResultsGridSink::textWidth(const QString& text) const
{
    const auto known = m_widths.constFind(text);
    if (known != m_widths.constEnd())
        return *known;
    const int twips =
        m_metrics.horizontalAdvance(text) * ResultsGridSinkParts::twipsPerInch / m_dpi;
    m_widths.insert(text, twips);
    return twips;
}
