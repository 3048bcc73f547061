#include "printing/ui/fuvClsGridImage.h"

#include "controls/fuvModControls.h"
#include "printing/fuvModFonts.h"
#include "printing/ui/fuvModPrintGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>

namespace {

void drawCell(QPainter& painter, const QRectF& box, const QString& text, int alignment,
              const QFont& font, const QColor& fill)
{
    painter.fillRect(box, fill);
    painter.setPen(QColor(Qt::gray));
    painter.drawRect(box);
    painter.setPen(Qt::black);
    painter.setFont(fuvModFonts::twipsFont(font));
    // A text wider than its cell is cut with an ellipsis, as the grid
    // shows it, so that the paper (and a program reading the file) holds
    // what is seen, not a text drawn on under its neighbour.
    const QRectF inside = box.adjusted(45, 0, -45, 0);
    const QString shown =
        inside.width() > 0
            ? painter.fontMetrics().elidedText(text, Qt::ElideRight, int(inside.width()))
            : QString();
    if (!shown.isEmpty())
        painter.drawText(inside, alignment | Qt::TextSingleLine, shown);
}

} // namespace

fuvClsGridImage::fuvClsGridImage(const QTableWidget& grid, const QColor& fixedFill)
    : m_grid(grid), m_fixedFill(fixedFill)
{
    const double tx = fuvModControls::twipsPerPixelX();
    const double ty = fuvModControls::twipsPerPixelY();
    m_fixedCols = grid.verticalHeader()->isVisible() ? 1 : 0;
    m_fixedRows = grid.horizontalHeader()->isVisible() ? 1 : 0;
    m_fixedWidth = m_fixedCols ? grid.verticalHeader()->width() * tx : 0;
    m_fixedHeight = m_fixedRows ? grid.horizontalHeader()->height() * ty : 0;
    for (const fuvModPrintGrid::PrintedColumn& printed : fuvModPrintGrid::printedColumns(grid)) {
        m_cols.append(printed.column);
        m_colWidths.append(printed.width);
    }
    // A grid whose heading rows are rows of its own (headers hidden)
    // names how many: they repeat on every page like header rows.
    int headingRows = grid.property(fuvModPrintGrid::fixedRowsProperty).toInt();
    for (int r = 0; r < grid.rowCount(); ++r) {
        if (grid.isRowHidden(r))
            continue;
        if (headingRows > 0) {
            --headingRows;
            m_headingRows.append(r);
            m_fixedHeight += grid.rowHeight(r) * ty;
            continue;
        }
        m_rows.append(r);
        m_rowHeights.append(grid.rowHeight(r) * ty);
    }
}

void fuvClsGridImage::paint(QPainter& painter, const QRectF& part) const
{
    const auto drawIf = [](QPainter& target, const QRectF& area, const QRectF& box,
                           const QString& text, int alignment, const QFont& cellFont,
                           const QColor& fill) {
        if (box.intersects(area))
            drawCell(target, box, text, alignment, cellFont, fill);
    };
    const QColor& fixedFill = m_fixedFill;
    const QFont font = m_grid.font();
    double x = m_fixedWidth;
    for (int i = 0; i < m_cols.size(); ++i) {
        const QTableWidgetItem* header = m_grid.horizontalHeaderItem(m_cols.at(i));
        // A heading drawn as the grid shows it: centred unless it has an
        // alignment of its own.
        const int alignment =
            header && header->textAlignment() ? header->textAlignment() : int(Qt::AlignCenter);
        if (m_fixedRows)
            drawIf(painter, part, QRectF(x, 0, m_colWidths.at(i), m_fixedHeight),
                   header ? header->text() : QString::number(m_cols.at(i) + 1), alignment, font,
                   fixedFill);
        x += m_colWidths.at(i);
    }
    // The heading rows of the grid's own, below the header row.
    double headingY =
        m_fixedRows ? m_grid.horizontalHeader()->height() * fuvModControls::twipsPerPixelY() : 0;
    for (const int row : m_headingRows) {
        const double height = m_grid.rowHeight(row) * fuvModControls::twipsPerPixelY();
        x = m_fixedWidth;
        for (int i = 0; i < m_cols.size(); ++i) {
            const QTableWidgetItem* item = m_grid.item(row, m_cols.at(i));
            const int alignment = item ? item->textAlignment() : 0;
            drawIf(painter, part, QRectF(x, headingY, m_colWidths.at(i), height),
                   item ? item->text() : QString(),
                   alignment ? alignment : int(Qt::AlignLeft | Qt::AlignVCenter),
                   item ? item->font() : font, fixedFill);
            x += m_colWidths.at(i);
        }
        headingY += height;
    }
    double y = m_fixedHeight;
    for (int j = 0; j < m_rows.size(); ++j) {
        const int row = m_rows.at(j);
        if (m_fixedCols) {
            const QTableWidgetItem* header = m_grid.verticalHeaderItem(row);
            drawIf(painter, part, QRectF(0, y, m_fixedWidth, m_rowHeights.at(j)),
                   header ? header->text() : QString::number(row + 1), Qt::AlignCenter, font,
                   fixedFill);
        }
        x = m_fixedWidth;
        for (int i = 0; i < m_cols.size(); ++i) {
            const QTableWidgetItem* item = m_grid.item(row, m_cols.at(i));
            const int alignment =
                item ? item->textAlignment() : int(Qt::AlignLeft | Qt::AlignVCenter);
            const QBrush background = item ? item->background() : QBrush();
            drawIf(painter, part, QRectF(x, y, m_colWidths.at(i), m_rowHeights.at(j)),
                   item ? item->text() : QString(),
                   alignment ? alignment : int(Qt::AlignLeft | Qt::AlignVCenter),
                   item ? item->font() : font,
                   background.style() == Qt::NoBrush ? QColor(Qt::white) : background.color());
            x += m_colWidths.at(i);
        }
        y += m_rowHeights.at(j);
    }
    if (m_fixedRows && m_fixedCols)
        drawIf(painter, part, QRectF(0, 0, m_fixedWidth, m_fixedHeight), QString(), 0, font,
               fixedFill);
}
