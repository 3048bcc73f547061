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

#include <QLineEdit>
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
