#include "printing/fuvClsTablePainter.h"

#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsImageMedia.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"
#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

namespace {

class TablePainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        painter.Canvas()->Margins()->Adjust(360, 360, 360, 360);
        rowHeight = painter.TextHeight(QStringLiteral(" x "), table.Font());
    }

    // Leaves exactly `height` for the table below the canvas interior's top.
    void setAvailableHeight(double height)
    {
        const double interior = painter.Canvas()->interiorRect().height();
        table.Margins()->setTop(interior - height);
    }

    void fill(int rows, int cols, int fixedRows, int fixedCols)
    {
        table.setRows(rows);
        table.setCols(cols);
        table.setFixedRows(fixedRows);
        table.setFixedCols(fixedCols);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                table.setTextMatrix(r, c, QStringLiteral("x"));
        }
    }

    fuvCtlPainter painter;
    fuvClsTablePainter table;
    double rowHeight = 0;
};

} // namespace

TEST_F(TablePainterTest, RowBandsRepeatTheFixedRowsAndBreakExactlyAtTheEnd)
{
    fill(5, 1, 1, 0); // a heading and four body rows
    setAvailableHeight(5 * rowHeight);
    table.Paginate(painter);
    ASSERT_EQ(table.PageCount(), 2);
    EXPECT_EQ(table.pages().at(0).firstRow, 1);
    EXPECT_EQ(table.pages().at(0).lastRow, 3); // the fourth would end exactly at the bottom
    EXPECT_EQ(table.pages().at(1).firstRow, 4);
    EXPECT_EQ(table.pages().at(1).lastRow, 4);
}

TEST_F(TablePainterTest, PagesRunDownFirstThenAcross)
{
    fill(7, 3, 1, 1);
    for (int r = 0; r < 7; ++r)
        table.setTextMatrix(r, 2, QString(80, QLatin1Char('w'))); // a wide column
    setAvailableHeight(4 * rowHeight + 1);
    table.Paginate(painter);
    table.Margins()->setRight(painter.Canvas()->interiorRect().width() - table.ColWidth(0) -
                              table.ColWidth(1) - table.ColWidth(2) / 2);
    table.Paginate(painter);
    ASSERT_EQ(table.PageCount(), 4); // two row bands by two column bands
    const auto& pages = table.pages();
    EXPECT_EQ(pages.at(0).firstCol, 1);
    EXPECT_EQ(pages.at(1).firstCol, 1);
    EXPECT_EQ(pages.at(1).firstRow, 4);
    EXPECT_EQ(pages.at(2).firstCol, 2);
    EXPECT_EQ(pages.at(2).lastCol, 2); // wider than the page: alone on its pages
    EXPECT_EQ(pages.at(3).firstRow, 4);
}

// A row taller than a page gets a band of its own; when it is the first body
// row, the first band holds no row at all and still counts as a page.
TEST_F(TablePainterTest, RowTallerThanAPageGetsItsOwnPageWithoutLooping)
{
    fill(3, 1, 1, 0);
    table.setTextMatrix(1, 0, QStringLiteral("a\r\nb\r\nc\r\nd\r\ne\r\nf"));
    setAvailableHeight(3 * rowHeight);
    table.Paginate(painter);
    ASSERT_EQ(table.PageCount(), 3);
    EXPECT_EQ(table.pages().at(0).firstRow, 1);
    EXPECT_LT(table.pages().at(0).lastRow, table.pages().at(0).firstRow);
    EXPECT_EQ(table.pages().at(1).firstRow, 1);
    EXPECT_EQ(table.pages().at(1).lastRow, 1);
    EXPECT_EQ(table.pages().at(2).firstRow, 2);
    EXPECT_EQ(table.pages().at(2).lastRow, 2);
}

TEST_F(TablePainterTest, HeaderOnlyTableHasOnePagePerColumnBand)
{
    fill(1, 2, 1, 0);
    table.Paginate(painter);
    ASSERT_EQ(table.PageCount(), 1);
    EXPECT_LT(table.pages().at(0).lastRow, table.pages().at(0).firstRow);
}

TEST_F(TablePainterTest, RedimensioningClearsTexts)
{
    fill(2, 2, 0, 0);
    table.setFixedRows(3);
    EXPECT_EQ(table.Rows(), 3);
    EXPECT_TRUE(table.TextMatrix(0, 0).isEmpty());
    table.setTextMatrix(1, 1, QStringLiteral("y"));
    table.setRows(4);
    EXPECT_TRUE(table.TextMatrix(1, 1).isEmpty());
    EXPECT_THROW(table.TextMatrix(5, 0), std::out_of_range);
}

TEST_F(TablePainterTest, AlignmentCodesFollowTheGrid)
{
    fill(1, 3, 0, 0);
    const int cases[][2] = {{7, 6}, {4, 3}, {9, 0}, {2, 0}, {5, 3}, {6, 6}};
    for (const auto& c : cases) {
        table.setColAlignment(0, c[0]);
        EXPECT_EQ(table.ColAlignment(0), c[1]) << c[0];
    }
}

TEST_F(TablePainterTest, MeasuresMultiLineCellsAndTheSpareColumn)
{
    fill(1, 2, 0, 0);
    table.setTextMatrix(0, 0, QStringLiteral("a\r\nb"));
    const QFont font = table.Font();
    EXPECT_DOUBLE_EQ(table.Height(painter),
                     2 * rowHeight + painter.TextHeight(QStringLiteral("  "), font));
    const double blank = painter.TextWidth(QStringLiteral("  "), font) + 30;
    EXPECT_DOUBLE_EQ(table.Width(painter), table.ColWidth(0) + table.ColWidth(1) + blank);
    EXPECT_DOUBLE_EQ(table.ColWidth(0), painter.TextWidth(QStringLiteral(" a \r\n b "), font) + 30);
}

TEST_F(TablePainterTest, PaintingAPageOutsideTheRangeSaysSo)
{
    ScriptedMessageBox boxes;
    fuvClsImageMedia media;
    media.Move(0, 0, 6120, 7920);
    painter.Canvas()->setMedia(&media);
    fill(3, 2, 1, 0);
    table.Paginate(painter);
    table.Paint(0, painter);
    table.Paint(table.PageCount() + 1, painter);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown().at(0).text, QStringLiteral("No data to paint."));
    table.Paint(1, painter);
    EXPECT_EQ(boxes.shown().size(), 2);
}
