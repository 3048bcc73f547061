#pragma once

#include <QList>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QTableWidget;
class fuvClsGridImage;
class fuvClsPrintSurface;

// Prints a report grid as it looks on screen, straight to the printer: under a
// centred title, with the page number at the foot of every page, the body
// columns cut into bands as wide as the paper allows and the body rows into
// pages as tall as it allows, the headings repeated on every page.
namespace fuvModPrintGrid {

// A grid that keeps its heading rows as rows of its own, with its header
// hidden, sets this property to their number; the printout repeats them at
// the top of every page.
inline constexpr char fixedRowsProperty[] = "fixedRows";

// A grid that keeps columns out of sight on the screen that still belong on
// paper sets this property to the width (twips) they print at; without it
// the printout leaves its hidden columns out.
inline constexpr char hiddenColumnTwipsProperty[] = "hiddenColumnTwips";

// A column as printed: its grid index and its width in twips.
struct PrintedColumn {
    int column;
    double width;
};
// The grid's columns as they print, in the grid's order.
QList<PrintedColumn> printedColumns(const QTableWidget& grid);

// Prints on the program's printer (or the PDF file chosen for it).
void printGrid(QTableWidget* theGrid, const QString& theString);
// Prints on the given device (a QPdfWriter, a QPrinter).
void printGrid(QTableWidget* theGrid, const QString& theString, QPagedPaintDevice& device);

// What a printout puts above the grid on its first page: the height it keeps
// free there (twips) and what it draws in it. It is printed even when the
// grid has no rows to print.
struct FirstPage {
    double reserve = 0;
    std::function<void(fuvClsPrintSurface&)> draw;
};
// Paints one page's share of the grid image at (left, top) and frames it
// with black bars 12 twips thick: the fixed corner, the fixed columns from
// srcY, the fixed rows from srcX and the body from (srcX, srcY); endX and
// endY are the fixed width and height plus the page's columns and rows.
void paintGridPage(fuvClsPrintSurface& printer, const fuvClsGridImage& image, double left,
                   double top, double fW, double fH, double srcX, double srcY, double endX,
                   double endY);
// What paints each page's share of the grid; paintGridPage when empty.
using TilePainter = std::function<void(fuvClsPrintSurface& printer, const fuvClsGridImage& image,
                                       double left, double top, double fW, double fH, double srcX,
                                       double srcY, double endX, double endY)>;

// The colour the fixed cells print in: the system's three-dimensional
// highlight, so that they print light, or the shade the grid's header shows
// on screen (a printout of the grid as it draws itself).
enum class FixedCells { Highlighted, AsShown };

// Prints with a block of the caller's on the first page; true when the
// printer took the job. A failure is told to the user.
bool printGrid(QTableWidget* theGrid, const QString& theString, const FirstPage& firstPage,
               const TilePainter& paintTiles = {}, FixedCells fixedCells = FixedCells::Highlighted);
void printGrid(QTableWidget* theGrid, const QString& theString, QPagedPaintDevice& device,
               const FirstPage& firstPage, const TilePainter& paintTiles = {},
               FixedCells fixedCells = FixedCells::Highlighted);

// Prints the grid's pages on a job already begun on the surface, below what
// the caller printed on the first page (which keeps firstPageReserve twips
// for it), and ends the job.
void printGrid(QTableWidget* theGrid, const QString& theString, fuvClsPrintSurface& printer,
               double firstPageReserve, const TilePainter& paintTiles = {},
               FixedCells fixedCells = FixedCells::Highlighted);

// A job on the program's printer, for a printout that prints something of
// its own before the grid: beginProgramJob is false, told to the user, when
// no printer can take it; programJobDevice is what the job prints on;
// endProgramJob is true when the printer took the job, a failure told.
bool beginProgramJob(const QString& documentName);
QPagedPaintDevice& programJobDevice();
bool endProgramJob();

// One printed page: body columns and rows, both inclusive, by grid index.
struct GridPage {
    int firstCol;
    int lastCol;
    int firstRow;
    int lastRow;
};
// The pages, down the grid first and then across. A column or row too large
// for any page gets a page of its own (clipped) instead of stopping the run.
QList<GridPage> layoutPages(double fixedWidth, double fixedHeight, const QList<double>& colWidths,
                            const QList<double>& rowHeights, double scaleWidth, double scaleHeight,
                            double titleHeight, double firstPageReserve = 0);

} // namespace fuvModPrintGrid
