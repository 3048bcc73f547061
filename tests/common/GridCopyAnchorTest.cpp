#include "common/ui/GridCopyAnchor.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The anchor a grid keeps for Ctrl+C and Ctrl+A counts the heading row as
// the grid does, whether the headings are the grid's header or its first
// row of cells, and whichever button went down.

namespace {

struct Shape {
    const char* name;
    bool headingsAsCells;
};

class GridCopyAnchorTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override
    {
        const bool cells = GetParam().headingsAsCells;
        grid = std::make_unique<QTableWidget>(dataRows + (cells ? 1 : 0), 3);
        grid->verticalHeader()->hide();
        const QStringList headings{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        if (cells) {
            grid->horizontalHeader()->hide();
            for (int c = 0; c < 3; ++c)
                grid->setItem(0, c, new QTableWidgetItem(headings.at(c)));
        } else {
            grid->setHorizontalHeaderLabels(headings);
        }
        for (int r = 0; r < dataRows; ++r)
            for (int c = 0; c < 3; ++c)
                grid->setItem(tableRow(r), c,
                              new QTableWidgetItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
        anchor = cells ? GridCopyAnchor::onCellGrid(grid.get(), 1, 0)
                       : GridCopyAnchor::onHeaderGrid(grid.get());
        grid->resize(400, 300);
        grid->show();
        (void)QTest::qWaitForWindowExposed(grid.get());
    }

    int tableRow(int dataRow) const { return dataRow + (GetParam().headingsAsCells ? 1 : 0); }

    void press(int dataRow, int column, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {})
    {
        const QRect cell = grid->visualItemRect(grid->item(tableRow(dataRow), column));
        QTest::mouseClick(grid->viewport(), button, modifiers, cell.center());
    }

    QString copied()
    {
        QApplication::clipboard()->clear();
        const QKeyEvent ctrlC(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier,
                              QStringLiteral("\x03"));
        EXPECT_TRUE(anchor->handleKey(ctrlC));
        return QApplication::clipboard()->text();
    }

    static constexpr int dataRows = 4;
    std::unique_ptr<QTableWidget> grid;
    GridCopyAnchor* anchor = nullptr;
};

const QString block = QStringLiteral("A\tB\r\nr1c0\tr1c1\r\nr2c0\tr2c1\r\n");

} // namespace

TEST_P(GridCopyAnchorTest, ASecondCopyCopiesTheSameBlock)
{
    press(1, 0);
    press(2, 1, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(copied(), block);
    EXPECT_EQ(copied(), block);
}

TEST_P(GridCopyAnchorTest, ABlockSelectedUpwardsCopiesAsTheSameBlockDownwards)
{
    press(2, 1);
    press(1, 0, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(copied(), block);
    EXPECT_EQ(copied(), block);
}

TEST_P(GridCopyAnchorTest, TheRightButtonSetsTheAnchorToo)
{
    press(0, 0);
    press(1, 1, Qt::RightButton);
    EXPECT_EQ(copied(), QStringLiteral("B\r\nr1c1\r\n"));
}

TEST_P(GridCopyAnchorTest, SelectAllReachesFromTheAnchorToTheLastCell)
{
    press(1, 0);
    press(2, 1, Qt::LeftButton, Qt::ShiftModifier);
    const QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    EXPECT_TRUE(anchor->handleKey(ctrlA));
    EXPECT_EQ(copied(), QStringLiteral("A\tB\tC\r\nr1c0\tr1c1\tr1c2\r\nr2c0\tr2c1\tr2c2\r\n"
                                       "r3c0\tr3c1\tr3c2\r\n"));
}

// Ctrl+A starts at the grid's current cell, wherever the keyboard or the
// window put it since the last press, and runs to the last cell.
TEST_P(GridCopyAnchorTest, SelectAllStartsAtTheCurrentCellAfterKeysAndCode)
{
    const int lastRow = grid->rowCount() - 1;
    const struct {
        const char* how;
        std::function<void()> move;
        int row;
        int column;
    } cases[] = {
        {"click then Down and Right",
         [this] {
             press(1, 0);
             QTest::keyClick(grid.get(), Qt::Key_Down);
             QTest::keyClick(grid.get(), Qt::Key_Right);
         },
         tableRow(2), 1},
        {"set by the window, no click", [this] { grid->setCurrentCell(tableRow(3), 2); },
         tableRow(3), 2},
        {"Ctrl+A again keeps its start", [] {}, tableRow(3), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        c.move();
        const QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier,
                              QStringLiteral("\x01"));
        EXPECT_TRUE(anchor->handleKey(ctrlA));
        const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
        ASSERT_EQ(ranges.size(), 1);
        EXPECT_EQ(ranges.first().topRow(), c.row);
        EXPECT_EQ(ranges.first().leftColumn(), c.column);
        EXPECT_EQ(ranges.first().bottomRow(), lastRow);
        EXPECT_EQ(ranges.first().rightColumn(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(BothGridShapes, GridCopyAnchorTest,
                         ::testing::Values(Shape{"HeadingsInTheHeader", false},
                                           Shape{"HeadingsAsCells", true}),
                         [](const auto& info) { return std::string(info.param.name); });
