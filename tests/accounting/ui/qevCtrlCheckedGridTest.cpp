#include "accounting/ui/qevCtrlCheckedGrid.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(CheckedGridTest, ColumnWidthsInTwipsAndLoadCtrlClicksRowOne)
{
    qevCtrlCheckedGrid grid;
    QSignalSpy clicked(&grid, &qevCtrlCheckedGrid::Clicked);
    grid.loadCtrl();
    EXPECT_EQ(clicked.count(), 0) << "no row box yet: nothing changes";

    grid.Clear();
    grid.setCols(0);
    EXPECT_EQ(grid.Cols(), 1);
    grid.setCols(3);
    grid.setRows(4);
    for (int row = 1; row <= 3; ++row)
        EXPECT_TRUE(grid.Checked(row)) << row;
    EXPECT_FALSE(grid.Checked(4));
    grid.letColWidth(1, 1500);
    EXPECT_EQ(grid.getColWidth(1), 1500);

    grid.loadCtrl();
    EXPECT_EQ(grid.grid()->currentRow(), 1);
    EXPECT_FALSE(grid.Checked(1)) << "row 1 handled as a click";
    EXPECT_TRUE(grid.Checked(2));
    EXPECT_GE(clicked.count(), 1);
}

} // namespace
