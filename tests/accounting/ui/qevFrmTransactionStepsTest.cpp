#include "accounting/RegisterLineDeal.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/ui/AccountingWindowsFixture.h"
#include "accounting/ui/VoreCheckServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevCtrlCheckGrid.h"
#include "accounting/ui/qevFrmJournalEntry.h"
#include "accounting/ui/qevFrmPrintChecks.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "app/qevClsPreferences.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"
#include "support/VehicleRows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The Write Check window's button steps: captions, Delete, closing after a
// refused Save + Close, Previous without an account, and the checks Print
// hands to the print window.

using namespace Qt::Literals::StringLiterals;

namespace {

const QString notRecorded =
    u"|You have not recorded the new Transaction. Do you want to record it now?"_s;

class TransactionStepsTest : public AccountingWindowsTest {
protected:
    void SetUp() override
    {
        AccountingWindowsTest::SetUp();
        bank = addAccount(u"Checking"_s, 2, u"1010"_s);
        savings = addAccount(u"Savings"_s, 2, u"1020"_s);
        expense = addAccount(u"Office Supplies"_s, 6);
        checks = std::make_unique<VoreCheckServices>(client, 1);
    }

    std::unique_ptr<qevFrmTransaction> openWindow()
    {
        auto window = std::make_unique<qevFrmTransaction>(*checks, &services, &chooser, &prefs);
        window->show();
        return window;
    }

    // A check of the account, still to be printed unless it has a number.
    qint32 storeCheck(qint32 account, double amount, const QString& number = {})
    {
        qevClsTransaction stored;
        stored.account().id = account;
        stored.transactiondate = QDate(2026, 3, 2).startOfDay();
        stored.toPrint = number.isEmpty();
        stored.CheckNumber = number;
        auto line = std::make_shared<qevClsAccount>();
        line->id = expense;
        stored.list().Add(amount, QString(), line, -1);
        qevClsErrorMsgs errmsgs;
        EXPECT_TRUE(stored.addToDB(errmsgs)) << errmsgs.Display().toStdString();
        return stored.id;
    }

    // A new check with a payee and an amount, on no account.
    static void fillNewCheck(qevFrmTransaction& window, qint32 account)
    {
        window.choosePayee();
        qevCtrlCheckGrid& grid = *window.grid();
        grid.setRow(1);
        grid.accountEditor()->selectItem(account, true, false);
        grid.amountEditor()->setValue(40);
        grid.setRow(2);
    }

    static QString amountCell(const qevFrmTransaction& window, int row)
    {
        const QTableWidgetItem* item = window.grid()->grid()->item(row - 1, 1);
        return item ? item->text() : QString();
    }

    qevClsVoreClient client;
    std::unique_ptr<VoreCheckServices> checks;
    qevClsPreferences prefs;
    qint32 bank = -1;
    qint32 savings = -1;
    qint32 expense = -1;
};

TEST_F(TransactionStepsTest, ClearAndVoidTakeTheirPlainCaptions)
{
    auto window = openWindow();
    QPushButton* clear = window->button(u"cmdClear"_s);
    QPushButton* voiding = window->button(u"cmdVoid"_s);
    window->fromTransaction();
    EXPECT_EQ(clear->text(), u"Clear"_s);
    EXPECT_EQ(voiding->text(), u"Void"_s);
    voiding->click();
    EXPECT_EQ(voiding->text(), u"Un-void"_s);
    voiding->click();
    EXPECT_EQ(voiding->text(), u"Void"_s);
    window->Transaction->id = storeCheck(bank, 20, u"900"_s);
    window->fromTransaction();
    EXPECT_EQ(clear->text(), u"Revert"_s);
    window->clearForm();
    EXPECT_EQ(clear->text(), u"Clear"_s);
}

TEST_F(TransactionStepsTest, DeleteRemovesTheShownCheckWithoutAQuestion)
{
    const qint32 id = storeCheck(bank, 75, u"1001"_s);
    auto window = openWindow();
    qevClsErrorMsgs errmsgs;
    window->Transaction = checks->loadCheck(id, errmsgs);
    window->fromTransaction();
    window->button(u"cmdDelete"_s)->click();
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);
    EXPECT_EQ(window->Transaction->id, -1);
    EXPECT_FALSE(window->button(u"cmdDelete"_s)->isEnabled());
}

// Save + Close stays the way the window closes once it was pressed: a
// refused save leaves it set, so a later close asks no new-check question.
TEST_F(TransactionStepsTest, ACloseAfterARefusedSaveAndCloseAsksNothingNew)
{
    chooser.nextVendor = u"Acme Parts"_s;
    auto window = openWindow();
    fillNewCheck(*window, expense);
    window->button(u"cmdSaveClose"_s)->click();
    ASSERT_TRUE(window->isVisible());
    EXPECT_FALSE(shownTexts().contains(notRecorded));
    clearBoxes();
    boxes.answerNext(MessageBox::Answer::Cancel);
    window->close();
    EXPECT_FALSE(shownTexts().contains(notRecorded)) << shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);
}

// Previous records (or asks about) the shown check before it looks for an
// account; Next looks for the account first.
TEST_F(TransactionStepsTest, PreviousAsksAboutTheNewCheckBeforeItWantsAnAccount)
{
    chooser.nextVendor = u"Acme Parts"_s;
    auto window = openWindow();
    fillNewCheck(*window, expense);
    boxes.answerNext(MessageBox::Answer::Cancel);
    window->button(u"cmdPrevious"_s)->click();
    EXPECT_EQ(shownTexts(), QStringList{notRecorded});
    clearBoxes();
    boxes.answerNext(MessageBox::Answer::No);
    window->button(u"cmdPrevious"_s)->click();
    EXPECT_EQ(shownTexts(), (QStringList{notRecorded, u"|Please choose an account"_s}));
    clearBoxes();
    window->button(u"cmdNext"_s)->click();
    EXPECT_EQ(shownTexts(), QStringList{u"|Please choose an account"_s});
}

// The to-be-printed checks are fetched once, for the account the window
// opened on; choosing another account does not fetch them again.
TEST_F(TransactionStepsTest, PrintHandsOnTheChecksFetchedForTheFirstAccount)
{
    storeCheck(bank, 30);
    storeCheck(savings, 40);
    storeCheck(savings, 50);
    prefs.setLastCheckAccount(bank);
    auto window = openWindow();
    window->accountBox()->selectItem(savings, true, false);
    qint32 listed = -1;
    whenModal([&listed](QWidget* modal) {
        auto* print = qobject_cast<qevFrmPrintChecks*>(modal);
        ASSERT_NE(print, nullptr);
        listed = print->checks->Count();
        print->close();
    });
    window->button(u"cmdPrint"_s)->click();
    EXPECT_EQ(listed, 1);
}

// A left row shows its amount with two decimals, a balanced or loaded one
// as plain number text, a voided one as 0.
TEST_F(TransactionStepsTest, SplitAmountCellsShowTheFormOfWhatWroteThem)
{
    auto window = openWindow();
    qevCtrlCheckGrid& grid = *window->grid();
    const auto fill = [&grid](int row, qint32 account, double amount) {
        grid.setRow(row);
        grid.accountEditor()->selectItem(account, true, false);
        grid.amountEditor()->setValue(amount);
    };
    fill(1, expense, 60);
    grid.setRow(2);
    EXPECT_EQ(amountCell(*window, 1), u"60.00"_s);
    fill(2, savings, 40);
    grid.setRow(1);
    EXPECT_EQ(amountCell(*window, 2), u"40.00"_s);
    grid.setCheckTotal(120);
    EXPECT_EQ(amountCell(*window, 2), u"60"_s);
    EXPECT_EQ(amountCell(*window, 1), u"60.00"_s);
    grid.voidTransaction();
    EXPECT_EQ(amountCell(*window, 1), u"0"_s);
    EXPECT_EQ(amountCell(*window, 2), u"0"_s);

    auto shown = std::make_shared<qevClsTransaction>();
    auto line = std::make_shared<qevClsAccount>();
    line->id = expense;
    shown->list().Add(150, QString(), line, -1);
    shown->list().Add(12.5, QString(), line, -1);
    window->Transaction = shown;
    window->fromTransaction();
    EXPECT_EQ(amountCell(*window, 1), u"150"_s);
    EXPECT_EQ(amountCell(*window, 2), u"12.5"_s);
    grid.setRow(2);
    EXPECT_EQ(amountCell(*window, 1), u"150.00"_s);
}

// The deal editor searches on a typed character and takes a vehicle off the
// line on Backspace; Tab leaves it as it leaves any box.
TEST_F(TransactionStepsTest, TabLeavesTheDealEditorWithoutASearch)
{
    auto window = openWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    qevCtrlCheckGrid& grid = *window->grid();
    int searches = 0;
    grid.pickVehicle = [&searches] {
        ++searches;
        return std::shared_ptr<qevClsDeal>();
    };
    QLineEdit& deal = *grid.dealEditor();
    deal.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&deal] { return deal.hasFocus(); }));
    QTest::keyClick(&deal, Qt::Key_Tab);
    EXPECT_EQ(searches, 0);
    EXPECT_FALSE(deal.hasFocus());
    deal.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&deal] { return deal.hasFocus(); }));
    QTest::keyClick(&deal, Qt::Key_A);
    EXPECT_EQ(searches, 1);
}

// A negative check handed to a journal entry gives each line its account,
// amount and side only: the memos stay on the check.
TEST_F(TransactionStepsTest, TheJournalEntryOfANegativeCheckTakesNoMemos)
{
    chooser.nextVendor = u"Acme Parts"_s;
    prefs.setLastCheckAccount(bank);
    auto window = openWindow();
    window->choosePayee();
    window->memoBox()->setText(u"refund"_s);
    qevCtrlCheckGrid& grid = *window->grid();
    grid.setRow(1);
    grid.accountEditor()->selectItem(expense, true, false);
    grid.amountEditor()->setValue(-50);
    grid.memoEditor()->setText(u"returned toner"_s);
    grid.setRow(2);
    QStringList memos;
    qint32 lines = 0;
    whenModal([&memos, &lines](QWidget* modal) {
        if (auto* entry = qobject_cast<qevFrmJournalEntry*>(modal)) {
            for (const auto& line : entry->je->list()->NewEnum()) {
                ++lines;
                memos.append(line->memo);
            }
        }
        modal->close();
    });
    boxes.answerNext(MessageBox::Answer::Yes);
    window->button(u"cmdSaveNew"_s)->click();
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(memos, (QStringList{QString(), QString()}));
}

// The window grows by the warning's room while it warns of sold vehicles,
// and takes its own height again when it shows a check without one or is
// cleared.
TEST_F(TransactionStepsTest, TheWindowGrowsWhileItWarnsOfSoldVehicles)
{
    VehicleRows vehicles;
    vehicles.add(1, u"1FTEX15H1RKA00001"_s, 1);
    auto window = openWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const int own = window->height();
    auto check = std::make_shared<qevClsTransaction>();
    check->account().id = bank;
    check->list().Add(10, QString(), std::make_shared<qevClsAccount>(), 1);
    window->Transaction = check;
    window->fromTransaction();
    ASSERT_FALSE(window->warningLabel()->text().isEmpty());
    EXPECT_EQ(window->height(), own + fuvModControls::twipsToPixelsY(9150 - 7410));
    window->clearForm();
    EXPECT_EQ(window->height(), own);
    window->Transaction = check;
    window->fromTransaction();
    window->Transaction = std::make_shared<qevClsTransaction>();
    window->fromTransaction();
    EXPECT_EQ(window->height(), own);
}

} // namespace
