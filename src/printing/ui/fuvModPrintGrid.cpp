#include "printing/ui/fuvModPrintGrid.h"

#include "controls/fuvModControls.h"
#include "platform/MessageBox.h"
#include "printing/fuvClsColor.h"
#include "printing/fuvClsPrintSurface.h"
#include "printing/ui/fuvClsGridImage.h"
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

// Copies one part of the grid's picture to the page at its own size.
void copyPart(QPainter& painter, const fuvClsGridImage& picture, const QRectF& source,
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

void printCentred(fuvClsPrintSurface& printer, const QString& text, double y)
{
    printer.setCurrentX((printer.ScaleWidth() - printer.TextWidth(text)) / 2);
    printer.setCurrentY(y);
    printer.Print(text);
}

} // namespace

void paintGridPage(fuvClsPrintSurface& printer, const fuvClsGridImage& image, double left,
                   double top, double fW, double fH, double srcX, double srcY, double endX,
                   double endY)
{
    QPainter* painter = printer.painter();
    if (!painter)
        return;
    if (fW > 0 && fH > 0)
        copyPart(*painter, image, QRectF(0, 0, fW, fH), {left, top});
    if (fW >= 1)
        copyPart(*painter, image, QRectF(0, srcY, fW, endY - fH), {left, top + fH});
    if (fH > 0)
        copyPart(*painter, image, QRectF(srcX, 0, endX - fW, fH), {left + fW, top});
    copyPart(*painter, image, QRectF(srcX, srcY, endX - fW, endY - fH), {left + fW, top + fH});
    // The black frame around the printed part.
    printer.FillBox(QRectF(QPointF(left, top), QPointF(endX, top + frameThickness)), Qt::black);
    printer.FillBox(QRectF(QPointF(endX, top), QPointF(endX + frameThickness, top + endY)),
                    Qt::black);
    printer.FillBox(QRectF(QPointF(endX + frameThickness, top + endY),
                           QPointF(left, top + endY - frameThickness)),
                    Qt::black);
    printer.FillBox(QRectF(QPointF(left, top + endY), QPointF(left + frameThickness, top)),
                    Qt::black);
}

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
               const FirstPage& firstPage, const TilePainter& paintTiles, FixedCells fixedCells)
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
    printGrid(theGrid, theString, printer, firstPage.reserve, paintTiles, fixedCells);
}

void printGrid(QTableWidget* theGrid, const QString& theString, fuvClsPrintSurface& printer,
               double firstPageReserve, const TilePainter& paintTiles, FixedCells fixedCells)
{
    if (!theGrid)
        return;
    if (theGrid->rowCount() > 0 && theGrid->columnCount() > 0)
        theGrid->setCurrentCell(0, 0);
    theGrid->scrollToTop();
    theGrid->horizontalScrollBar()->setValue(0);
    const double titleHeight = std::nearbyint(printer.TextHeight(theString));
    QFont font = printer.font();
    font.setFamily(theGrid->font().family());
    printer.setFont(font);

    // The fixed cells print light, in the colour for three-dimensional
    // highlights, unless the printout is the grid as it draws itself.
    const QColor fixedFill =
        fixedCells == FixedCells::Highlighted
            ? fuvModControls::colorOf(0x80000014u)
            : theGrid->horizontalHeader()->palette().color(QPalette::Button);
    const fuvClsGridImage grid(*theGrid, fixedFill);
    const QList<GridPage> pages =
        layoutPages(grid.fixedWidth(), grid.fixedHeight(), grid.colWidths(), grid.rowHeights(),
                    printer.ScaleWidth(), printer.ScaleHeight(), titleHeight, firstPageReserve);
    const auto sum = [](const QList<double>& sizes, int from, int to) {
        double total = 0;
        for (int i = from; i <= to; ++i)
            total += sizes.at(i);
        return total;
    };
    const TilePainter paint = paintTiles ? paintTiles : TilePainter(&paintGridPage);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const GridPage& page = pages.at(p);
        const double reserve = p == 0 ? firstPageReserve : 0;
        printCentred(printer, theString, 30);
        const double x = grid.fixedWidth() + sum(grid.colWidths(), page.firstCol, page.lastCol);
        const double sourceX = grid.fixedWidth() + sum(grid.colWidths(), 0, page.firstCol - 1);
        const double y = grid.fixedHeight() + sum(grid.rowHeights(), page.firstRow, page.lastRow);
        const double sourceY = grid.fixedHeight() + sum(grid.rowHeights(), 0, page.firstRow - 1);
        paint(printer, grid, 15, 2 * titleHeight + reserve, grid.fixedWidth(), grid.fixedHeight(),
              sourceX, sourceY, x, y);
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

bool beginProgramJob(const QString& documentName)
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    if (!program.isUsable() && !program.chooseFor(documentName)) {
        // Every failure of grid printing is told under "Error.".
        MessageBox::error(QStringLiteral("Unable to print, no printer installed."));
        return false;
    }
    program.beginJob(documentName);
    return true;
}

QPagedPaintDevice& programJobDevice()
{
    // Grids print inside the printable area the driver gives (the surface
    // keeps clear of the printer's minimum margins).
    return fuvClsProgramPrinter::instance().printer();
}

bool endProgramJob()
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    const bool failed = program.printer().printerState() == QPrinter::Error;
    program.endJob();
    if (failed)
        MessageBox::error(QStringLiteral("The printer reported an error while printing."));
    return !failed;
}

bool printGrid(QTableWidget* theGrid, const QString& theString, const FirstPage& firstPage,
               const TilePainter& paintTiles, FixedCells fixedCells)
{
    if (!beginProgramJob(theString))
        return false;
    printGrid(theGrid, theString, programJobDevice(), firstPage, paintTiles, fixedCells);
    return endProgramJob();
}

} // namespace fuvModPrintGrid
