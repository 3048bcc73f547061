#include "printing/ui/fuvModPrintGrid.h"

#include "PdfText.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "support/ScriptedMessageBox.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using fuvModPrintGrid::GridPage;
using fuvModPrintGrid::layoutPages;

TEST(fuvModPrintGrid, PagesRunDownThenAcrossAndBreakBeforeTheLimit)
{
    // Limits: width 1000 - 30, height 1000 - 4 * 10.
    const QList<double> cols{400, 400, 170, 300};
    const QList<double> rows(10, 100);
    const auto pages = layoutPages(100, 100, cols, rows, 1000, 1000, 10);
    // Columns: 400+400 (900 < 970), then 170 would end at 1070; 170+300 fits.
    // Rows: 100 + 8 x 100 = 900 < 960; the ninth would end at exactly 1000.
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(pages.at(0).firstCol, 0);
    EXPECT_EQ(pages.at(0).lastCol, 1);
    EXPECT_EQ(pages.at(0).lastRow, 7);
    EXPECT_EQ(pages.at(1).firstRow, 8);
    EXPECT_EQ(pages.at(1).lastRow, 9);
    EXPECT_EQ(pages.at(2).firstCol, 2);
    EXPECT_EQ(pages.at(2).lastCol, 3);
}

TEST(fuvModPrintGrid, OversizedCellsGetTheirOwnPageAndEmptyGridsNone)
{
    const auto pages = layoutPages(0, 0, {5000, 100}, {100, 9000, 100}, 1000, 1000, 10);
    ASSERT_EQ(pages.size(), 6); // (wide column, rest) x (row, tall row, row)
    EXPECT_EQ(pages.at(0).firstCol, 0);
    EXPECT_EQ(pages.at(0).lastCol, 0);
    EXPECT_EQ(pages.at(1).firstRow, 1);
    EXPECT_EQ(pages.at(1).lastRow, 1);
    EXPECT_TRUE(layoutPages(0, 0, {}, {100}, 1000, 1000, 10).isEmpty());
    EXPECT_TRUE(layoutPages(0, 0, {100}, {}, 1000, 1000, 10).isEmpty());
}

TEST(fuvModPrintGrid, PrintsTitlesPageNumbersAndRepeatedHeadings)
{
    QTableWidget grid(100, 3);
    grid.setHorizontalHeaderLabels(
        {QStringLiteral("Stock"), QStringLiteral("Buyer"), QStringLiteral("Amount")});
    for (int r = 0; r < 100; ++r) {
        grid.setItem(r, 0, new QTableWidgetItem(QStringLiteral("S%1").arg(r + 1)));
        grid.setItem(r, 1, new QTableWidgetItem(QStringLiteral("Buyer %1").arg(r + 1)));
        grid.setItem(r, 2, new QTableWidgetItem(QStringLiteral("%1.00").arg(r * 10)));
    }
    grid.resize(600, 400);
    grid.show();
    grid.setCurrentCell(60, 2);
    const QString path = PdfText::outputFolder() + QStringLiteral("/grid.pdf");
    QFile::remove(path);
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
        fuvModPrintGrid::printGrid(&grid, QStringLiteral("Late Report March"), writer);
    }
    ASSERT_TRUE(QFile::exists(path));
    // Printing scrolls the grid back to its start and puts its current cell there.
    EXPECT_EQ(grid.currentRow(), 0);
    EXPECT_EQ(grid.currentColumn(), 0);
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const int pages = PdfText::pageCount(path);
    EXPECT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfText::text(path, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Late Report March"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Stock"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("\n%1").arg(page)) ||
                    text.contains(QStringLiteral(" %1\n").arg(page)))
            << page;
    }
    const QString all = PdfText::text(path);
    EXPECT_TRUE(all.contains(QStringLiteral("Buyer 1 ")) ||
                all.contains(QStringLiteral("Buyer 1\n")));
    EXPECT_TRUE(all.contains(QStringLiteral("Buyer 100")));
}

// The heading row of a report grid prints light, in the colour for
// three-dimensional highlights; a printout of the grid as it draws itself
// keeps the shade its header shows on screen.
TEST(fuvModPrintGrid, TheHeadingRowPrintsLightOrInTheShadeTheGridShows)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    const QPalette programPalette = QApplication::palette();
    QPalette highlights = programPalette;
    highlights.setColor(QPalette::Light, QColor(0, 0, 255));
    QApplication::setPalette(highlights);
    const auto paletteBack = qScopeGuard([&] { QApplication::setPalette(programPalette); });
    QTableWidget grid(3, 2);
    grid.setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("Amount")});
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            grid.setItem(r, c, new QTableWidgetItem(QStringLiteral("x")));
    QPalette shade = grid.horizontalHeader()->palette();
    shade.setColor(QPalette::Button, QColor(255, 0, 0));
    shade.setColor(QPalette::Light, QColor(0, 255, 0));
    grid.horizontalHeader()->setPalette(shade);
    grid.resize(400, 200);
    grid.show();
    const struct {
        const char* what;
        fuvModPrintGrid::FixedCells fixedCells;
        bool blue, red;
    } cases[] = {
        {"light", fuvModPrintGrid::FixedCells::Highlighted, true, false},
        {"as shown", fuvModPrintGrid::FixedCells::AsShown, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = PdfText::outputFolder() + QStringLiteral("/grid-heading.pdf");
        QFile::remove(path);
        {
            QPdfWriter writer(path);
            writer.setPageSize(QPageSize(QPageSize::Letter));
            fuvModPrintGrid::printGrid(&grid, QStringLiteral("Shades"), writer,
                                       fuvModPrintGrid::FirstPage(), {}, c.fixedCells);
        }
        QTemporaryDir pictures;
        const QString stem = pictures.filePath(QStringLiteral("page"));
        PdfText::run(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                      QStringLiteral("-singlefile"), path, stem});
        const QImage page(stem + QStringLiteral(".png"));
        ASSERT_FALSE(page.isNull());
        int red = 0;
        int blue = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor pixel = page.pixelColor(x, y);
                if (pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80)
                    ++red;
                if (pixel.blue() > 200 && pixel.red() < 80 && pixel.green() < 80)
                    ++blue;
            }
        EXPECT_EQ(blue > 20, c.blue) << blue;
        EXPECT_EQ(red > 20, c.red) << red;
        if (!c.blue) {
            EXPECT_EQ(blue, 0);
        }
        if (!c.red) {
            EXPECT_EQ(red, 0);
        }
    }
}

// A grid that cannot be printed stops the printout with the failure told
// under "Error.", the title every failure of grid printing has.
TEST(fuvModPrintGrid, WithoutAPrinterTheFailureIsToldUnderError)
{
    ScriptedMessageBox boxes;
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString()); // neither a printer nor a file
    fuvModPrinting::setPrintDialogHook([](QPrintDialog&) { return false; });
    QTableWidget grid(2, 2);
    const bool printed = fuvModPrintGrid::printGrid(&grid, QStringLiteral("Cash Sales"),
                                                    fuvModPrintGrid::FirstPage());
    fuvModPrinting::setPrintDialogHook({});
    EXPECT_FALSE(printed);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Error."));
    EXPECT_EQ(boxes.shown().at(0).text, QStringLiteral("Unable to print, no printer installed."));
    EXPECT_EQ(boxes.shown().at(0).buttons, MessageBox::Buttons::Ok);
}

// A hidden column is left off the paper, unless the grid names the width
// its hidden columns print at.
TEST(fuvModPrintGrid, HiddenColumnsPrintOnlyWhenTheGridGivesTheirWidth)
{
    QTableWidget grid(1, 3);
    grid.setColumnHidden(1, true);
    const auto columns = [&grid] {
        QList<int> indexes;
        for (const fuvModPrintGrid::PrintedColumn& printed : fuvModPrintGrid::printedColumns(grid))
            indexes.append(printed.column);
        return indexes;
    };
    EXPECT_EQ(columns(), (QList<int>{0, 2}));
    grid.setProperty(fuvModPrintGrid::hiddenColumnTwipsProperty, 2);
    EXPECT_EQ(columns(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(fuvModPrintGrid::printedColumns(grid).at(1).width, 2);
}
