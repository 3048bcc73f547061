#include "accounting/ui/qevCtrlCheckGrid.h"

#include "accounting/RegisterLineDeal.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/ui/AccountingWindowsFixture.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

// The check split grid on its own, shown and active, over a fresh database.

using namespace Qt::Literals::StringLiterals;

namespace {

class CheckGridTest : public AccountingWindowsTest {
protected:
    void SetUp() override
    {
        AccountingWindowsTest::SetUp();
        expense = addAccount(u"Office Supplies"_s, 6);
        rent = addAccount(u"Rent"_s, 6);
        grid = std::make_unique<qevCtrlCheckGrid>();
        grid->resize(700, 300);
        grid->show();
        grid->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
        grid->loadCtrl();
    }

    void clickCell(int row, int column)
    {
        QTableWidget& table = *grid->grid();
        const QRect cell = table.visualRect(table.model()->index(row - 1, column));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    }

    QString cell(int row, int column) const
    {
        const QTableWidgetItem* item = grid->grid()->item(row - 1, column);
        return item ? item->text() : QString();
    }

    void fill(int row, qint32 account, double amount, const QString& memo)
    {
        grid->setRow(row);
        grid->accountEditor()->selectItem(account, true, false);
        grid->amountEditor()->setValue(amount);
        grid->memoEditor()->setText(memo);
    }

    qint32 expense = -1;
    qint32 rent = -1;
    std::unique_ptr<qevCtrlCheckGrid> grid;
};

// A second click on the row being edited loads its editors from its cells
// again: the account and amount cells follow their editors at once, the
// memo cell only when the row is committed, so a memo typed since is gone,
// on a stored line and on the new row alike.
TEST_F(CheckGridTest, ClickingTheRowBeingEditedReloadsItsEditorsFromItsCells)
{
    fill(1, expense, 60, u"paper"_s);
    clickCell(2, 0);
    ASSERT_EQ(grid->check().list().Count(), 1);

    clickCell(1, 3);
    ASSERT_EQ(grid->Row(), 1);
    QTest::keyClicks(grid->accountEditor()->textBox(), u"Rent"_s);
    ASSERT_EQ(cell(1, 0), u"Rent"_s);
    grid->amountEditor()->setValue(75);
    grid->memoEditor()->setText(u"toner"_s);
    int selected = 0;
    QObject::connect(grid.get(), &qevCtrlCheckGrid::RowSelected, [&selected] { ++selected; });
    clickCell(1, 0);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->memoEditor()->text(), u"paper"_s);
    EXPECT_EQ(cell(1, 3), u"paper"_s);
    EXPECT_DOUBLE_EQ(grid->amountEditor()->value(), 75);
    EXPECT_EQ(cell(1, 1), u"75.00"_s);
    ASSERT_NE(grid->accountEditor()->acct(), nullptr);
    EXPECT_EQ(grid->accountEditor()->acct()->id, rent);
    EXPECT_EQ(grid->getList().item(1)->memo, u"paper"_s);
    EXPECT_DOUBLE_EQ(grid->getList().item(1)->amount, 75);

    // The new row: its memo cell is empty until it is left.
    clickCell(2, 3);
    grid->amountEditor()->setValue(20);
    grid->memoEditor()->setText(u"stamps"_s);
    grid->setRow(2);
    EXPECT_EQ(grid->memoEditor()->text(), QString());
    EXPECT_DOUBLE_EQ(grid->amountEditor()->value(), 20);
    clickCell(3, 3);
    ASSERT_EQ(grid->check().list().Count(), 2);
    EXPECT_EQ(grid->check().list().item(2)->memo, QString());
    EXPECT_DOUBLE_EQ(grid->check().list().item(2)->amount, 20);

    // A vehicle picked since is not in the Deal cell either; once the row
    // was left with it, it is.
    grid->pickVehicle = [] {
        auto vehicle = RegisterLineDeal::none();
        vehicle->setStocknum(7);
        vehicle->car().setStockId(u"S7"_s);
        vehicle->car().setMake(u"Alpha"_s);
        return vehicle;
    };
    clickCell(1, 2);
    ASSERT_EQ(grid->Row(), 1);
    ASSERT_FALSE(grid->dealEditor()->text().isEmpty());
    clickCell(1, 3);
    EXPECT_EQ(grid->dealEditor()->text(), QString());
    EXPECT_FALSE(RegisterLineDeal::hasVehicle(*grid->getList().item(1)->deal));
    clickCell(1, 2);
    const QString picked = grid->dealEditor()->text();
    ASSERT_FALSE(picked.isEmpty());
    clickCell(2, 0);
    clickCell(1, 0);
    clickCell(1, 3);
    EXPECT_EQ(grid->dealEditor()->text(), picked);
    EXPECT_EQ(grid->getList().item(1)->deal->stocknum(), 7);
}

// A picked vehicle's money goes to cost of goods when the picked car is sold
// and to inventory otherwise, as the pick hands the car over.
TEST_F(CheckGridTest, APickedCarsSaleChoosesTheAccount)
{
    const qint32 inventory = addAccount(u"Inventory"_s, 12);
    const qint32 costOfGoods = addAccount(u"Cost of cars"_s, 3);
    bindRole(inventory, 1);
    bindRole(costOfGoods, 13);
    grid->accountEditor()->fillCombo();
    for (const auto& [sold, account] :
         {std::pair{true, costOfGoods}, std::pair{false, inventory}}) {
        SCOPED_TRACE(sold);
        grid->pickVehicle = [sold] {
            auto vehicle = RegisterLineDeal::none();
            vehicle->setStocknum(31);
            vehicle->car().setMake(u"Alpha"_s);
            vehicle->car().setIsSold(sold);
            return vehicle;
        };
        clickCell(1, 0);
        clickCell(1, 2);
        ASSERT_NE(grid->accountEditor()->acct(), nullptr);
        EXPECT_EQ(grid->accountEditor()->acct()->id, account);
        clickCell(2, 0);
    }
}

// A row selected from code takes the focus to the editor of the column the
// grid has selected, as a click does; the Deal column searches a vehicle.
TEST_F(CheckGridTest, ARowSelectedFromCodeMovesTheFocusByTheSelectedColumn)
{
    int searches = 0;
    grid->pickVehicle = [&searches] {
        ++searches;
        return std::shared_ptr<qevClsDeal>();
    };
    fill(1, expense, 60, u"paper"_s);
    clickCell(1, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->memoEditor()->hasFocus(); }));
    grid->setRow(2);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->memoEditor()->hasFocus(); }));

    clickCell(2, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->amountEditor()->hasFocus(); }));
    grid->grid()->setFocus();
    grid->loadCtrl();
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->amountEditor()->hasFocus(); }));
    grid->grid()->setFocus();
    grid->voidTransaction();
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->amountEditor()->hasFocus(); }));

    grid->grid()->setCurrentCell(0, 0);
    grid->grid()->setFocus();
    grid->addLine();
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->accountEditor()->hasFocus(); }));

    EXPECT_EQ(searches, 0);
    grid->grid()->setCurrentCell(0, 2);
    grid->setRow(1);
    EXPECT_EQ(searches, 1);
}

// Voiding three lines while row 2 is being edited with 50 in the amount
// editor leaves every line at 0 and reloads row 1.
TEST_F(CheckGridTest, VoidingWhileARowIsEditedLeavesEveryLineAtZero)
{
    fill(1, expense, 10, u"a"_s);
    fill(2, rent, 20, u"b"_s);
    fill(3, expense, 30, u"c"_s);
    grid->setRow(2);
    ASSERT_EQ(grid->check().list().Count(), 3);
    grid->amountEditor()->setValue(50);
    grid->voidTransaction();
    EXPECT_EQ(grid->Row(), 1);
    for (qint32 n = 1; n <= 3; ++n) {
        EXPECT_DOUBLE_EQ(grid->check().list().item(n)->amount, 0) << n;
        EXPECT_EQ(cell(n, 1), u"0"_s) << n;
    }
    EXPECT_EQ(grid->memoEditor()->text(), u"a"_s);
    EXPECT_EQ(grid->getList().Count(), 3);
    EXPECT_EQ(grid->getList().Count(), 3);
    EXPECT_DOUBLE_EQ(grid->getList().item(2)->amount, 0);
}

// Leaving a row makes its line of the account its Account cell names, also
// when the picker holds no choice any more.
TEST_F(CheckGridTest, LeavingARowTakesTheAccountItsCellNames)
{
    fill(1, expense, 60, u"paper"_s);
    ASSERT_EQ(cell(1, 0), u"Office Supplies"_s);
    grid->accountEditor()->setListIndex(-1);
    ASSERT_EQ(cell(1, 0), u"Office Supplies"_s);
    clickCell(2, 0);
    ASSERT_EQ(grid->check().list().Count(), 1);
    EXPECT_EQ(grid->check().list().item(1)->account->id, expense);
    EXPECT_EQ(cell(1, 0), u"Office Supplies"_s);
    EXPECT_DOUBLE_EQ(grid->check().list().item(1)->amount, 60);
}

// A total given while the new row is entered offers the remainder there and
// leaves the account picked for that row in its Account cell; leaving the
// row makes the line of both.
TEST_F(CheckGridTest, ATotalGivenOnTheNewRowKeepsItsAccountCell)
{
    struct Case {
        bool firstLine; // a line of 60 stands before the new row
        int newRow;
        double offered;
    };
    for (const Case c : {Case{false, 1, 100}, Case{true, 2, 40}}) {
        SCOPED_TRACE(c.newRow);
        grid->Clear();
        grid->setRow(1);
        if (c.firstLine) {
            fill(1, expense, 60, u"paper"_s);
            clickCell(2, 0);
        }
        ASSERT_EQ(grid->Row(), c.newRow);
        QTest::keyClicks(grid->accountEditor()->textBox(), u"Rent"_s);
        ASSERT_EQ(cell(c.newRow, 0), u"Rent"_s);
        grid->setCheckTotal(100);
        EXPECT_EQ(cell(c.newRow, 0), u"Rent"_s);
        EXPECT_EQ(cell(c.newRow, 1), QString::number(c.offered, 'f', 2));
        EXPECT_DOUBLE_EQ(grid->amountEditor()->value(), c.offered);
        EXPECT_EQ(grid->check().list().Count(), c.newRow - 1);
        clickCell(c.newRow + 1, 0);
        ASSERT_EQ(grid->check().list().Count(), c.newRow);
        EXPECT_EQ(grid->check().list().item(c.newRow)->account->id, rent);
        EXPECT_DOUBLE_EQ(grid->check().list().item(c.newRow)->amount, c.offered);
        EXPECT_EQ(cell(c.newRow, 0), u"Rent"_s);
    }
}

// A total whose amount for the row being entered lies beyond what the amount
// box holds is brought to the box's limit, and the row's cell and the line it
// becomes show what the box shows.
TEST_F(CheckGridTest, AnAmountBeyondTheBoxsRangeIsShownAsTheBoxHoldsIt)
{
    struct Case {
        bool firstLine; // a line of 60 stands before the new row
        double total;
        double held;
    };
    for (const Case c : {Case{false, 150000, 99999.99}, Case{false, -150000, -99999.99},
                         Case{true, 150060, 99999.99}}) {
        SCOPED_TRACE(c.total);
        grid->Clear();
        grid->setRow(1);
        if (c.firstLine) {
            fill(1, expense, 60, u"paper"_s);
            clickCell(2, 0);
        }
        const int row = c.firstLine ? 2 : 1;
        ASSERT_EQ(grid->Row(), row);
        QTest::keyClicks(grid->accountEditor()->textBox(), u"Rent"_s);
        grid->setCheckTotal(c.total);
        EXPECT_NEAR(grid->amountEditor()->value(), c.held, 0.001);
        EXPECT_EQ(cell(row, 1), QString::number(c.held, 'f', 2));
        clickCell(row + 1, 0);
        ASSERT_EQ(grid->check().list().Count(), row);
        EXPECT_NEAR(grid->check().list().item(row)->amount, c.held, 0.001);
    }
}

// Every row left writes the check total from the lines and tells the host,
// also when the total came out as it was; a redirected click tells nothing.
TEST_F(CheckGridTest, LeavingARowAlwaysTellsTheTotal)
{
    QSignalSpy told(grid.get(), &qevCtrlCheckGrid::TotalChanged);
    fill(1, expense, 60, u"paper"_s);
    clickCell(2, 0);
    EXPECT_EQ(told.count(), 1);
    // Back to the line and off it again: the same total, told each time.
    for (const int row : {1, 2}) {
        const int before = told.count();
        clickCell(row, 0);
        ASSERT_EQ(grid->Row(), row);
        EXPECT_EQ(told.count(), before + 1) << row;
    }
    const int before = told.count();
    clickCell(6, 0);
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(told.count(), before);
}

// A click below the lines while a stored line is edited takes the edited
// line into the lines: the total the host hears of is theirs.
TEST_F(CheckGridTest, ALineCommittedByAClickBelowTheLinesTellsTheTotal)
{
    fill(1, expense, 60, u"paper"_s);
    fill(2, rent, 40, u"rent"_s);
    clickCell(3, 0);
    ASSERT_EQ(grid->check().list().Count(), 2);
    clickCell(1, 1);
    grid->amountEditor()->setValue(70);
    QSignalSpy told(grid.get(), &qevCtrlCheckGrid::TotalChanged);
    QSignalSpy selected(grid.get(), &qevCtrlCheckGrid::RowSelected);
    clickCell(4, 0);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_NEAR(grid->check().list().item(1)->amount, 70, 0.001);
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(selected.count(), 1);
    EXPECT_NEAR(grid->checkTotal(), 110, 0.001);
}

// The memo editor takes any length; the check's own check of a line's memo
// tells the user when it is too long.
TEST_F(CheckGridTest, TheMemoEditorTakesAMemoOfAnyLength)
{
    grid->setRow(1);
    const QString memo(120, u'm');
    QTest::keyClicks(grid->memoEditor(), memo);
    EXPECT_EQ(grid->memoEditor()->text(), memo);
}

// A transaction without lines empties the grid and its editors, leaves the
// editors where they stood and selects no row to the host.
TEST_F(CheckGridTest, ATransactionWithoutLinesSelectsNoRow)
{
    fill(1, expense, 60, u"paper"_s);
    fill(2, rent, 40, u"rent"_s);
    clickCell(3, 3);
    ASSERT_EQ(grid->check().list().Count(), 2);
    QList<QPoint> places;
    for (QWidget* editor : std::initializer_list<QWidget*>{
             grid->accountEditor(), grid->amountEditor(), grid->dealEditor(), grid->memoEditor()})
        places.append(editor->pos());
    int selected = 0;
    QObject::connect(grid.get(), &qevCtrlCheckGrid::RowSelected, [&selected] { ++selected; });
    grid->setCheck(std::make_shared<qevClsTransaction>());
    grid->fromTransaction();
    EXPECT_EQ(selected, 0);
    QList<QPoint> after;
    for (QWidget* editor : std::initializer_list<QWidget*>{
             grid->accountEditor(), grid->amountEditor(), grid->dealEditor(), grid->memoEditor()})
        after.append(editor->pos());
    EXPECT_EQ(after, places);
    for (int row = 1; row <= 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(cell(row, column), QString()) << row << "," << column;
    EXPECT_EQ(grid->accountEditor()->ListIndex(), -1);
    EXPECT_DOUBLE_EQ(grid->amountEditor()->value(), 0);
    EXPECT_EQ(grid->memoEditor()->text(), QString());
    EXPECT_EQ(grid->dealEditor()->text(), QString());
    EXPECT_EQ(grid->getList().Count(), 0);
}

} // namespace
