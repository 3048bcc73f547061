#include "accounting/ui/qevFrmTransferFunds.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/ui/FundsFeature.h"
#include "accounting/ui/FundsWindowsFixture.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "support/WindowScreenshot.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

// The Transfer Funds window through the real facade on a fresh database.

using namespace Qt::Literals::StringLiterals;

namespace {

class TransferFundsWindowTest : public FundsWindowsTest {
protected:
    std::unique_ptr<qevFrmTransferFunds> openWindow(int action, bool edit = false)
    {
        auto window = std::make_unique<qevFrmTransferFunds>(*funds, choosers);
        window->setEdit(edit);
        window->setFormAction(action);
        window->show();
        return window;
    }
    // The boxes shown since the last call, one "title|text" each, the lines
    // of a text joined by "\n".
    QString takeBoxes() { return boxes.take().join(u"\n---\n"_s).replace(u"\r\n"_s, u"\n"_s); }
    void transfer(qevFrmTransferFunds& window, qint32 from, qint32 to, double amount)
    {
        window.cboAccount(0)->selectItem(from, true, false);
        window.cboTransferTo()->selectItem(to, true, false);
        window.amountBox(0)->setValue(amount);
        window.dateBox(0)->setDate(QDate(2024, 5, 2));
        window.actionButton(0)->click();
    }
};

} // namespace

TEST_F(TransferFundsWindowTest, TransferChecksComeInOrderOneBoxPerPress)
{
    auto window = openWindow(1);
    EXPECT_EQ(window->windowTitle(), u"Transfer Funds"_s);
    window->actionButton(0)->click();
    EXPECT_EQ(takeBoxes(), u"Error.|You have not chosen a company as the dealership company.\n"
                           u"Please choose where to transfer funds.\n"
                           u"Please choose an account to transfer from\n"
                           u"Please enter an amount to transfer that is greater than 0"_s);
    addDealership();
    window->actionButton(0)->click();
    EXPECT_EQ(takeBoxes(), u"Error.|Please choose where to transfer funds.\n"
                           u"Please choose an account to transfer from\n"
                           u"Please enter an amount to transfer that is greater than 0"_s);
    transfer(*window, checking, checking, 100);
    EXPECT_EQ(takeBoxes(),
              u"Error.|Please choose two different account to transfer money between."_s);
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);
}

TEST_F(TransferFundsWindowTest, EachPanelsAmountRunsFromZeroToJustBelowAHundredMillion)
{
    auto window = openWindow(1);
    for (int panel = 0; panel < 3; ++panel) {
        fuvCtlNumberBox* amount = window->amountBox(panel);
        amount->setValue(99999999.99);
        EXPECT_DOUBLE_EQ(amount->value(), 99999999.99) << panel;
        amount->setValue(100000000);
        EXPECT_DOUBLE_EQ(amount->value(), 99999999.99) << panel;
        amount->setValue(-5);
        EXPECT_DOUBLE_EQ(amount->value(), 0) << panel;
    }
}

TEST_F(TransferFundsWindowTest, ATransferIsStoredUpdatedAndDeleted)
{
    addDealership();
    auto window = openWindow(1);
    transfer(*window, checking, savings, 1500.25);
    EXPECT_EQ(takeBoxes(), u"Success!|Funds Transferred"_s);
    ASSERT_EQ(count(u"tblTransactionRegister"_s), 1);
    const qint32 id = value(u"SELECT ID FROM tblTransactionRegister"_s).toInt();
    EXPECT_EQ(value(u"SELECT AccountID FROM tblTransactionRegister"_s).toInt(), checking);
    EXPECT_EQ(count(u"tblTransactionLines"_s,
                    u"memo = 'fund transfer' AND amount = 1500.25 AND "
                    u"accountid = ?"_s,
                    {savings}),
              1);
    // Reset leaves the receiving account chosen.
    EXPECT_EQ(window->cboTransferTo()->acct()->id, savings);
    EXPECT_EQ(window->cboAccount(0)->acct(), nullptr);
    saveWindowScreenshot(*window, u"qevFrmTransferFunds-transfer.png"_s);

    auto edit = openWindow(1, true);
    EXPECT_EQ(edit->windowTitle(), u"Edit Fund Transfer"_s);
    EXPECT_EQ(edit->actionButton(0)->text(), u"Update Fund Transfer"_s);
    edit->fundTransfer->fromID(id);
    edit->fillFromFundTransfer();
    EXPECT_DOUBLE_EQ(edit->amountBox(0)->value(), 1500.25);
    edit->amountBox(0)->setValue(900);
    edit->actionButton(0)->click();
    EXPECT_EQ(takeBoxes(), u"Success!|Fund Transfer Updated!"_s);
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"ID = ?"_s, {id}), 1);
    EXPECT_EQ(count(u"tblTransactionLines"_s), 1);
    EXPECT_DOUBLE_EQ(value(u"SELECT amount FROM tblTransactionLines"_s).toDouble(), 900);
    EXPECT_FALSE(edit->edit());

    auto removal = openWindow(1, true);
    removal->fundTransfer->fromID(id);
    removal->fillFromFundTransfer();
    removal->chkDelete(0)->setChecked(true);
    removal->actionButton(0)->click();
    EXPECT_EQ(takeBoxes(), u"Success!|Fund Transfer Deleted!"_s);
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);
    EXPECT_TRUE(removal->edit());
}

TEST_F(TransferFundsWindowTest, FeesAreAddedEditedAndDeleted)
{
    auto window = openWindow(2);
    EXPECT_EQ(window->windowTitle(), u"Add Fee"_s);
    EXPECT_TRUE(window->chkDelete(1)->isHidden());
    window->actionButton(1)->click();
    EXPECT_EQ(takeBoxes(), u"Error.|Please choose a fee amount greater than 0\n"
                           u"Please choose an account to associate fee with"_s);
    // An account without a fee account, a description too long.
    window->cboAccount(1)->selectItem(savings, true, false);
    window->amountBox(1)->setValue(12.5);
    window->txtDescription()->setFocus();
    QTest::keyClicks(window->txtDescription(), QString(51, u'x'));
    window->actionButton(1)->click();
    EXPECT_EQ(takeBoxes(), u"Error.|Fee must be 50 characters or less.\n"
                           u"Account Fee to be added to is missing."_s);
    EXPECT_EQ(count(u"tblFees"_s), 0);

    window->cboAccount(1)->selectItem(checking, true, false);
    window->txtDescription()->clear();
    QTest::keyClicks(window->txtDescription(), u"Service charge"_s);
    window->dateBox(1)->setDate(QDate(2024, 5, 2));
    saveWindowScreenshot(*window, u"qevFrmTransferFunds-fee.png"_s);
    window->actionButton(1)->click();
    EXPECT_EQ(takeBoxes(), u"Success!|Fee Added!"_s);
    EXPECT_EQ(count(u"tblFees"_s), 1);
    EXPECT_TRUE(window->txtDescription()->text().isEmpty());

    // Found by its charged account, the fee carries only its credit line;
    // the update writes both lines again.
    qevClsErrorMsgs errors;
    auto found =
        funds->getFeeList(errors, {}, checking, -1, -1, EmptyDates::noDate(), EmptyDates::noDate());
    ASSERT_EQ(found->Count(), 1);
    auto edit = openWindow(2, true);
    edit->Fee = found->item(1);
    edit->fillFromFee();
    EXPECT_EQ(edit->cboAccount(1)->acct()->id, checking);
    EXPECT_EQ(edit->txtDescription()->text(), u"Service charge"_s);
    edit->amountBox(1)->setValue(20);
    edit->actionButton(1)->click();
    EXPECT_EQ(takeBoxes(), u"Success!|Fee Edited!"_s);
    EXPECT_EQ(edit->windowTitle(), u"Add Fee"_s);
    EXPECT_EQ(count(u"tblJournalEntryLines"_s, u"amount = 20"_s), 2);
    EXPECT_EQ(count(u"tblJournalEntryLines"_s), 2);

    found = funds->getFeeList(errors, u"serv"_s, -1, -1, -1, EmptyDates::noDate(),
                              EmptyDates::noDate());
    ASSERT_EQ(found->Count(), 1);
    auto removal = openWindow(2, true);
    removal->Fee = found->item(1);
    removal->fillFromFee();
    removal->chkDelete(1)->setChecked(true);
    removal->actionButton(1)->click();
    EXPECT_EQ(takeBoxes(), u"Success!|Fee Deleted!"_s);
    EXPECT_EQ(count(u"tblFees"_s), 0);
    EXPECT_EQ(count(u"tblJournalEntry"_s), 0);
}

TEST_F(TransferFundsWindowTest, InvestmentsNeedAnInvestorAndAreAddedEditedAndDeleted)
{
    addPerson(8, u"Ann"_s, u"Lee"_s);
    addCompany(9, u"Lee Holdings"_s);
    auto window = openWindow(3);
    EXPECT_EQ(window->windowTitle(), u"Add Investment"_s);
    EXPECT_TRUE(window->optCustomer()->isChecked());
    window->cboAccount(2)->selectItem(checking, true, false);
    window->amountBox(2)->setValue(5000);
    QTest::mouseClick(window->findChild<QPushButton*>(u"cmdGetInvestor"_s), Qt::LeftButton);
    EXPECT_TRUE(window->txtInvestor()->text().isEmpty());
    window->actionButton(2)->click();
    EXPECT_EQ(takeBoxes(), u"Error.|Investor is missing."_s);

    choosers.personId = 8;
    choosers.personFirst = u"Ann"_s;
    choosers.personLast = u"Lee"_s;
    QTest::mouseClick(window->findChild<QPushButton*>(u"cmdGetInvestor"_s), Qt::LeftButton);
    EXPECT_EQ(window->txtInvestor()->text(), u"Ann Lee"_s);
    saveWindowScreenshot(*window, u"qevFrmTransferFunds-investment.png"_s);
    window->actionButton(2)->click();
    EXPECT_EQ(takeBoxes(), u"Success!|Investment Added!"_s);
    ASSERT_EQ(count(u"tblInvestments"_s), 1);
    EXPECT_EQ(choosers.asked, (QStringList{u"person, new allowed"_s, u"person, new allowed"_s}));

    // Opened from an account's register: one save and the window closes.
    qevClsAccountDetail line;
    line.tType = qevClsAccountDetail::Investment;
    line.id = 1;
    FundsFeature::Windows windows{funds.get(), &choosers};
    choosers.companyId = 9;
    choosers.companyName = u"Lee Holdings"_s;
    QStringList seen;
    whenModal([&](QWidget* modal) {
        QPointer<qevFrmTransferFunds> shown = qobject_cast<qevFrmTransferFunds*>(modal);
        ASSERT_TRUE(shown);
        seen.append(shown->windowTitle());
        seen.append(shown->txtInvestor()->text());
        shown->optVendor()->setChecked(true);
        shown->findChild<QPushButton*>(u"cmdGetInvestor"_s)->click();
        shown->amountBox(2)->setValue(7500);
        shown->actionButton(2)->click();
        if (shown)
            seen.append(shown->isVisible() ? u"open"_s : u"closed"_s);
    });
    EXPECT_EQ(FundsFeature::openInvestment(windows, line, checking, nullptr),
              qevFrmAccounts::DrillResult::Updated);
    EXPECT_EQ(seen, (QStringList{u"Edit Investment"_s, u"Ann Lee"_s, u"closed"_s}));
    EXPECT_EQ(takeBoxes(), u"Success!|Investment Edited!"_s);
    EXPECT_DOUBLE_EQ(line.Deposit, 7500);
    EXPECT_EQ(line.Payee, u"Lee Holdings"_s);
    EXPECT_TRUE(value(u"SELECT custInvestor FROM tblInvestments"_s).isNull());

    // The line stays only on the register of the account the money went
    // to: opened from the owner's equity side it goes when the window
    // closes, saved or not.
    qevClsAccountDetail equityLine = line;
    whenModal([&](QWidget* modal) {
        auto* shown = qobject_cast<qevFrmTransferFunds*>(modal);
        ASSERT_TRUE(shown);
        shown->findChild<QPushButton*>(u"cmdExit"_s)->click();
    });
    EXPECT_EQ(FundsFeature::openInvestment(windows, equityLine, equity, nullptr),
              qevFrmAccounts::DrillResult::Removed);
    EXPECT_EQ(count(u"tblInvestments"_s), 1);

    qevClsErrorMsgs errors;
    auto removal = openWindow(3, true);
    ASSERT_TRUE(funds->loadInvestment(1, *removal->investment, errors));
    removal->fillFromInvestment();
    removal->chkDelete(2)->setChecked(true);
    removal->actionButton(2)->click();
    EXPECT_EQ(takeBoxes(), u"Success!|Investment Deleted!"_s);
    EXPECT_EQ(count(u"tblInvestments"_s), 0);
    // An investment removed meanwhile still opens, empty, under its id;
    // closed without a save, its register line goes.
    QStringList gone;
    whenModal([&](QWidget* modal) {
        auto* shown = qobject_cast<qevFrmTransferFunds*>(modal);
        ASSERT_TRUE(shown);
        gone << shown->windowTitle() << shown->txtInvestor()->text()
             << QString::number(shown->investment->id);
        shown->findChild<QPushButton*>(u"cmdExit"_s)->click();
    });
    EXPECT_EQ(FundsFeature::openInvestment(windows, line, checking, nullptr),
              qevFrmAccounts::DrillResult::Removed);
    EXPECT_EQ(gone, (QStringList{u"Edit Investment"_s, QString(), u"1"_s}));
    EXPECT_TRUE(takeBoxes().isEmpty());
}

TEST_F(TransferFundsWindowTest, BalancesAndOutstandingChecksOfTheChosenAccounts)
{
    const QDate today = QDate::currentDate();
    addJournal(1, today.addDays(-3), checking, equity, 1000);
    addJournal(2, today, checking, equity, 250);
    qevClsTransaction check;
    check.account().id = checking;
    check.transactiondate = today.addDays(-1).startOfDay();
    check.CheckNumber = u"1001"_s;
    auto supplies = std::make_shared<qevClsAccount>();
    supplies->id = expense;
    check.list().Add(40, u"paper"_s, supplies, -1);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(check.addToDB(errors));

    auto window = openWindow(1);
    QTest::mouseClick(window->findChild<QPushButton*>(u"cmdGetBallanceInfoTransfer(0)"_s),
                      Qt::LeftButton);
    EXPECT_EQ(takeBoxes(), MessageBox::programTitle() + u"|Please choose an account"_s);
    window->cboAccount(0)->selectItem(checking, true, false);
    window->cboTransferTo()->selectItem(savings, true, false);
    QTest::mouseClick(window->findChild<QPushButton*>(u"cmdGetBallanceInfoTransfer(0)"_s),
                      Qt::LeftButton);
    EXPECT_TRUE(window->ballanceShown(0));
    EXPECT_TRUE(window->ballanceShown(1));
    EXPECT_DOUBLE_EQ(window->numTodaysBallance(0)->value(), 1210);
    EXPECT_DOUBLE_EQ(window->numBallanceYesterday(0)->value(), 960);
    EXPECT_DOUBLE_EQ(window->numTodaysBallance(1)->value(), 0);
    EXPECT_FALSE(window->noOutstandingShown(0));
    EXPECT_TRUE(window->noOutstandingShown(1));
    EXPECT_EQ(window->grdOutstandingChecks(0)->rowCount(), 2);
    saveWindowScreenshot(*window, u"qevFrmTransferFunds-balances.png"_s);

    window->chkDoNotListOutstandingChecks(0)->setChecked(true);
    QTest::mouseClick(window->findChild<QPushButton*>(u"cmdGetBallanceInfoTransfer(0)"_s),
                      Qt::LeftButton);
    EXPECT_TRUE(window->noOutstandingShown(0));

    // A fee panel fills balance panel 0 only; a non-bank account hides the box.
    auto fee = openWindow(2);
    fee->cboAccount(1)->selectItem(checking, true, false);
    EXPECT_FALSE(fee->chkDoNotListOutstandingChecks(1)->isHidden());
    QTest::mouseClick(fee->findChild<QPushButton*>(u"cmdGetBallanceInfoTransfer(1)"_s),
                      Qt::LeftButton);
    EXPECT_TRUE(fee->ballanceShown(0));
    EXPECT_FALSE(fee->ballanceShown(1));
    window->chkDoNotListOutstandingChecks(0)->setChecked(true);
    window->cboAccount(0)->selectItem(expense, true, false);
    EXPECT_TRUE(window->chkDoNotListOutstandingChecks(0)->isHidden());
    EXPECT_FALSE(window->chkDoNotListOutstandingChecks(0)->isChecked());
    EXPECT_FALSE(window->outstandingFrameShown(0));
}

// At the size the window opens with, each column of the outstanding-checks
// grid is wide enough for its heading and for a check's date, number, memo
// and amount.
TEST_F(TransferFundsWindowTest, TheOutstandingChecksAreReadableAtTheOpeningSize)
{
    qevClsTransaction check;
    check.account().id = checking;
    check.transactiondate = QDate(2026, 12, 28).startOfDay();
    check.CheckNumber = u"10245"_s;
    check.memo = u"Tires"_s;
    auto supplies = std::make_shared<qevClsAccount>();
    supplies->id = expense;
    check.list().Add(12345.67, u"Tires"_s, supplies, -1);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(check.addToDB(errors));

    auto window = openWindow(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->cboAccount(0)->selectItem(checking, true, false);
    window->cboTransferTo()->selectItem(savings, true, false);
    QTest::mouseClick(window->findChild<QPushButton*>(u"cmdGetBallanceInfoTransfer(0)"_s),
                      Qt::LeftButton);
    const QTableWidget& grid = *window->grdOutstandingChecks(0);
    ASSERT_EQ(grid.rowCount(), 2);
    ASSERT_EQ(grid.item(1, 4)->text(), u"$12,345.67"_s);
    const QFontMetrics metrics(grid.font());
    // A cell draws its text inside a small margin on each side.
    const int margins =
        2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    for (int row = 0; row < grid.rowCount(); ++row) {
        for (int column = 0; column < grid.columnCount(); ++column) {
            const QString text =
                grid.item(row, column) ? grid.item(row, column)->text() : QString();
            SCOPED_TRACE(text.toStdString());
            EXPECT_LE(metrics.horizontalAdvance(text) + margins, grid.columnWidth(column));
        }
    }
    saveWindowScreenshot(*window, u"qevFrmTransferFunds-outstanding.png"_s);
}

// The window has no busy check of its own on closing: its close box closes
// it whatever it is doing.
TEST_F(TransferFundsWindowTest, TheCloseBoxClosesTheWindowAlsoWhileBusy)
{
    auto window = openWindow(1);
    ASSERT_TRUE(window->isVisible());
    modMainForm::beginBusy(window.get());
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    modMainForm::endBusy(window.get());
}
