#include "accounting/ui/qevCtrlDeposit.h"

#include "accounting/DepositFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBankDeposit.h"
#include "accounting/qevClsBankDepositLine.h"
#include "accounting/qevClsBankDepositLineList.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/SharedParties.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/MessageBox.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowTesting.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

class DepositLinesTest : public DepositTest {
protected:
    // Picks the account as the user does, so the row's Account cell takes it.
    static void pick(qevCtrlDeposit& lines, qint32 account)
    {
        qevCtrlAcctListCombo* combo = lines.accountEditor();
        combo->selectItem(account, true, false);
        combo->setListIndex(combo->ListIndex());
    }

    static QString cell(qevCtrlDeposit& lines, int row, int column)
    {
        const QTableWidgetItem* item = lines.grid()->item(row - 1, column);
        return item ? item->text() : QString();
    }

    ScriptedMessageBox boxes;
};

} // namespace

TEST_F(DepositLinesTest, PayerIsChosenOnceAndKeptWithItsLine)
{
    qevCtrlDeposit lines;
    int asked = 0;
    lines.choosePayer = [&asked](QWidget*) {
        ++asked;
        auto company = std::make_shared<qevClsCompany>();
        company->companyid = 7;
        company->companyName = u"Acme Parts"_s;
        SharedParties::program().sharedCompany = company;
    };
    lines.resize(700, 400);
    lines.show();
    pick(lines, cashSurplus);
    lines.amountEditor()->setValue(40);
    EXPECT_EQ(cell(lines, 1, 1), u"40.00"_s);
    QTest::mouseClick(lines.nameEditor(), Qt::LeftButton);
    EXPECT_EQ(lines.nameEditor()->text(), u"Acme Parts"_s);
    // The choice stands until the row is left or the name is erased.
    QTest::keyClick(lines.nameEditor(), Qt::Key_A);
    EXPECT_EQ(asked, 1);
    WindowTesting::saveScreenshot(lines, u"qevCtrlDeposit.png"_s);

    lines.setRow(2);
    ASSERT_EQ(lines.Deposit->list->Count(), 1);
    const auto first = lines.Deposit->list->item(1);
    EXPECT_EQ(first->vend->companyid, 7);
    EXPECT_EQ(first->account->id, cashSurplus);
    EXPECT_DOUBLE_EQ(first->amount, 40);
    EXPECT_EQ(cell(lines, 1, 2), u"Acme Parts"_s);

    // Backspace on the line takes its payer off at once.
    lines.setRow(1);
    EXPECT_EQ(lines.nameEditor()->text(), u"Acme Parts"_s);
    QTest::keyClick(lines.nameEditor(), Qt::Key_Backspace);
    EXPECT_EQ(first->vend->companyid, -1);
    EXPECT_TRUE(cell(lines, 1, 2).isEmpty());
    EXPECT_EQ(asked, 1);
}

TEST_F(DepositLinesTest, OnlyAKeyThatTypesACharacterAsksForThePayer)
{
    qevCtrlDeposit lines;
    int asked = 0;
    lines.choosePayer = [&asked](QWidget*) {
        ++asked;
    };
    lines.resize(700, 400);
    lines.show();
    QLineEdit* name = lines.nameEditor();
    // Shift, Control, the arrows and Tab type nothing.
    for (const Qt::Key key :
         {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab})
        QTest::keyClick(name, key);
    EXPECT_EQ(asked, 0);
    QTest::keyClick(name, Qt::Key_B);
    EXPECT_EQ(asked, 1);
}

TEST_F(DepositLinesTest, UndepositedFundsIsRefusedForALine)
{
    qevCtrlDeposit lines;
    lines.show();
    pick(lines, cashSurplus);
    pick(lines, undepositedFunds);
    EXPECT_EQ(boxes.take(), QStringList{MessageBox::programTitle() +
                                        u"|Undeposited funds cannot be used here\nPlease select "
                                        u"another account"_s});
    EXPECT_EQ(lines.accountEditor()->ListIndex(), -1);
    // The account chosen before stays in the row's Account cell.
    EXPECT_EQ(cell(lines, 1, 0), u"Petty Cash"_s);

    // Saving takes what the editors hold: the combo has no account, so the
    // line has none, and the cells stay as they are.
    lines.choosePayer = [](QWidget*) {
        auto company = std::make_shared<qevClsCompany>();
        company->companyid = 7;
        company->companyName = u"Acme Parts"_s;
        SharedParties::program().sharedCompany = company;
    };
    lines.amountEditor()->setValue(10);
    QTest::mouseClick(lines.nameEditor(), Qt::LeftButton);
    const qevClsBankDepositLineList& saved = lines.getList();
    ASSERT_EQ(saved.Count(), 1);
    EXPECT_EQ(saved.item(1)->account->id, -1);
    EXPECT_DOUBLE_EQ(saved.item(1)->amount, 10);
    EXPECT_EQ(saved.item(1)->vend->companyid, 7);
    EXPECT_EQ(cell(lines, 1, 0), u"Petty Cash"_s);
    EXPECT_TRUE(cell(lines, 1, 2).isEmpty());
}

TEST_F(DepositLinesTest, ShownDepositKeepsRowsAndLinesInStep)
{
    qevCtrlDeposit lines;
    lines.show();
    for (const double amount : {12.5, 30.0, 7.0}) {
        auto from = std::make_shared<qevClsAccount>();
        from->id = cashSurplus;
        from->fromID(cashSurplus);
        lines.Deposit->list->Add(amount, from, std::make_shared<qevClsOtherName>(),
                                 std::make_shared<qevClsCompany>(),
                                 std::make_shared<qevClsPerson>());
    }
    lines.fromDeposit();
    EXPECT_EQ(cell(lines, 1, 1), u"12.50"_s);
    EXPECT_EQ(cell(lines, 2, 1), u"30"_s);
    EXPECT_DOUBLE_EQ(lines.amountEditor()->value(), 12.5);
    // The row's account is chosen at its place in the list, unmarked.
    QComboBox& accounts = *lines.accountEditor()->combo();
    ASSERT_EQ(lines.accountEditor()->acct()->id, cashSurplus);
    EXPECT_FALSE(accounts.itemText(accounts.currentIndex()).trimmed().startsWith(u'*'))
        << accounts.itemText(accounts.currentIndex()).toStdString();

    // Moving between rows keeps each row's cells with its own line.
    lines.setRow(3);
    lines.setRow(2);
    EXPECT_EQ(cell(lines, 1, 1), u"12.50"_s);
    EXPECT_EQ(cell(lines, 2, 1), u"30.00"_s);
    EXPECT_EQ(cell(lines, 3, 1), u"7.00"_s);
    EXPECT_DOUBLE_EQ(lines.Deposit->list->item(1)->amount, 12.5);

    // Below the first new row the click only moves the selection there; the
    // editors stay with the row they hold.
    lines.setRow(6);
    EXPECT_EQ(lines.Row(), 4);
    EXPECT_DOUBLE_EQ(lines.amountEditor()->value(), 30);
    EXPECT_EQ(lines.Deposit->list->Count(), 3);
    lines.amountEditor()->setValue(31);
    EXPECT_EQ(cell(lines, 2, 1), u"31.00"_s);
    EXPECT_TRUE(cell(lines, 4, 1).isEmpty());
    EXPECT_EQ(lines.getList().Count(), 3);
    EXPECT_DOUBLE_EQ(lines.Deposit->list->item(2)->amount, 31);

    // The new row becomes line 4 when it is left, even at 0.
    lines.setRow(4);
    lines.amountEditor()->setValue(0);
    lines.setRow(5);
    ASSERT_EQ(lines.Deposit->list->Count(), 4);
    EXPECT_DOUBLE_EQ(lines.Deposit->list->item(4)->amount, 0);
    EXPECT_TRUE(cell(lines, 4, 1).isEmpty());
    // Saving commits the row being edited.
    lines.amountEditor()->setValue(5);
    EXPECT_EQ(lines.getList().Count(), 5);
    EXPECT_DOUBLE_EQ(lines.depositTotal(), 12.5 + 31 + 7 + 5);
}

TEST_F(DepositLinesTest, EditorsFloatOverTheEditRowAndFollowTheScroll)
{
    qevCtrlDeposit lines;
    int asked = 0;
    lines.choosePayer = [&asked](QWidget*) {
        ++asked;
    };
    lines.resize(700, 220);
    lines.show();
    lines.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lines));
    QTableWidget* grid = lines.grid();

    lines.loadCtrl();
    EXPECT_EQ(lines.rowsVisible(), 1);
    EXPECT_EQ(lines.Rows(), 20);
    EXPECT_EQ(lines.Cols(), 3);
    lines.setRows(5);
    lines.setCols(7);
    EXPECT_EQ(lines.Rows(), 20) << "the grid keeps its shape";
    EXPECT_EQ(lines.Cols(), 3);
    EXPECT_EQ(grid->columnWidth(0), qRound(grid->width() * 0.40));
    EXPECT_EQ(grid->columnWidth(1), qRound(grid->width() * 0.15));
    EXPECT_EQ(grid->columnWidth(2), qRound(grid->width() * 0.40));

    // The editors stand on the cells of the row they edit.
    const auto standsOn = [&](int row) {
        const QWidget* editors[] = {lines.accountEditor(), lines.amountEditor(),
                                    lines.nameEditor()};
        for (int column = 0; column < 3; ++column) {
            const QWidget* editor = editors[column];
            const QPoint cell(grid->columnViewportPosition(column),
                              grid->rowViewportPosition(row - 1));
            if (editor->parentWidget() != grid->viewport() || !editor->isVisible() ||
                editor->pos() != cell || editor->width() != grid->columnWidth(column))
                return false;
        }
        return true;
    };
    EXPECT_TRUE(standsOn(1));
    EXPECT_TRUE(lines.accountEditor()->hasFocus()) << "the Account column gives the combo focus";

    // A click in the Amount column of another row moves the editors there
    // and gives the amount box the focus; one in the Name column asks for
    // the payer.
    const auto clickCell = [grid](int row, int column) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row - 1, column)).center());
    };
    clickCell(2, 1);
    EXPECT_EQ(lines.Row(), 2);
    EXPECT_TRUE(standsOn(2));
    EXPECT_TRUE(lines.amountEditor()->textBox()->hasFocus());
    EXPECT_EQ(asked, 0);
    clickCell(1, 2);
    EXPECT_EQ(lines.Row(), 1);
    EXPECT_EQ(asked, 1);

    // Scrolled out of view the editors hide; back in view they return to
    // their row.
    lines.setRow(2);
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    EXPECT_FALSE(lines.amountEditor()->isVisible());
    EXPECT_FALSE(lines.nameEditor()->isVisible());
    grid->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(standsOn(2));
}
