#include "accounting/ui/qevFrmAccounts.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsBucket.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "accounting/ui/AccountingWindowsFixture.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevFrmJournalEntry.h"
#include "controls/fuvCtlNumberBox.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "support/WindowScreenshot.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The Accounts window: the chart, an account's register lines and what a
// double click on one opens, the account page, roles and items.

namespace {

class AccountsWindowTest : public AccountingWindowsTest {
protected:
    std::unique_ptr<qevFrmAccounts> openWindow()
    {
        auto window = std::make_unique<qevFrmAccounts>(services, &chooser);
        window->show();
        return window;
    }
    static QStringList comboTexts(const QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
        return texts;
    }
    static int rowOf(const QTableWidget* grid, const QString& text, int column)
    {
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, column) && grid->item(row, column)->text().contains(text))
                return row;
        return -1;
    }
    void showDetailsOf(qevFrmAccounts& window, qint32 accountId)
    {
        window.grdAccountList()->setCurrentCell(
            rowOf(window.grdAccountList(), QString::number(accountId), 0), 1);
        window.gridDoubleClicked();
    }
    // A stored hand-written entry: debit on one account, credit on another.
    qint32 storeEntry(qint32 debitAccount, qint32 creditAccount, double amount)
    {
        auto entry = std::make_shared<qevClsJournalEntry>();
        entry->internal = false;
        for (const auto& [account, credit] :
             {std::pair{debitAccount, false}, {creditAccount, true}}) {
            auto a = std::make_shared<qevClsAccount>();
            a->id = account;
            entry->list()->Add(-1, amount, credit, a, std::make_shared<qevClsPerson>(),
                               std::make_shared<qevClsCompany>(), {});
        }
        qevClsErrorMsgs errmsgs;
        services.addJournalEntry(*entry, errmsgs);
        services.calls.clear();
        return entry->id;
    }
};

} // namespace

TEST_F(AccountsWindowTest, OpeningOffersEveryUnboundRoleAndTheChart)
{
    addAccount(QStringLiteral("Checking"), 2, QStringLiteral("1010"));
    auto window = openWindow();
    const QStringList roles = comboTexts(window->cboBucket());
    ASSERT_EQ(roles.size(), 24);
    EXPECT_EQ(roles.first(), QStringLiteral("Vehicle In Inventory"));
    EXPECT_EQ(roles.last(), QStringLiteral("Bad Debt Closed Account"));
    EXPECT_FALSE(roles.contains(QStringLiteral("Note Discount")));
    EXPECT_FALSE(roles.contains(QStringLiteral("Sold Note")));
    EXPECT_EQ(window->grdAssociatedAccounts()->rowCount(), 1);
    EXPECT_GE(rowOf(window->grdAccountList(), QStringLiteral("Checking"), 1), 1);
    EXPECT_EQ(window->cmdShowDetails()->text(), QStringLiteral("Show Details"));
    saveWindowScreenshot(*window, QStringLiteral("qevFrmAccounts.png"));
    window->tabs()->setCurrentIndex(1);
    saveWindowScreenshot(*window, QStringLiteral("qevFrmAccounts-buckets.png"));
    window->tabs()->setCurrentIndex(2);
    saveWindowScreenshot(*window, QStringLiteral("qevFrmAccounts-items.png"));
}

// The chart's two columns share the grid as it stands in the open window,
// so an account's number and name show whole.
TEST_F(AccountsWindowTest, TheChartsColumnsShareTheShownGrid)
{
    addAccount(QStringLiteral("Accumulated Depreciation"), 4, QStringLiteral("1710"));
    auto window = openWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTableWidget* grid = window->grdAccountList();
    const int row = rowOf(grid, QStringLiteral("Accumulated"), 1);
    ASSERT_GE(row, 1);
    saveWindowScreenshot(*window, QStringLiteral("qevFrmAccounts-chart-columns.png"));
    // Half the grid each (the last one takes what is left over).
    const int half = grid->width() / 2;
    EXPECT_GE(grid->columnWidth(1), half - 4);
    EXPECT_LE(grid->columnWidth(1), half);
    EXPECT_GE(grid->columnWidth(2), half - 4);
    EXPECT_GT(grid->columnWidth(1),
              grid->fontMetrics().horizontalAdvance(grid->item(row, 1)->text()));
}

TEST_F(AccountsWindowTest, ARoleIsOfferedOnlyAccountsOfItsType)
{
    addAccount(QStringLiteral("Sales Tax Payable"), 13);
    addAccount(QStringLiteral("Car Sales"), 8);
    auto window = openWindow();
    window->cboBucket()->setCurrentIndex(
        window->cboBucket()->findText(QStringLiteral("Car Sales Tax")));
    EXPECT_EQ(comboTexts(window->cboAccount()->combo()).size(), 1);
    EXPECT_TRUE(window->cboAccount()->acct(QStringLiteral("Sales Tax Payable")));
}

TEST_F(AccountsWindowTest, RebindingAnAccountOffersItsOldRoleAgain)
{
    const qint32 sales = addAccount(QStringLiteral("Car Sales"), 8);
    bindRole(sales, 9);
    auto window = openWindow();
    const QString role9 = qevClsBucket::descriptionOf(9);
    const QString role10 = qevClsBucket::descriptionOf(10);
    EXPECT_EQ(window->grdAssociatedAccounts()->rowCount(), 2);
    EXPECT_FALSE(comboTexts(window->cboBucket()).contains(role9));

    window->cboBucket()->setCurrentIndex(window->cboBucket()->findText(role10));
    window->cboAccount()->setListIndex(
        window->cboAccount()->acct(QStringLiteral("Car Sales"))->ListPosition);
    window->associateClicked();
    // The account held "Late Fee": binding it moves the role without a
    // question, and the old role is offered again.
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Success!|Associated!")});
    EXPECT_EQ(
        value(QStringLiteral("SELECT bucketid FROM tblAccounts WHERE ID = ?"), {sales}).toInt(),
        10);
    EXPECT_TRUE(comboTexts(window->cboBucket()).contains(role9));
    EXPECT_FALSE(comboTexts(window->cboBucket()).contains(role10));
    EXPECT_GE(rowOf(window->grdAssociatedAccounts(), role10, 0), 1);
    EXPECT_EQ(window->cboAccount()->combo()->count(), 0);
    // Emptying the picker leaves its text box as it was.
    EXPECT_EQ(window->cboAccount()->textBox()->text(), QStringLiteral("Car Sales"));
}

// Before a role is chosen the account picker offers the whole chart, as
// every account picker does when it is made.
TEST_F(AccountsWindowTest, TheRolesAccountPickerStartsWithTheWholeChart)
{
    addAccount(QStringLiteral("Checking"), 2, QStringLiteral("1010"));
    addAccount(QStringLiteral("Car Sales"), 8);
    addAccount(QStringLiteral("Sales Tax Payable"), 13);
    auto window = openWindow();
    EXPECT_EQ(comboTexts(window->cboAccount()->combo()).size(), 3);
    EXPECT_TRUE(window->cboAccount()->acct(QStringLiteral("Car Sales")));
    EXPECT_EQ(window->cboAccount()->ListIndex(), -1);
}

// The shown parent and its tick stay when the type changes or the page is
// started afresh; only a choice in the parent list changes them.
TEST_F(AccountsWindowTest, ATypeChoiceAndNextKeepTheShownParent)
{
    const qint32 vehicles = addAccount(QStringLiteral("Vehicles"), 12, QStringLiteral("1500"));
    addAccount(QStringLiteral("Trucks"), 12, QStringLiteral("1510"), vehicles);
    auto window = openWindow();
    window->grdAccountList()->setCurrentCell(
        rowOf(window->grdAccountList(), QStringLiteral("Trucks"), 1), 1);
    window->editAccount();
    auto* shownParent = window->findChild<QLineEdit*>(QStringLiteral("txtParentAccount"));
    auto* hasParent = window->findChild<QCheckBox*>(QStringLiteral("chkHasParent"));
    ASSERT_EQ(shownParent->text(), QStringLiteral("1500 - Vehicles"));
    ASSERT_TRUE(hasParent->isChecked());

    window->cboAccountType()->setCurrentIndex(
        window->cboAccountType()->findText(QStringLiteral("Expense")));
    EXPECT_EQ(window->cboParentAccount()->currentIndex(), -1);
    EXPECT_EQ(shownParent->text(), QStringLiteral("1500 - Vehicles"));
    EXPECT_TRUE(hasParent->isChecked());

    window->nextClicked();
    EXPECT_EQ(shownParent->text(), QStringLiteral("1500 - Vehicles"));
    EXPECT_TRUE(hasParent->isChecked());

    // Clearing the tick takes the parent away.
    QTest::mouseClick(hasParent, Qt::LeftButton);
    EXPECT_TRUE(shownParent->text().isEmpty());
    EXPECT_FALSE(hasParent->isChecked());
}

TEST_F(AccountsWindowTest, TheChartsMenuOffersNewEditAndASeparator)
{
    auto window = openWindow();
    const auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuAccountOptions"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), QStringLiteral("Account Optoins"));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions.at(0)->text(), QStringLiteral("&New"));
    EXPECT_EQ(actions.at(1)->text(), QStringLiteral("&Edit"));
    EXPECT_TRUE(actions.at(2)->isSeparator());
    EXPECT_EQ(actions.at(2)->objectName(), QStringLiteral("menSep1"));
}

TEST_F(AccountsWindowTest, EscapeOnTheAccountPageLeavesThePageAsCancelDoes)
{
    auto window = openWindow();
    window->newAccount();
    window->txtAcctName()->setText(QStringLiteral("Fuel"));
    QTest::keyClick(window->txtAcctName(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->fmeAddAccount()->isHidden());
    EXPECT_FALSE(window->fmeAccountList()->isHidden());
    EXPECT_EQ(window->txtAcctName()->text(), QStringLiteral("Fuel"));
    // With the chart shown there is nothing typed to lose: Escape closes.
    QTest::keyClick(window->grdAccountList(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(AccountsWindowTest, BothCancelButtonsLeaveThePageKeepingItsFields)
{
    auto window = openWindow();
    for (const auto& [name, caption] :
         {std::pair{"cmdCancel(0)", "Cancel"}, {"cmdCancel(1)", "X"}}) {
        SCOPED_TRACE(name);
        window->newAccount();
        window->txtAcctName()->setText(QStringLiteral("Fuel"));
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromLatin1(caption));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(window->fmeAddAccount()->isHidden());
        EXPECT_FALSE(window->fmeAccountList()->isHidden());
        EXPECT_EQ(window->txtAcctName()->text(), QStringLiteral("Fuel"));
    }
}

TEST_F(AccountsWindowTest, AssociateWithNothingChosenSaysBothInOneBox)
{
    addAccount(QStringLiteral("Car Sales"), 8);
    auto window = openWindow();
    window->associateClicked();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral(
                                "Error.|Please select an account\r\nPlease select a bucket")});
    clearBoxes();
    window->cboAccount()->fillCombo();
    window->cboAccount()->setListIndex(0);
    window->associateClicked();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error.|Please select a bucket")});
    clearBoxes();
    window->associateItemsClicked();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Error.|Please select an Item")});
    EXPECT_TRUE(services.calls.isEmpty());
}

TEST_F(AccountsWindowTest, EachTypeShowsItsOwnParts)
{
    auto window = openWindow();
    window->newAccount();
    window->cboAccountType()->setCurrentIndex(
        window->cboAccountType()->findText(QStringLiteral("Credit Card")));
    EXPECT_FALSE(window->fmeOpeningBallance()->isHidden());
    EXPECT_FALSE(window->fmeAccountNumber()->isHidden());
    EXPECT_TRUE(window->fmeNote()->isHidden());
    EXPECT_EQ(window->lblAccountNumber()->text(), QStringLiteral("Credit Card Num"));
    saveWindowScreenshot(*window, QStringLiteral("qevFrmAccounts-page.png"));

    window->cboAccountType()->setCurrentIndex(
        window->cboAccountType()->findText(QStringLiteral("Expense")));
    EXPECT_TRUE(window->fmeOpeningBallance()->isHidden());
    EXPECT_TRUE(window->fmeAccountNumber()->isHidden());
    EXPECT_FALSE(window->fmeNote()->isHidden());
}

TEST_F(AccountsWindowTest, EditOnANonPostingAccountChoosesNoType)
{
    addAccount(QStringLiteral("Purchase Orders"), 10);
    auto window = openWindow();
    window->grdAccountList()->setCurrentCell(
        rowOf(window->grdAccountList(), QStringLiteral("Purchase Orders"), 1), 1);
    window->editAccount();
    EXPECT_FALSE(window->fmeAddAccount()->isHidden());
    EXPECT_EQ(window->cboAccountType()->currentIndex(), -1);
    EXPECT_EQ(window->txtAcctName()->text(), QStringLiteral("Purchase Orders"));
}

// A type the list does not offer is completed as typed text is: the list's
// first type is chosen on the way, its parts and parents shown, and then
// none is left chosen.
TEST_F(AccountsWindowTest, EditOnANonPostingAccountAfterAnotherPassesThroughTheFirstType)
{
    addAccount(QStringLiteral("Fuel"), 6);
    addAccount(QStringLiteral("Purchase Orders"), 10);
    auto window = openWindow();
    const QString first = window->cboAccountType()->itemText(0);
    window->grdAccountList()->setCurrentCell(
        rowOf(window->grdAccountList(), QStringLiteral("Fuel"), 1), 1);
    window->editAccount();
    ASSERT_EQ(window->cboAccountType()->currentText(), QStringLiteral("Expense"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdCancel(0)")),
                      Qt::LeftButton);
    window->grdAccountList()->setCurrentCell(
        rowOf(window->grdAccountList(), QStringLiteral("Purchase Orders"), 1), 1);
    window->editAccount();
    EXPECT_EQ(window->cboAccountType()->currentIndex(), -1);

    // What the first type shows, on a new account page of its own.
    auto reference = openWindow();
    reference->newAccount();
    reference->cboAccountType()->setCurrentIndex(0);
    ASSERT_EQ(reference->cboAccountType()->currentText(), first);
    EXPECT_EQ(window->fmeOpeningBallance()->isHidden(), reference->fmeOpeningBallance()->isHidden());
    EXPECT_EQ(window->fmeAccountNumber()->isHidden(), reference->fmeAccountNumber()->isHidden());
    EXPECT_EQ(window->fmeNote()->isHidden(), reference->fmeNote()->isHidden());
    EXPECT_EQ(window->lblAccountNumber()->text(), reference->lblAccountNumber()->text());
    EXPECT_EQ(comboTexts(window->cboParentAccount()), comboTexts(reference->cboParentAccount()));
    EXPECT_NE(first, QStringLiteral("Expense"));
}

// Choosing another parent moves the mark to it: the list is filled again
// with the chosen entry marked and chosen.
TEST_F(AccountsWindowTest, ChoosingAParentMarksItInTheRefilledList)
{
    const qint32 vehicles = addAccount(QStringLiteral("Vehicles"), 12, QStringLiteral("1500"));
    addAccount(QStringLiteral("Equipment"), 12, QStringLiteral("1600"));
    addAccount(QStringLiteral("Trucks"), 12, QStringLiteral("1510"), vehicles);
    auto window = openWindow();
    window->grdAccountList()->setCurrentCell(
        rowOf(window->grdAccountList(), QStringLiteral("Trucks"), 1), 1);
    window->editAccount();
    QComboBox* parents = window->cboParentAccount();
    const auto marked = [parents] {
        QStringList found;
        for (const QString& text : comboTexts(parents))
            if (text.startsWith(QStringLiteral("* ")))
                found.append(text);
        return found;
    };
    ASSERT_EQ(marked().size(), 1);
    ASSERT_TRUE(marked().first().contains(QStringLiteral("Vehicles")));
    int equipment = -1;
    for (int i = 0; i < parents->count(); ++i)
        if (parents->itemText(i).contains(QStringLiteral("Equipment")))
            equipment = i;
    ASSERT_GE(equipment, 0);
    parents->setCurrentIndex(equipment);
    ASSERT_EQ(marked().size(), 1) << comboTexts(parents).join(u'|').toStdString();
    EXPECT_TRUE(marked().first().contains(QStringLiteral("Equipment")));
    EXPECT_TRUE(parents->currentText().contains(QStringLiteral("Equipment")));
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("txtParentAccount"))->text(),
              QStringLiteral("1600 - Equipment"));
}

TEST_F(AccountsWindowTest, ANewAccountIsStoredAndListed)
{
    const qint32 parent = addAccount(QStringLiteral("Vehicles"), 12, QStringLiteral("1500"));
    auto window = openWindow();
    window->newAccount();
    window->cboAccountType()->setCurrentIndex(
        window->cboAccountType()->findText(QStringLiteral("Other Current Assets")));
    window->cboParentAccount()->setCurrentIndex(0);
    window->txtAcctName()->setText(QStringLiteral("Trucks"));
    window->txtNumber()->setText(QStringLiteral("1510"));
    window->okClicked();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(services.calls, QStringList{QStringLiteral("addaccount Trucks")});
    EXPECT_EQ(value(QStringLiteral("SELECT ParentAccountID FROM tblAccounts WHERE Name = ?"),
                    {QStringLiteral("Trucks")})
                  .toInt(),
              parent);
    EXPECT_TRUE(window->fmeAddAccount()->isHidden());
    EXPECT_GE(rowOf(window->grdAccountList(), QStringLiteral("Trucks"), 1), 1);

    // An account page that fails its checks stores nothing and keeps its text.
    window->newAccount();
    window->txtAcctName()->setText(QString(40, u'x'));
    clearBoxes();
    window->okClicked();
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(window->txtAcctName()->text(), QString(40, u'x'));
    EXPECT_EQ(count(QStringLiteral("tblAccounts")), 2);
}

TEST_F(AccountsWindowTest, EditWritesTheEditedAccountOnly)
{
    addAccount(QStringLiteral("Checking"), 2, QStringLiteral("1010"));
    const qint32 fuel = addAccount(QStringLiteral("Fuel"), 6, QStringLiteral("6200"));
    setColumn(fuel, QStringLiteral("Note"), QStringLiteral("diesel"));
    auto window = openWindow();
    window->grdAccountList()->setCurrentCell(
        rowOf(window->grdAccountList(), QStringLiteral("Fuel"), 1), 1);
    window->editAccount();
    EXPECT_EQ(window->txtNumber()->text(), QStringLiteral("6200"));
    EXPECT_EQ(window->txtNote()->text(), QStringLiteral("diesel"));
    window->txtAcctDescription()->setText(QStringLiteral("Lot trucks"));
    window->okClicked();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(count(QStringLiteral("tblAccounts")), 2);
    EXPECT_EQ(
        value(QStringLiteral("SELECT Number FROM tblAccounts WHERE ID = ?"), {fuel}).toString(),
        QStringLiteral("6200"));
    EXPECT_EQ(value(QStringLiteral("SELECT Note FROM tblAccounts WHERE ID = ?"), {fuel}).toString(),
              QStringLiteral("diesel"));
    EXPECT_EQ(value(QStringLiteral("SELECT Description FROM tblAccounts WHERE ID = ?"), {fuel})
                  .toString(),
              QStringLiteral("Lot trucks"));
}

// The opening balance of an account being edited is not shown on the page:
// its fields keep what they held, and the stored balance stays.
TEST_F(AccountsWindowTest, EditKeepsTheOpeningBalanceFieldsAndTheStoredBalance)
{
    const qint32 bank = addAccount(QStringLiteral("Checking"), 2, QStringLiteral("1010"));
    setColumn(bank, QStringLiteral("OpeningBallance"), 500.25);
    setColumn(bank, QStringLiteral("openingdate"), QDate(2024, 1, 2));
    auto window = openWindow();
    window->grdAccountList()->setCurrentCell(
        rowOf(window->grdAccountList(), QStringLiteral("Checking"), 1), 1);
    window->editAccount();
    const auto* balance = window->findChild<fuvCtlNumberBox*>(QStringLiteral("numOpenBallance"));
    const auto* date = window->findChild<QDateEdit*>(QStringLiteral("dtpOpenDate"));
    EXPECT_EQ(balance->value(), 0);
    EXPECT_EQ(date->date(), QDate::currentDate());
    EXPECT_FALSE(window->fmeOpeningBallance()->isEnabled());
    window->okClicked();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT OpeningBallance FROM tblAccounts WHERE ID = ?"), {bank})
                  .toDouble(),
              500.25);
}

TEST_F(AccountsWindowTest, AnAccountsLinesAreLoadedOnce)
{
    const qint32 bank = addAccount(QStringLiteral("Checking"), 2, QStringLiteral("1010"));
    services.lines.insert(bank, {{qevClsAccountDetail::PaymentGroup, 5, 0, 120}});
    auto window = openWindow();
    showDetailsOf(*window, bank);
    EXPECT_EQ(window->viewMode(), 1);
    EXPECT_EQ(window->cmdShowDetails()->text(), QStringLiteral("Show Accounts"));
    EXPECT_EQ(window->grdAccountList()->rowCount(), 2);
    saveWindowScreenshot(*window, QStringLiteral("qevFrmAccounts-details.png"));
    window->showDetailsClicked();
    EXPECT_EQ(window->viewMode(), 0);
    showDetailsOf(*window, bank);
    EXPECT_EQ(services.calls, QStringList{QStringLiteral("getAccountDetails %1").arg(bank)});

    // Kinds 6 and 7, and an invoice line, open nothing and change nothing.
    services.lines.insert(bank, {});
    window->accountDetails()->item(1)->tType = qevClsAccountDetail::CashedCheck;
    window->grdAccountList()->setCurrentCell(1, 1);
    window->gridDoubleClicked();
    window->accountDetails()->item(1)->tType = qevClsAccountDetail::BankDeposit;
    window->accountDetails()->item(1)->fromInvoice = true;
    window->gridDoubleClicked();
    EXPECT_EQ(window->accountDetails()->Count(), 1);
    EXPECT_EQ(services.calls.size(), 1);
}

TEST_F(AccountsWindowTest, AJournalLineTakingMoneyOutShowsAPayment)
{
    const qint32 bank = addAccount(QStringLiteral("Checking"), 2, QStringLiteral("1010"));
    const qint32 fuel = addAccount(QStringLiteral("Fuel"), 6);
    const qint32 entry = storeEntry(fuel, bank, 30);
    services.lines.insert(bank, {{qevClsAccountDetail::JournalEntry, entry, 0, 0}});
    auto window = openWindow();
    showDetailsOf(*window, bank);
    window->grdAccountList()->setCurrentCell(1, 1);
    QString title;
    bool findEnabled = true;
    whenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        if (auto* je = qobject_cast<qevFrmJournalEntry*>(modal))
            findEnabled = je->cmdFind()->isEnabled();
        modal->close();
    });
    window->gridDoubleClicked();
    EXPECT_EQ(title, QStringLiteral("Journal Entry"));
    EXPECT_FALSE(findEnabled);
    ASSERT_EQ(window->accountDetails()->Count(), 1);
    EXPECT_NEAR(window->accountDetails()->item(1)->Payment, 30, 0.005);
    EXPECT_EQ(window->grdAccountList()->item(1, 4)->text(), QStringLiteral("30.00"));
}

TEST_F(AccountsWindowTest, ADeletedEntrysLineIsDropped)
{
    const qint32 bank = addAccount(QStringLiteral("Checking"), 2, QStringLiteral("1010"));
    const qint32 fuel = addAccount(QStringLiteral("Fuel"), 6);
    const qint32 kept = storeEntry(bank, fuel, 12);
    const qint32 removed = storeEntry(bank, fuel, 45);
    services.lines.insert(bank, {{qevClsAccountDetail::JournalEntry, kept, 0, 12},
                                 {qevClsAccountDetail::JournalEntry, removed, 0, 45}});
    auto window = openWindow();
    showDetailsOf(*window, bank);
    window->grdAccountList()->setCurrentCell(2, 1);
    whenModal([](QWidget* modal) {
        if (auto* je = qobject_cast<qevFrmJournalEntry*>(modal))
            je->cmdDelete()->click();
        modal->close();
    });
    window->gridDoubleClicked();
    ASSERT_EQ(window->accountDetails()->Count(), 1);
    EXPECT_EQ(window->accountDetails()->item(1)->id, kept);
    EXPECT_EQ(window->grdAccountList()->rowCount(), 2);
    EXPECT_FALSE(services.entries.contains(removed));
}

TEST_F(AccountsWindowTest, AnItemIsMappedAndLeavesThePickList)
{
    auto window = openWindow();
    const int before = window->cboDXMItem()->count();
    ASSERT_GT(before, 0);
    window->cboDXMItem()->setCurrentIndex(0);
    window->txtQbItem()->setText(QStringLiteral("Doc Fee"));
    window->associateItemsClicked();
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Success!|Associated!")});
    EXPECT_EQ(window->cboDXMItem()->count(), before - 1);
    EXPECT_EQ(window->grdAssociatedItem()->rowCount(), 2);
    EXPECT_TRUE(window->txtQbItem()->text().isEmpty());
}

TEST_F(AccountsWindowTest, NextEmptiesThePageAndKeepsItShown)
{
    auto window = openWindow();
    window->newAccount();
    window->cboAccountType()->setCurrentIndex(
        window->cboAccountType()->findText(QStringLiteral("Expense")));
    window->txtAcctName()->setText(QStringLiteral("Fuel"));
    window->txtNote()->setText(QStringLiteral("diesel"));
    window->nextClicked();
    EXPECT_FALSE(window->fmeAddAccount()->isHidden());
    EXPECT_TRUE(window->txtAcctName()->text().isEmpty());
    EXPECT_TRUE(window->txtNote()->text().isEmpty());
    EXPECT_EQ(window->cboAccountType()->currentText(), QStringLiteral("Bank"));
    EXPECT_EQ(count(QStringLiteral("tblAccounts")), 0);
}

TEST_F(AccountsWindowTest, AnAccountCannotBePlacedUnderItselfOrItsSubAccount)
{
    const qint32 fuel = addAccount(QStringLiteral("Fuel"), 6, QStringLiteral("6200"));
    const qint32 diesel = addAccount(QStringLiteral("Diesel"), 6, QStringLiteral("6210"), fuel);
    for (const QString& parent : {QStringLiteral("Fuel"), QStringLiteral("Diesel")}) {
        auto window = openWindow();
        window->grdAccountList()->setCurrentCell(
            rowOf(window->grdAccountList(), QStringLiteral("6200 - Fuel"), 1), 1);
        window->editAccount();
        int index = -1;
        for (int i = 0; i < window->cboParentAccount()->count(); ++i)
            if (window->cboParentAccount()->itemText(i).contains(parent))
                index = i;
        ASSERT_GE(index, 0) << parent.toStdString();
        window->cboParentAccount()->setCurrentIndex(index);
        clearBoxes();
        window->okClicked();
        EXPECT_EQ(boxes.shown().size(), 1) << parent.toStdString();
        EXPECT_TRUE(shownTexts().join(u'\n').contains(QStringLiteral("under itself")));
        EXPECT_FALSE(window->fmeAddAccount()->isHidden());
        auto reopened = openWindow();
        EXPECT_GE(rowOf(reopened->grdAccountList(), QStringLiteral("Diesel"), 1), 1);
    }
    EXPECT_TRUE(
        value(QStringLiteral("SELECT ParentAccountID FROM tblAccounts WHERE ID = ?"), {fuel})
            .isNull());
    EXPECT_EQ(
        value(QStringLiteral("SELECT ParentAccountID FROM tblAccounts WHERE ID = ?"), {diesel})
            .toInt(),
        fuel);
}

TEST_F(AccountsWindowTest, ATypeIsPickedFromTheListNotTyped)
{
    auto window = openWindow();
    window->newAccount();
    QComboBox* types = window->cboAccountType();
    types->setFocus();
    ASSERT_EQ(types->currentText(), QStringLiteral("Bank"));
    // Letters that begin other types choose nothing.
    QTest::keyClicks(types, QStringLiteral("Ex"));
    EXPECT_EQ(types->currentText(), QStringLiteral("Bank"));
    EXPECT_TRUE(window->fmeAccountNumber()->isVisibleTo(window.get()));
    // The arrow keys still move through the list.
    QTest::keyClick(types, Qt::Key_Down);
    EXPECT_EQ(types->currentIndex(), 1);
}

TEST_F(AccountsWindowTest, LinesThatCouldNotBeReadAreAskedForAgain)
{
    const qint32 bank = addAccount(QStringLiteral("Checking"), 2, QStringLiteral("1010"));
    services.lines.insert(bank, {{qevClsAccountDetail::PaymentGroup, 5, 0, 120}});
    services.refuseDetailsWith = QStringLiteral("The register is out of reach.");
    auto window = openWindow();
    showDetailsOf(*window, bank);
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("Error.|An Error Has Occured: The register is out of "
                                         "reach.")});
    EXPECT_EQ(window->viewMode(), 0);
    // A second try reads again instead of showing an empty register.
    clearBoxes();
    showDetailsOf(*window, bank);
    EXPECT_EQ(shownTexts().size(), 1);
    EXPECT_EQ(window->viewMode(), 0);
    services.refuseDetailsWith.clear();
    clearBoxes();
    showDetailsOf(*window, bank);
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_EQ(window->viewMode(), 1);
    EXPECT_EQ(window->accountDetails()->Count(), 1);
    EXPECT_EQ(services.calls.size(), 3);
}

TEST_F(AccountsWindowTest, ThePayeeStartsEmptyAndTheGridCoverIsDownOnceTheChartIsWritten)
{
    addAccount(QStringLiteral("Checking"), 2, QStringLiteral("1010"));
    auto window = openWindow();
    ASSERT_NE(window->vendor, nullptr);
    auto* cover = window->findChild<QFrame*>(QStringLiteral("fmeHide"));
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->isVisible());
    // Another chart write (as after a save) leaves the cover down as well.
    window->resetClicked();
    EXPECT_FALSE(cover->isVisible());
    EXPECT_GE(rowOf(window->grdAccountList(), QStringLiteral("Checking"), 1), 1);
}
