#include "printing/fuvClsPrintSurface.h"
#include "printing/ui/fuvModPrintGrid.h"
#include "reports/ui/QXVfrmLateExplanationResults.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <utility>

// The account summary's printout: the customer and vehicle block on the
// first page, then the statement as the grid shows it, page by page.

namespace QXVfrmLateExplanationResultsPrinting {

// The first page keeps this much room for the customer and vehicle block.
constexpr double kHeaderBlock = 4320;

} // namespace QXVfrmLateExplanationResultsPrinting

bool QXVfrmLateExplanationResults::Print()
{
    const QString title = QString::number(StockNumber);
    if (!fuvModPrintGrid::beginProgramJob(title))
        return false;
    {
        fuvClsPrintSurface printer(&fuvModPrintGrid::programJobDevice());
        printHeaderBlock(printer);
        printStatementGrid(printer, MSFlexGrid1(), title);
    }
    return fuvModPrintGrid::endProgramJob();
}

void QXVfrmLateExplanationResults::printHeaderBlock(fuvClsPrintSurface& printer) const
{
    const QStringList leftBoxes{QStringLiteral("txtName"), QStringLiteral("txtStreetAddress"),
                                QStringLiteral("txtCityStateZip"), QStringLiteral("txtHomePhone"),
                                QStringLiteral("txtWorkPhone")};
    const QStringList rightBoxes{QStringLiteral("txtStockNumber"), QStringLiteral("txtVehicleDesc"),
                                 QStringLiteral("txtVIN"), QStringLiteral("txtPaymentSchedule"),
                                 QStringLiteral("txtPmtAmt")};
    for (const auto& [x, names] : {std::pair{200.0, leftBoxes}, std::pair{3500.0, rightBoxes}}) {
        printer.setCurrentY(2000);
        for (const QString& name : names) {
            printer.setCurrentX(x);
            printer.Print(box(name)->text());
            printer.setCurrentY(printer.CurrentY() + 240);
        }
    }
}

void QXVfrmLateExplanationResults::printStatementGrid(fuvClsPrintSurface& printer,
                                                      QTableWidget* grid, const QString& title)
{
    using QXVfrmLateExplanationResultsPrinting::kHeaderBlock;
    // The statement as the printout takes it: the heading row as the fixed
    // row repeated on every page, the columns as wide as on screen.
    QTableWidget statement(std::max(0, grid->rowCount() - 1), grid->columnCount());
    statement.setFont(grid->font());
    QStringList headings;
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QTableWidgetItem* heading = grid->item(0, column);
        headings.append(heading ? heading->text() : QString());
        statement.setColumnWidth(column, grid->columnWidth(column));
    }
    statement.setHorizontalHeaderLabels(headings);
    // The headings keep the alignment their cells have on screen.
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QTableWidgetItem* heading = grid->item(0, column);
        statement.horizontalHeaderItem(column)->setTextAlignment(
            Qt::Alignment(heading && heading->textAlignment()
                              ? heading->textAlignment()
                              : int(Qt::AlignLeft | Qt::AlignVCenter)));
    }
    statement.verticalHeader()->hide();
    // Shown off the screen, so that its heading row counts as shown.
    statement.setAttribute(Qt::WA_DontShowOnScreen);
    statement.show();
    statement.horizontalHeader()->setFixedHeight(grid->rowHeight(0));
    // The heading row prints in the shade it shows on screen.
    if (const QTableWidgetItem* heading = grid->item(0, 0);
        heading && heading->background().style() != Qt::NoBrush) {
        QPalette shade = statement.horizontalHeader()->palette();
        shade.setColor(QPalette::Button, heading->background().color());
        statement.horizontalHeader()->setPalette(shade);
    }
    for (int row = 1; row < grid->rowCount(); ++row) {
        statement.setRowHeight(row - 1, grid->rowHeight(row));
        for (int column = 0; column < grid->columnCount(); ++column)
            if (const QTableWidgetItem* cell = grid->item(row, column))
                statement.setItem(row - 1, column, cell->clone());
    }
    // The grid on screen goes back to its first cell, rows and columns.
    grid->setCurrentCell(0, 0);
    grid->scrollToTop();
    grid->horizontalScrollBar()->setValue(0);
    fuvModPrintGrid::printGrid(
        &statement, title, printer, kHeaderBlock,
        [this](fuvClsPrintSurface& surface, const fuvClsGridImage& image, double left, double top,
               double fW, double fH, double srcX, double srcY, double endX, double endY) {
            paintGridTiles(surface, image, left, top, fW, fH, srcX, srcY, endX, endY);
        },
        fuvModPrintGrid::FixedCells::AsShown);
}

void QXVfrmLateExplanationResults::paintGridTiles(fuvClsPrintSurface& printer,
                                                  const fuvClsGridImage& image, double left,
                                                  double top, double fW, double fH, double srcX,
                                                  double srcY, double endX, double endY) const
{
    fuvModPrintGrid::paintGridPage(printer, image, left, top, fW, fH, srcX, srcY, endX, endY);
}
