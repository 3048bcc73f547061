#include "platform/ui/TableWidgetGridSink.h"

#include <QFontMetrics>
#include <QStyle>
#include <QTableWidget>

namespace {

constexpr int TwipsPerInch = 1440;

Qt::Alignment toQt(GridSink::Alignment alignment)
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

QTableWidgetItem* itemAt(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem; // the table takes ownership
        table->setItem(row, column, item);
    }
    return item;
}

} // namespace

int TableWidgetGridSink::rowCount() const
{
    return m_table->rowCount();
}

void TableWidgetGridSink::setRowCount(int rows)
{
    m_table->setRowCount(rows);
}

int TableWidgetGridSink::columnCount() const
{
    return m_table->columnCount();
}

void TableWidgetGridSink::setColumnCount(int columns)
{
    m_table->setColumnCount(columns);
}

QString TableWidgetGridSink::text(int row, int column) const
{
    const QTableWidgetItem* item = m_table->item(row, column);
    return item ? item->text() : QString();
}

void TableWidgetGridSink::setText(int row, int column, const QString& text)
{
    itemAt(m_table, row, column)->setText(text);
}

void TableWidgetGridSink::setColumnWidth(int column, int twips)
{
    const int pixels = twips * m_table->logicalDpiX() / TwipsPerInch;
    m_table->setColumnWidth(column, pixels);
}

void TableWidgetGridSink::setColumnAlignment(int column, Alignment alignment)
{
    for (int row = 0; row < m_table->rowCount(); ++row)
        itemAt(m_table, row, column)->setTextAlignment(toQt(alignment));
}

void TableWidgetGridSink::setCellAlignment(int row, int column, Alignment alignment)
{
    itemAt(m_table, row, column)->setTextAlignment(toQt(alignment));
}

int TableWidgetGridSink::textWidth(const QString& text) const
{
    const int pixels = QFontMetrics(m_table->font()).horizontalAdvance(text);
    return pixels * TwipsPerInch / m_table->logicalDpiX();
}

QVariant TableWidgetGridSink::rowData(int row) const
{
    const QTableWidgetItem* item = m_table->item(row, 0);
    return item ? item->data(Qt::UserRole) : QVariant();
}

void TableWidgetGridSink::setRowData(int row, const QVariant& data)
{
    if (m_table->columnCount() == 0)
        m_table->setColumnCount(1);
    itemAt(m_table, row, 0)->setData(Qt::UserRole, data);
}

void TableWidgetGridSink::setCellTextColour(int row, int column, int bgr)
{
    const QColor colour(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
    itemAt(m_table, row, column)->setForeground(colour);
}

void TableWidgetGridSink::setCellBold(int row, int column, bool bold)
{
    QTableWidgetItem* item = itemAt(m_table, row, column);
    QFont font = item->font();
    font.setBold(bold);
    item->setFont(font);
}

void TableWidgetGridSink::setRowHeight(int row, int twips)
{
    m_table->setRowHeight(row, twips * m_table->logicalDpiY() / TwipsPerInch);
}

void TableWidgetGridSink::setWordWrap(bool wrap)
{
    m_table->setWordWrap(wrap);
}

void TableWidgetGridSink::setGridLines(GridLines lines)
{
    m_table->setProperty("GridLines", int(lines));
    m_table->setShowGrid(lines != GridLines::None);
    m_table->setGridStyle(Qt::SolidLine);
    const QString colour = lines == GridLines::Inset    ? QStringLiteral("palette(dark)")
                           : lines == GridLines::Raised ? QStringLiteral("palette(light)")
                                                        : QStringLiteral("palette(mid)");
    m_table->setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }").arg(colour));
}

void TableWidgetGridSink::clearCells()
{
    // Texts and cell formatting go; the rows and columns stay.
    m_table->clearContents();
}

int TableWidgetGridSink::currentRow() const
{
    return m_table->currentRow();
}

int TableWidgetGridSink::currentColumn() const
{
    return m_table->currentColumn();
}

void TableWidgetGridSink::setCurrentCell(int row, int column)
{
    m_table->setCurrentCell(row, column);
}

int TableWidgetGridSink::widthTwips() const
{
    return m_table->width() * TwipsPerInch / m_table->logicalDpiX();
}

int TableWidgetGridSink::scrollBarTwips() const
{
    return m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table) *
           TwipsPerInch / m_table->logicalDpiX();
}
