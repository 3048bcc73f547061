#include "printing/ui/fuvModPrintGrid.h"

#include "controls/fuvModControls.h"
#include "platform/MessageBox.h"
#include "printing/fuvClsColor.h"
#include "printing/fuvClsPrintSurface.h"
#include "printing/fuvModFonts.h"
#include "printing/ui/fuvClsProgramPrinter.h"

#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTableWidget>
#include <cmath>

namespace fuvModPrintGrid {

namespace {

constexpr double frameThickness = 12;

struct Band {
    int first;
    int last;
};

// Consecutive items from `first` on while fixed + taken + next stays below
// the limit; at least one item, so that an oversized one cannot stall.
QList<Band> bandsOf(const QList<double>& sizes, double fixed, double limit)
{
    QList<Band> bands;
    int index = 0;
    while (index < sizes.size()) {
        Band band{index, index};
        double taken = sizes.at(index);
        while (band.last + 1 < sizes.size() && fixed + taken + sizes.at(band.last + 1) < limit) {
            ++band.last;
            taken += sizes.at(band.last);
        }
        bands.append(band);
        index = band.last + 1;
    }
    return bands;
}

// The grid as a picture in twips: the headings as fixed row and column, in
// the light colour of fixed cells, every cell framed like the grid's lines.
class GridPicture {
public:
    explicit GridPicture(const QTableWidget& grid) : m_grid(grid)
    {
        const double tx = fuvModControls::twipsPerPixelX();
        const double ty = fuvModControls::twipsPerPixelY();
        m_fixedCols = grid.verticalHeader()->isVisible() ? 1 : 0;
        m_fixedRows = grid.horizontalHeader()->isVisible() ? 1 : 0;
        m_fixedWidth = m_fixedCols ? grid.verticalHeader()->width() * tx : 0;
        m_fixedHeight = m_fixedRows ? grid.horizontalHeader()->height() * ty : 0;
        for (const PrintedColumn& printed : printedColumns(grid)) {
            m_cols.append(printed.column);
            m_colWidths.append(printed.width);
        }
        // A grid whose heading rows are rows of its own (headers hidden)
        // names how many: they repeat on every page like header rows.
        int headingRows = grid.property(fixedRowsProperty).toInt();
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

    double fixedWidth() const { return m_fixedWidth; }
    double fixedHeight() const { return m_fixedHeight; }
    const QList<double>& colWidths() const { return m_colWidths; }
    const QList<double>& rowHeights() const { return m_rowHeights; }
    // Draws the cells that meet the part of the grid (in twips of the grid).
    void paint(QPainter& painter, const QRectF& part) const;

private:
    static void cell(QPainter& painter, const QRectF& box, const QString& text, int alignment,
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

    const QTableWidget& m_grid;
    int m_fixedRows = 0;
    int m_fixedCols = 0;
    double m_fixedWidth = 0;
    double m_fixedHeight = 0;
    QList<int> m_cols;
    QList<int> m_headingRows;
    QList<int> m_rows;
    QList<double> m_colWidths;
    QList<double> m_rowHeights;
};

void GridPicture::paint(QPainter& painter, const QRectF& part) const
{
    const auto drawIf = [](QPainter& target, const QRectF& area, const QRectF& box,
                           const QString& text, int alignment, const QFont& cellFont,
                           const QColor& fill) {
        if (box.intersects(area))
            cell(target, box, text, alignment, cellFont, fill);
    };
    // The fixed cells print in the shade the grid's header shows them in.
    const QColor fixedFill = m_grid.horizontalHeader()->palette().color(QPalette::Button);
    const QFont font = m_grid.font();
    double x = m_fixedWidth;
    for (int i = 0; i < m_cols.size(); ++i) {
        const QTableWidgetItem* header = m_grid.horizontalHeaderItem(m_cols.at(i));
        if (m_fixedRows)
            drawIf(painter, part, QRectF(x, 0, m_colWidths.at(i), m_fixedHeight),
                   header ? header->text() : QString::number(m_cols.at(i) + 1), Qt::AlignCenter,
                   font, fixedFill);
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

// Copies one part of the grid's picture to the page at its own size.
void copyPart(QPainter& painter, const GridPicture& picture, const QRectF& source,
              const QPointF& target)
{
    if (source.width() <= 0 || source.height() <= 0)
        return;
    painter.save();
    painter.setClipRect(QRectF(target, source.size()));
    painter.translate(target - source.topLeft());
    picture.paint(painter, source);
    painter.restore();
}

void paintGridPage(fuvClsPrintSurface& printer, const GridPicture& picture, double left, double top,
                   double fixedWidth, double fixedHeight, double sourceX, double sourceY, double x,
                   double y)
{
    QPainter* painter = printer.painter();
    if (!painter)
        return;
    if (fixedWidth > 0 && fixedHeight > 0)
        copyPart(*painter, picture, QRectF(0, 0, fixedWidth, fixedHeight), {left, top});
    if (fixedWidth >= 1)
        copyPart(*painter, picture, QRectF(0, sourceY, fixedWidth, y - fixedHeight),
                 {left, top + fixedHeight});
    if (fixedHeight > 0)
        copyPart(*painter, picture, QRectF(sourceX, 0, x - fixedWidth, fixedHeight),
                 {left + fixedWidth, top});
    copyPart(*painter, picture, QRectF(sourceX, sourceY, x - fixedWidth, y - fixedHeight),
             {left + fixedWidth, top + fixedHeight});
    // The black frame around the printed part.
    printer.FillBox(QRectF(QPointF(left, top), QPointF(x, top + frameThickness)), Qt::black);
    printer.FillBox(QRectF(QPointF(x, top), QPointF(x + frameThickness, top + y)), Qt::black);
    printer.FillBox(
        QRectF(QPointF(x + frameThickness, top + y), QPointF(left, top + y - frameThickness)),
        Qt::black);
    printer.FillBox(QRectF(QPointF(left, top + y), QPointF(left + frameThickness, top)), Qt::black);
}

void printCentred(fuvClsPrintSurface& printer, const QString& text, double y)
{
    printer.setCurrentX((printer.ScaleWidth() - printer.TextWidth(text)) / 2);
    printer.setCurrentY(y);
    printer.Print(text);
}

} // namespace

QList<PrintedColumn> printedColumns(const QTableWidget& grid)
{
    const double tx = fuvModControls::twipsPerPixelX();
    bool hiddenPrinted = false;
    const double hiddenWidth = grid.property(hiddenColumnTwipsProperty).toDouble(&hiddenPrinted);
    QList<PrintedColumn> columns;
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (!grid.isColumnHidden(c))
            columns.append(PrintedColumn{c, grid.columnWidth(c) * tx});
        else if (hiddenPrinted)
            columns.append(PrintedColumn{c, hiddenWidth});
    }
    return columns;
}

QList<GridPage> layoutPages(double fixedWidth, double fixedHeight, const QList<double>& colWidths,
                            const QList<double>& rowHeights, double scaleWidth, double scaleHeight,
                            double titleHeight, double firstPageReserve)
{
    QList<GridPage> pages;
    if (colWidths.isEmpty() || rowHeights.isEmpty())
        return pages;
    const QList<Band> colBands = bandsOf(colWidths, fixedWidth, scaleWidth - 30);
    const double rowLimit = scaleHeight - 4 * titleHeight;
    for (const Band& cols : colBands) {
        int row = 0;
        while (row < rowHeights.size()) {
            // Only the very first page gives room to the block above the grid.
            const double limit = pages.isEmpty() ? rowLimit - firstPageReserve : rowLimit;
            const Band rows = bandsOf(rowHeights.mid(row), fixedHeight, limit).first();
            pages.append(GridPage{cols.first, cols.last, row + rows.first, row + rows.last});
            row += rows.last + 1;
        }
    }
    return pages;
}

void printGrid(QTableWidget* theGrid, const QString& theString, QPagedPaintDevice& device)
{
    printGrid(theGrid, theString, device, FirstPage());
}

void printGrid(QTableWidget* theGrid, const QString& theString, QPagedPaintDevice& device,
               const FirstPage& firstPage)
{
    if (!theGrid)
        return;
    if (theGrid->rowCount() > 0 && theGrid->columnCount() > 0)
        theGrid->setCurrentCell(0, 0);
    theGrid->scrollToTop();
    theGrid->horizontalScrollBar()->setValue(0);
    fuvClsPrintSurface printer(&device);
    if (firstPage.draw)
        firstPage.draw(printer);
    const double titleHeight = std::nearbyint(printer.TextHeight(theString));
    QFont font = printer.font();
    font.setFamily(theGrid->font().family());
    printer.setFont(font);

    const GridPicture grid(*theGrid);
    const QList<GridPage> pages =
        layoutPages(grid.fixedWidth(), grid.fixedHeight(), grid.colWidths(), grid.rowHeights(),
                    printer.ScaleWidth(), printer.ScaleHeight(), titleHeight, firstPage.reserve);
    const auto sum = [](const QList<double>& sizes, int from, int to) {
        double total = 0;
        for (int i = from; i <= to; ++i)
            total += sizes.at(i);
        return total;
    };
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const GridPage& page = pages.at(p);
        const double reserve = p == 0 ? firstPage.reserve : 0;
        printCentred(printer, theString, 30);
        const double x = grid.fixedWidth() + sum(grid.colWidths(), page.firstCol, page.lastCol);
        const double sourceX = grid.fixedWidth() + sum(grid.colWidths(), 0, page.firstCol - 1);
        const double y = grid.fixedHeight() + sum(grid.rowHeights(), page.firstRow, page.lastRow);
        const double sourceY = grid.fixedHeight() + sum(grid.rowHeights(), 0, page.firstRow - 1);
        paintGridPage(printer, grid, 15, 2 * titleHeight + reserve, grid.fixedWidth(),
                      grid.fixedHeight(), sourceX, sourceY, x, y);
        printCentred(printer, QString::number(p + 1), printer.ScaleHeight() - titleHeight - 30);
        if (p + 1 < pages.size())
            printer.NewPage();
    }
    printer.EndDoc();
}

void printGrid(QTableWidget* theGrid, const QString& theString)
{
    printGrid(theGrid, theString, FirstPage());
}

bool printGrid(QTableWidget* theGrid, const QString& theString, const FirstPage& firstPage)
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    if (!program.isUsable() && !program.chooseFor(theString)) {
        // Every failure of grid printing is told under "Error.".
        MessageBox::error(QStringLiteral("Unable to print, no printer installed."));
        return false;
    }
    // Grids print inside the printable area the driver gives (the surface
    // keeps clear of the printer's minimum margins).
    QPrinter& device = program.printer();
    program.beginJob(theString);
    printGrid(theGrid, theString, device, firstPage);
    const bool failed = device.printerState() == QPrinter::Error;
    program.endJob();
    if (failed)
        MessageBox::error(QStringLiteral("The printer reported an error while printing."));
    return !failed;
}

} // namespace fuvModPrintGrid
