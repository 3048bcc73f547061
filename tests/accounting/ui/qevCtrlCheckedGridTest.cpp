#include "accounting/ui/qevCtrlCheckedGrid.h"

#include "controls/fuvModControls.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <stdexcept>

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

TEST(CheckedGridTest, RowBoxesOutliveALowerRowCountUntilClearAndSitOnRowsOfTheirHeight)
{
    qevCtrlCheckedGrid grid;
    grid.resize(400, 200);
    grid.setCols(3);
    grid.setRows(5);
    grid.setChecked(4, false);
    // Each row as high as its box (255 twips).
    EXPECT_EQ(grid.grid()->rowHeight(2), fuvModControls::twipsToPixelsY(255));
    grid.setRows(3);
    EXPECT_TRUE(grid.Checked(3)) << "box 3 stays loaded, ticked";
    EXPECT_FALSE(grid.Checked(4)) << "box 4 stays loaded, unticked";
    grid.setRows(5);
    EXPECT_TRUE(grid.Checked(3));
    EXPECT_FALSE(grid.Checked(4)) << "a box that exists keeps its state";
    grid.Clear();
    EXPECT_FALSE(grid.Checked(3));
    grid.setCols(3);
    grid.setRows(5);
    EXPECT_TRUE(grid.Checked(4)) << "after Clear every new row starts ticked";

    // A resize gives the tick column the box's width again.
    grid.letColWidth(0, 900);
    grid.resize(500, 220);
    grid.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.getColWidth(0), 180);
}

// Ticking a row that has no box is the caller's mistake, told to the caller:
// nothing is ticked and no Clicked is raised.
TEST(CheckedGridTest, TickingARowWithoutABoxIsRefusedToTheCaller)
{
    qevCtrlCheckedGrid grid;
    grid.setCols(2);
    grid.setRows(3);
    QSignalSpy clicked(&grid, &qevCtrlCheckedGrid::Clicked);
    for (const int row : {0, 3, -1}) {
        SCOPED_TRACE(row);
        EXPECT_THROW(grid.setChecked(row, true), std::out_of_range);
    }
    EXPECT_EQ(clicked.count(), 0);
    grid.setChecked(2, false);
    EXPECT_FALSE(grid.Checked(2));
    EXPECT_GE(clicked.count(), 1);
    grid.Clear();
    EXPECT_THROW(grid.setChecked(1, true), std::out_of_range);
    EXPECT_FALSE(grid.Checked(1));
}

} // namespace
