#include "deal/QXVmodReports.h"
#include "support/FakeGridSink.h"

#include <gtest/gtest.h>

namespace {

FakeGridSink gridSizingGrid(const QList<QStringList>& rows)
{
    FakeGridSink grid;
    for (const QStringList& row : rows)
        grid.appendRow(row);
    return grid;
}

} // namespace

TEST(QXVmodReportsGridSizing, HeadingRowAloneChangesNothing)
{
    FakeGridSink grid = gridSizingGrid({{QStringLiteral("Stock"), QStringLiteral("Amount")}});
    QXVmodReports::sizeGridColumns(grid, 1);
    EXPECT_EQ(grid.columnWidth(0), -1);
    EXPECT_FALSE(grid.cellAlignment(0, 0).has_value());
}

TEST(QXVmodReportsGridSizing, ColumnsFitTheirDataAndAlignByContent)
{
    FakeGridSink grid = gridSizingGrid({
        {QStringLiteral("Customer Name"), QStringLiteral("model"), QStringLiteral("vin"),
         QStringLiteral("Policy Number"), QStringLiteral("Amount")},
        {QStringLiteral("Ann"), QStringLiteral("300"), QStringLiteral("1FT7X2B6"),
         QStringLiteral("ABC-1"), QStringLiteral("$1,234.50")},
        {QStringLiteral("Bo"), QStringLiteral("Road Star"), QStringLiteral("2"),
         QStringLiteral("77"), QString()},
    });
    QXVmodReports::sizeGridColumns(grid, 1);
    // Two blanks in front and one behind: "Ann" is measured as 6 characters.
    EXPECT_EQ(grid.columnWidth(0), 600);
    EXPECT_EQ(grid.columnWidth(1), 1200);
    EXPECT_EQ(grid.columnWidth(4), 1200);
    using A = GridSink::Alignment;
    struct Case {
        int row, column;
        A expected;
    };
    const Case cases[] = {
        {1, 0, A::Left},  {1, 1, A::Left},  {2, 1, A::Left},  {1, 2, A::Right}, {2, 2, A::Right},
        {1, 3, A::Right}, {2, 3, A::Right}, {1, 4, A::Right}, {2, 4, A::Left},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.cellAlignment(c.row, c.column), c.expected) << c.row << "," << c.column;
    EXPECT_FALSE(grid.cellAlignment(0, 0).has_value());
    // An empty cell is measured as its three blanks.
    FakeGridSink empty = gridSizingGrid({{QStringLiteral("Amount")}, {QString()}});
    QXVmodReports::sizeGridColumns(empty, 1);
    EXPECT_EQ(empty.columnWidth(0), 300);
}

TEST(QXVmodReportsGridSizing, RowZeroMeasuredWhenAsked)
{
    FakeGridSink grid = gridSizingGrid({{QStringLiteral("Amount")}, {QStringLiteral("5")}});
    QXVmodReports::sizeGridColumns(grid, 0);
    EXPECT_EQ(grid.columnWidth(0), 900);
    EXPECT_EQ(grid.cellAlignment(0, 0), GridSink::Alignment::Left);
    EXPECT_EQ(grid.cellAlignment(1, 0), GridSink::Alignment::Right);
}

TEST(QXVmodReportsGridSizing, LeavesTheLastCellOfTheLastColumnCurrent)
{
    FakeGridSink grid = gridSizingGrid({{QStringLiteral("Stock"), QStringLiteral("Amount")},
                                        {QStringLiteral("1"), QStringLiteral("2")},
                                        {QStringLiteral("3"), QStringLiteral("4")}});
    grid.setCurrentCell(1, 0);
    QXVmodReports::sizeGridColumns(grid, 1);
    EXPECT_EQ(grid.currentRow(), 2);
    EXPECT_EQ(grid.currentColumn(), 1);
}
