#include "accounting/ui/qevCtlQBGrid.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/ui/AccountingWindowsFixture.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/qevClsPerson.h"
#include "support/WindowScreenshot.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

// The lines grid: rows and lines in step, the balancing proposal, debit and
// credit exclusive, parties from the chooser.

namespace {

class QBGridTest : public AccountingWindowsTest {
protected:
    void SetUp() override
    {
        AccountingWindowsTest::SetUp();
        bank = addAccount(QStringLiteral("Checking"), 2, QStringLiteral("1010"));
        equity = addAccount(QStringLiteral("Owner Equity"), 5);
        receivable = addAccount(QStringLiteral("Customer Notes"), 1);
        grid = std::make_unique<qevCtlQBGrid>();
        grid->setPartyChooser(&chooser);
        grid->resize(760, 420);
        grid->show();
        grid->loadCtrl();
    }

    void choose(const QString& account)
    {
        const auto found = grid->picker()->acct(account);
        ASSERT_TRUE(found) << account.toStdString();
        grid->picker()->setListIndex(found->ListPosition);
    }
    // Fills the row being edited.
    void line(const QString& account, double debit, double credit)
    {
        choose(account);
        if (debit != 0)
            grid->debitBox()->setValue(debit);
        if (credit != 0)
            grid->creditBox()->setValue(credit);
    }
    qint32 lines() const { return grid->je->list()->Count(); }

    qint32 bank = -1, equity = -1, receivable = -1;
    std::unique_ptr<qevCtlQBGrid> grid;
};

} // namespace

TEST_F(QBGridTest, ANewRowIsOfferedTheBalancingAmount)
{
    const struct {
        double debit;
        double credit;
        QString debitCell;
        QString creditCell;
        double debitBox;
        double creditBox;
    } cases[] = {
        {150.00, 0, QString(), QStringLiteral("150.00"), 0, 150.00},
        {0, 80.25, QStringLiteral("80.25"), QString(), 80.25, 0},
    };
    for (const auto& c : cases) {
        grid->Clear();
        line(QStringLiteral("Checking"), c.debit, c.credit);
        grid->setRow(2, 1);
        EXPECT_EQ(lines(), 1);
        EXPECT_EQ(grid->cellText(2, 1), c.debitCell);
        EXPECT_EQ(grid->cellText(2, 2), c.creditCell);
        EXPECT_NEAR(grid->debitBox()->value(), c.debitBox, 0.005);
        EXPECT_NEAR(grid->creditBox()->value(), c.creditBox, 0.005);
        EXPECT_EQ(grid->creditBox()->ShowText(), c.creditBox != 0);
    }
    saveWindowScreenshot(*grid, QStringLiteral("qevCtlQBGrid.png"));

    // A balanced entry offers nothing: empty cells, a debit box showing 0.
    grid->Clear();
    line(QStringLiteral("Checking"), 40, 0);
    grid->setRow(2, 0);
    line(QStringLiteral("Owner Equity"), 0, 40);
    grid->setRow(3, 0);
    EXPECT_EQ(grid->cellText(3, 1), QString());
    EXPECT_EQ(grid->cellText(3, 2), QString());
    EXPECT_TRUE(grid->debitBox()->ShowText() || grid->creditBox()->ShowText());
    EXPECT_NEAR(grid->debitBox()->value() + grid->creditBox()->value(), 0, 0.005);
}

// Typing a debit empties the row's Credit cell at once; the credit box keeps
// its amount in sight until the debit box is left.
TEST_F(QBGridTest, ADebitTypedOverACreditTakesItsPlace)
{
    grid->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
    choose(QStringLiteral("Checking"));
    fuvCtlNumberBox* debit = grid->debitBox();
    fuvCtlNumberBox* credit = grid->creditBox();
    grid->picker()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), credit->textBox());
    QTest::keyClicks(credit->textBox(), QStringLiteral("40"));
    EXPECT_EQ(grid->cellText(1, 2), QStringLiteral("40.00"));
    EXPECT_TRUE(debit->ShowText());
    QTest::keyClick(credit->textBox(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), debit->textBox());

    QTest::keyClicks(debit->textBox(), QStringLiteral("25"));
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("25.00"));
    EXPECT_EQ(grid->cellText(1, 2), QString());
    EXPECT_TRUE(credit->ShowText());
    EXPECT_NEAR(credit->value(), 40, 0.005);
    QTest::keyClick(debit->textBox(), Qt::Key_Backtab);
    ASSERT_FALSE(debit->textBox()->hasFocus());
    EXPECT_FALSE(credit->ShowText());
    EXPECT_NEAR(credit->value(), 0, 0.005);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("25.00"));
    grid->setRow(2, 0);
    ASSERT_EQ(lines(), 1);
    const auto first = grid->je->list()->item(1);
    EXPECT_FALSE(first->subtracted);
    EXPECT_NEAR(first->amount, 25.00, 0.005);
    EXPECT_EQ(first->account()->id, bank);
}

TEST_F(QBGridTest, ARowLeftWithoutAmountsReadsZero)
{
    choose(QStringLiteral("Checking"));
    grid->setRow(2, 0);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("0.00"));
    ASSERT_EQ(lines(), 1);
    EXPECT_NEAR(grid->je->list()->item(1)->amount, 0, 0.005);
}

TEST_F(QBGridTest, AnAmountShownFromAnEntryGetsTwoDecimalsOnceEntered)
{
    auto account = std::make_shared<qevClsAccount>();
    account->id = equity;
    grid->je->list()->Add(-1, 40, false, account, std::make_shared<qevClsPerson>(), nullptr, {});
    auto second = std::make_shared<qevClsAccount>();
    second->id = bank;
    grid->je->list()->Add(-1, 12.5, true, second, std::make_shared<qevClsPerson>(), nullptr, {});
    grid->fromJE();
    EXPECT_EQ(grid->cellText(2, 2), QStringLiteral("12.5"));
    EXPECT_EQ(grid->cellText(2, 0), QStringLiteral("Checking"));
    grid->setRow(2, 0);
    EXPECT_EQ(grid->cellText(2, 2), QStringLiteral("12.50"));
    EXPECT_EQ(lines(), 2);
}

// A click three or more rows below the last line only makes the first empty
// row current: the row being edited stays in the editors, nothing is taken
// in and no click is told. A click two rows below while typing the new row
// takes it in and starts the row after it.
TEST_F(QBGridTest, AClickFarBelowOnlyMakesTheFirstEmptyRowCurrent)
{
    line(QStringLiteral("Checking"), 60, 0);
    grid->setRow(2, 0);
    line(QStringLiteral("Owner Equity"), 0, 60);
    grid->setRow(1, 0); // back to an existing line
    QSignalSpy clicks(grid.get(), &qevCtlQBGrid::rowClicked);
    grid->setRow(5, 0); // three rows below the last line
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->editRow(), 1);
    EXPECT_EQ(lines(), 2);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_NEAR(grid->debitBox()->value(), 60, 0.005);
    EXPECT_EQ(grid->cellText(3, 1), QString());
    EXPECT_EQ(grid->cellText(3, 2), QString());
    // What is typed still goes to the row being edited.
    grid->debitBox()->setValue(65);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("65.00"));
    EXPECT_EQ(grid->cellText(3, 1), QString());

    grid->setRow(3, 0); // the new row
    EXPECT_NEAR(grid->je->list()->item(1)->amount, 65, 0.005);
    EXPECT_EQ(clicks.count(), 1);
    grid->setRow(4, 0); // two below while typing the new row
    EXPECT_EQ(grid->editRow(), 4);
    EXPECT_EQ(lines(), 3);
    for (int row = 1; row <= lines(); ++row)
        EXPECT_FALSE(grid->cellText(row, 1).isEmpty() && grid->cellText(row, 2).isEmpty()) << row;
}

TEST_F(QBGridTest, TheGridKeepsItsTwentyRowsSoAnEntryHoldsNineteenLines)
{
    EXPECT_EQ(grid->Rows(), 20);
    for (int row = 1; row <= 19; ++row) {
        line(QStringLiteral("Checking"), row, 0);
        grid->setRow(row + 1, 0);
    }
    // Nineteen filled rows leave no new row: the last stays the one edited.
    EXPECT_EQ(grid->Rows(), 20);
    EXPECT_EQ(grid->editRow(), 19);
    EXPECT_EQ(lines(), 18);
    EXPECT_EQ(grid->getList()->Count(), 19);
    EXPECT_EQ(grid->cellText(18, 1), QStringLiteral("18.00"));
    EXPECT_EQ(grid->cellText(19, 1), QStringLiteral("19.00"));
}

TEST_F(QBGridTest, AnAccountThePickerLacksStaysOnTheLine)
{
    auto gone = std::make_shared<qevClsAccount>();
    gone->id = 9999;
    gone->acctName = QStringLiteral("Closed Account");
    grid->je->list()->Add(-1, 10, false, gone, std::make_shared<qevClsPerson>(), nullptr, {});
    grid->fromJE();
    EXPECT_EQ(grid->cellText(1, 0), QStringLiteral("Closed Account"));
    grid->setRow(2, 0);
    EXPECT_EQ(grid->je->list()->item(1)->account()->id, 9999);
}

TEST_F(QBGridTest, APartyComesFromTheChooserAndGoesWithBackspace)
{
    line(QStringLiteral("Customer Notes"), 75, 0);
    chooser.nextCustomer = QStringLiteral("Ana Ruiz");
    grid->custButton()->click();
    EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("Ana Ruiz"));
    EXPECT_TRUE(grid->custButton()->isHidden());
    grid->setRow(2, 0);
    ASSERT_EQ(lines(), 1);
    EXPECT_NE(grid->je->list()->item(1)->cust()->id(), -1);

    // Entering the row again brings its customer back; Backspace removes it.
    grid->setRow(1, 0);
    EXPECT_EQ(grid->nameField()->text(), QStringLiteral("Ana Ruiz"));
    QTest::keyClick(grid->nameField(), Qt::Key_Backspace);
    EXPECT_EQ(grid->cellText(1, 3), QString());
    EXPECT_EQ(grid->je->list()->item(1)->cust()->id(), -1);
    EXPECT_FALSE(grid->custButton()->isHidden());

    // A chooser closed without a choice leaves the row without a party.
    chooser.nextVendor.clear();
    grid->vendButton()->click();
    EXPECT_EQ(grid->cellText(1, 3), QString());
    EXPECT_FALSE(grid->vendButton()->isHidden());
}

// On a row whose line has a customer the chooser starts from the line's
// customer; closed without a choice it leaves that customer on the row,
// though another was picked in the box meanwhile.
TEST_F(QBGridTest, AChooserClosedWithoutAChoiceKeepsTheLinesCustomer)
{
    grid->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
    line(QStringLiteral("Customer Notes"), 75, 0);
    chooser.nextCustomer = QStringLiteral("Ana Ruiz");
    grid->custButton()->click();
    grid->setRow(2, 0);
    grid->setRow(1, 0);
    ASSERT_EQ(grid->nameField()->text(), QStringLiteral("Ana Ruiz"));

    chooser.nextCustomer = QStringLiteral("Bo Diaz");
    grid->nameField()->setFocus();
    QTest::keyClick(grid->nameField(), Qt::Key_B);
    ASSERT_EQ(grid->cellText(1, 3), QStringLiteral("Bo Diaz"));
    grid->debitBox()->textBox()->setFocus();
    QCoreApplication::processEvents();

    chooser.nextCustomer.clear();
    grid->nameField()->setFocus();
    QTest::keyClick(grid->nameField(), Qt::Key_B);
    EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("Ana Ruiz"));
    grid->setRow(2, 0);
    EXPECT_EQ(grid->je->list()->item(1)->cust()->FullName(false), QStringLiteral("Ana Ruiz"));
}

TEST_F(QBGridTest, GetListTakesTheRowBeingEdited)
{
    line(QStringLiteral("Checking"), 30, 0);
    const auto list = grid->getList();
    ASSERT_EQ(list->Count(), 1);
    EXPECT_NEAR(list->item(1)->amount, 30, 0.005);
    EXPECT_EQ(list.get(), grid->je->list().get());
}

// A blank box takes a click and shows its text; a box entered has its whole
// amount selected; a box left holding an amount blanks the other box, one
// left at 0 does not.
TEST_F(QBGridTest, EnteringAndLeavingTheAmountBoxes)
{
    grid->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
    line(QStringLiteral("Checking"), 150, 0);
    grid->setRow(2, 0); // the new row is offered a credit of 150.00
    ASSERT_FALSE(grid->debitBox()->ShowText());
    QTest::mouseClick(grid->debitBox(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(grid->debitBox()->ShowText());
    EXPECT_TRUE(grid->debitBox()->textBox()->hasFocus());
    grid->creditBox()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(grid->debitBox()->ShowText());
    EXPECT_EQ(grid->creditBox()->textBox()->selectedText(), grid->creditBox()->textBox()->text());
    EXPECT_TRUE(grid->creditBox()->textBox()->text().startsWith(QStringLiteral("150")));
    grid->picker()->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(grid->debitBox()->ShowText());
    EXPECT_NEAR(grid->creditBox()->value(), 150.00, 0.005);
    EXPECT_EQ(grid->cellText(2, 2), QStringLiteral("150.00"));
}

// Tab walks the editors of the row and leaves the name field; a key that
// types nothing passes through it; a typed key opens the chooser.
TEST_F(QBGridTest, TheKeyboardWalksTheEditorsAndOnlyATypedKeyOpensTheChooser)
{
    grid->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
    line(QStringLiteral("Customer Notes"), 75, 0);
    grid->picker()->setFocus(Qt::TabFocusReason);
    const QWidget* const path[] = {grid->debitBox()->textBox(), grid->creditBox()->textBox(),
                                   grid->nameField()};
    for (const QWidget* expected : path) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    ASSERT_TRUE(grid->nameField()->hasFocus());
    QTest::keyClick(grid->nameField(), Qt::Key_Shift);
    QTest::keyClick(grid->nameField(), Qt::Key_Right);
    EXPECT_EQ(chooser.opened, 0);
    QTest::keyClick(grid->nameField(), Qt::Key_A);
    EXPECT_EQ(chooser.opened, 1);
    QTest::keyClick(grid->nameField(), Qt::Key_Tab);
    EXPECT_EQ(chooser.opened, 1);
    EXPECT_FALSE(grid->nameField()->hasFocus());
}

// A cleared grid starts afresh: the chooser used on the last entry opens
// again for the next one.
TEST_F(QBGridTest, ClearLetsTheChooserOpenAgain)
{
    line(QStringLiteral("Customer Notes"), 75, 0);
    chooser.nextCustomer = QStringLiteral("Ana Ruiz");
    grid->custButton()->click();
    ASSERT_EQ(chooser.opened, 1);
    grid->Clear();
    EXPECT_EQ(grid->nameField()->text(), QString());
    grid->custButton()->click();
    EXPECT_EQ(chooser.opened, 2);
    EXPECT_EQ(grid->cellText(1, 3), QStringLiteral("Ana Ruiz"));
}

// An amount typed digit by digit into a box reached by Tab or by a click is
// the amount typed, as in every other amount box.
TEST_F(QBGridTest, AnAmountTypedIntoABoxIsTheAmountTyped)
{
    grid->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(grid.get()));
    choose(QStringLiteral("Checking"));
    grid->picker()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grid->debitBox()->textBox());
    QTest::keyClicks(grid->debitBox()->textBox(), QStringLiteral("100"));
    QTest::keyClick(grid->debitBox()->textBox(), Qt::Key_Tab);
    EXPECT_NEAR(grid->debitBox()->value(), 100, 0.005);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("100.00"));

    QTest::mouseClick(grid->debitBox()->textBox(), Qt::LeftButton);
    grid->debitBox()->textBox()->selectAll();
    QTest::keyClicks(grid->debitBox()->textBox(), QStringLiteral("250"));
    QTest::keyClick(grid->debitBox()->textBox(), Qt::Key_Tab);
    EXPECT_NEAR(grid->debitBox()->value(), 250, 0.005);
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("250.00"));
}
