#include "common/GridSelectionText.h"
#include "common/fuvModWin32.h"
#include "common/ui/modMainForm.h"
#include "common/ui/qevModScrollBars.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// A flex grid of 1 fixed row, 1 fixed column and 3 x 3 data cells "r,c".
class FakeFlexGrid final : public GridSelectionText::Grid {
public:
    int fixedRowCount = 1;
    int fixedColCount = 1;
    int selRow = 0;
    int selCol = 0;
    QList<int> hidden;

    int fixedRows() const override { return fixedRowCount; }
    int fixedCols() const override { return fixedColCount; }
    int rowSel() const override { return selRow; }
    int colSel() const override { return selCol; }
    void setRowSel(int row) override { selRow = row; }
    void setColSel(int col) override { selCol = col; }
    QString textMatrix(int row, int col) const override
    {
        return QString::number(row) + QLatin1Char(',') + QString::number(col);
    }
    int colWidth(int col) const override { return hidden.contains(col) ? 0 : 1000; }
};

QString copy(FakeFlexGrid grid, int anchorRow, int anchorCol)
{
    return GridSelectionText::copyText(grid, anchorRow, anchorCol);
}

} // namespace

TEST(GridSelectionText, LinesOfASelection)
{
    FakeFlexGrid grid;
    grid.selRow = 3;
    grid.selCol = 3;
    const QString expected = QStringLiteral("0,2\t0,3\r\n1,0\t1,2\t1,3\r\n2,0\t2,2\t2,3\r\n"
                                            "3,0\t3,2\t3,3\r\n");
    EXPECT_EQ(copy(grid, 1, 2), expected);
    // The same selection made from the bottom-right corner.
    FakeFlexGrid reversed = grid;
    reversed.selRow = 1;
    reversed.selCol = 2;
    int anchorRow = 3;
    int anchorCol = 3;
    EXPECT_EQ(GridSelectionText::copyText(reversed, anchorRow, anchorCol), expected);
    EXPECT_EQ(anchorRow, 1);
    EXPECT_EQ(anchorCol, 2);

    FakeFlexGrid hiddenMiddle = grid;
    hiddenMiddle.hidden = {2};
    EXPECT_EQ(copy(hiddenMiddle, 2, 1), QStringLiteral("0,1\t0,3\r\n2,0\t2,1\t2,3\r\n"
                                                       "3,0\t3,1\t3,3\r\n"));
    FakeFlexGrid hiddenLast = grid;
    hiddenLast.hidden = {3};
    EXPECT_EQ(copy(hiddenLast, 3, 2), QStringLiteral("0,2\t\r\n3,0\t3,2\t\r\n"));

    FakeFlexGrid noFixed = grid;
    noFixed.fixedRowCount = 0;
    noFixed.fixedColCount = 0;
    EXPECT_EQ(copy(noFixed, 2, 2), QStringLiteral("2,2\t2,3\r\n3,2\t3,3\r\n"));
    // An anchor in the heading row moves into the data area.
    int fixedAnchorRow = 0;
    int fixedAnchorCol = 0;
    FakeFlexGrid fromCorner = grid;
    GridSelectionText::copyText(fromCorner, fixedAnchorRow, fixedAnchorCol);
    EXPECT_EQ(fixedAnchorRow, 1);
    EXPECT_EQ(fixedAnchorCol, 1);
}

TEST(modMainForm, TableSelectionGoesToTheClipboard)
{
    QTableWidget table(2, 2);
    table.setHorizontalHeaderLabels({QStringLiteral("Stock"), QStringLiteral("Amount")});
    table.verticalHeader()->hide();
    table.show();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            table.setItem(r, c, new QTableWidgetItem(QStringLiteral("%1%2").arg(r).arg(c)));
    table.setCurrentCell(0, 0);
    modMainForm::selectAllGridCells(&table);
    int anchorRow = 1;
    int anchorCol = 0;
    modMainForm::copyGridSelection(&table, anchorRow, anchorCol);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Stock\tAmount\r\n00\t01\r\n10\t11\r\n"));
}

// After a stretched selection the current cell is its far corner: the
// selection of all cells still starts where the stretch began.
TEST(modMainForm, SelectingAllStartsWhereTheSelectionBegan)
{
    QTableWidget table(4, 4);
    table.show();
    table.setCurrentCell(1, 1);
    table.setCurrentCell(2, 2, QItemSelectionModel::ClearAndSelect);
    table.setRangeSelected(QTableWidgetSelectionRange(1, 1, 2, 2), true);
    modMainForm::selectAllGridCells(&table);
    const QList<QTableWidgetSelectionRange> ranges = table.selectedRanges();
    ASSERT_EQ(ranges.size(), 1);
    EXPECT_EQ(ranges.first().topRow(), 1);
    EXPECT_EQ(ranges.first().leftColumn(), 1);
    EXPECT_EQ(ranges.first().bottomRow(), 3);
    EXPECT_EQ(ranges.first().rightColumn(), 3);
}

TEST(modMainForm, BusyWindowRefusesToClose)
{
    QWidget window;
    modMainForm::installBusyCloseGuard(&window);
    window.show();
    modMainForm::beginBusy(&window);
    EXPECT_TRUE(modMainForm::isBusy(&window));
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    modMainForm::endBusy(&window);
    EXPECT_FALSE(modMainForm::isBusy(&window));
    EXPECT_TRUE(window.close());
}

// The hourglass covers the whole window, also the controls that show a
// pointer of their own, and they get theirs back afterwards.
TEST(modMainForm, BusyPointerCoversTheControls)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    auto* area = new QWidget(&window);
    area->setCursor(Qt::SizeAllCursor);
    window.show();
    modMainForm::beginBusy(&window);
    modMainForm::beginBusy(&window);
    EXPECT_EQ(edit->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(area->cursor().shape(), Qt::WaitCursor);
    modMainForm::endBusy(&window);
    EXPECT_EQ(edit->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(area->cursor().shape(), Qt::SizeAllCursor);
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST(fuvModWin32, WordHalves)
{
    EXPECT_EQ(fuvModWin32::loWord(0x1234FFFF), -1);
    EXPECT_EQ(fuvModWin32::loWord(-1), -1);
    EXPECT_EQ(fuvModWin32::loWord(0x7FFF0123), 0x0123);
    EXPECT_EQ(fuvModWin32::hiWord(-1), -1);
    EXPECT_EQ(fuvModWin32::hiWord(0x0001FFFF), 1);
    EXPECT_EQ(fuvModWin32::hiWord(1), 0);
    EXPECT_EQ(fuvModWin32::hiWord(qint32(0x80000000)), -32768);
    // A click at x 100, y 50 arrives as one parameter.
    EXPECT_EQ(fuvModWin32::loWord((50 << 16) | 100) * 15, 1500);
    EXPECT_EQ(fuvModWin32::hiWord((50 << 16) | 100) * 15, 750);
}

TEST(qevModScrollBars, ClearingTheVerticalBarOfAListBox)
{
    QListWidget list;
    qevModScrollBars::setWindowStyleBit(&list, false, qevModScrollBars::WS_VSCROLL);
    EXPECT_EQ(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    qevModScrollBars::setWindowStyleBit(&list, false, qevModScrollBars::WS_VSCROLL);
    EXPECT_EQ(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    qevModScrollBars::setWindowStyleBit(&list, true, qevModScrollBars::WS_VSCROLL);
    EXPECT_EQ(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}
