#include "accounting/ui/qevFrmTransaction.h"

#include "accounting/RegisterLineDeal.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountDetail.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLine.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsPendingCheckList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "accounting/ui/AccountingFeature.h"
#include "accounting/ui/AccountingWindowsFixture.h"
#include "accounting/ui/RegisterRemovalChecks.h"
#include "accounting/ui/VoreCheckServices.h"
#include "accounting/ui/qevCtlQBGrid.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevCtrlCheckGrid.h"
#include "accounting/ui/qevCtrlCheckedGrid.h"
#include "accounting/ui/qevFrmAccounting.h"
#include "accounting/ui/qevFrmAccounts.h"
#include "accounting/ui/qevFrmJournalEntry.h"
#include "accounting/ui/qevFrmPendingChecks.h"
#include "accounting/ui/qevFrmPrintChecks.h"
#include "app/qevClsPreferences.h"
#include "common/fuvModMath.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "parties/ui/qevFrmConfirmRemove.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "platform/ui/WidgetMessageBoxPort.h"
#include "service/qevClsVoreClient.h"
#include "support/FakePreviewPort.h"
#include "support/VehicleRows.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

// The Write Check window through the real facade on a fresh database.

using namespace Qt::Literals::StringLiterals;

namespace {

class TransactionWindowTest : public AccountingWindowsTest {
protected:
    void SetUp() override
    {
        AccountingWindowsTest::SetUp();
        bank = addAccount(u"Checking"_s, 2, u"1010"_s);
        card = addAccount(u"Visa"_s, 4);
        expense = addAccount(u"Office Supplies"_s, 6);
        rent = addAccount(u"Rent"_s, 6);
        checks = std::make_unique<VoreCheckServices>(client, 1);
    }

    std::unique_ptr<qevFrmTransaction> openWindow()
    {
        auto window = std::make_unique<qevFrmTransaction>(*checks, &services, &chooser, &prefs);
        window->show();
        return window;
    }

    // Row n of the grid: account, amount and memo typed into its editors.
    static void fillRow(qevFrmTransaction& window, int row, qint32 account, double amount,
                        const QString& memo = {})
    {
        qevCtrlCheckGrid& grid = *window.grid();
        grid.setRow(row);
        grid.accountEditor()->selectItem(account, true, false);
        grid.amountEditor()->setValue(amount);
        grid.memoEditor()->setText(memo);
    }

    static QString cell(const qevFrmTransaction& window, int row, int column)
    {
        const QTableWidgetItem* item = window.grid()->grid()->item(row - 1, column);
        return item ? item->text() : QString();
    }

    qevClsVoreClient client;
    std::unique_ptr<VoreCheckServices> checks;
    qevClsPreferences prefs;
    qint32 bank = -1;
    qint32 card = -1;
    qint32 expense = -1;
    qint32 rent = -1;
};

TEST_F(TransactionWindowTest, TheGridBalancesItsLinesAgainstTheCheckTotal)
{
    auto window = openWindow();
    qevCtrlCheckGrid& grid = *window->grid();
    EXPECT_EQ(grid.rowsVisible(), 6) << "the window asks for six rows after loadCtrl";
    EXPECT_EQ(grid.Rows(), 20);
    EXPECT_EQ(grid.Cols(), 4);
    grid.setCheckTotal(100);
    EXPECT_DOUBLE_EQ(grid.amountEditor()->value(), 100);
    EXPECT_EQ(cell(*window, 1, 1), u"100.00"_s);
    EXPECT_DOUBLE_EQ(window->totalBox()->value(), 100);

    fillRow(*window, 1, expense, 60);
    grid.setRow(2);
    ASSERT_EQ(grid.check().list().Count(), 1);
    EXPECT_DOUBLE_EQ(grid.checkTotal(), 60);
    EXPECT_DOUBLE_EQ(window->totalBox()->value(), 60);
    grid.setCheckTotal(100);
    EXPECT_DOUBLE_EQ(grid.amountEditor()->value(), 40);
    EXPECT_EQ(grid.check().list().Count(), 1);
    grid.accountEditor()->selectItem(rent, true, false);
    grid.setRow(9);
    EXPECT_EQ(grid.Row(), 2);
    grid.setRow(3);
    ASSERT_EQ(grid.check().list().Count(), 2);
    EXPECT_DOUBLE_EQ(grid.check().list().item(2)->amount, 40);

    grid.setRow(1);
    grid.setCheckTotal(120);
    EXPECT_DOUBLE_EQ(grid.check().list().item(2)->amount, 60);
    EXPECT_EQ(cell(*window, 2, 1), u"60"_s);
    EXPECT_EQ(grid.getList().Count(), 2);
    EXPECT_EQ(grid.getList().Count(), 2);
    // addLine runs the click processing of the row the grid has selected.
    grid.grid()->setCurrentCell(1, 0);
    grid.addLine();
    EXPECT_EQ(grid.Row(), 2);
}

TEST_F(TransactionWindowTest, TheEditorsStandOverTheRowBeingEditedAndFollowTheClickedColumn)
{
    auto window = openWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    qevCtrlCheckGrid& grid = *window->grid();
    QTableWidget& table = *grid.grid();
    // Three tenths of the width for Account, Deal and Memo, one for Amount,
    // each six pixels narrower.
    const double shares[] = {0.3, 0.1, 0.3, 0.3};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(table.columnWidth(column),
                  int(fuvModMath::roundTo(grid.width() * shares[column], 0)) - 6)
            << column;
    EXPECT_EQ(grid.memoEditor()->width(), table.columnWidth(3) - 1);
    EXPECT_EQ(grid.amountEditor()->width(), table.columnWidth(1));

    // With line 1 filled in, a click on the Memo cell of row 2 moves the
    // editors onto that row and gives the memo editor the focus; a click in
    // the Amount column gives it the amount editor.
    fillRow(*window, 1, expense, 60);
    struct Case {
        int row;
        int column;
        QWidget* focused;
    };
    for (const Case& c : {Case{2, 3, grid.memoEditor()}, Case{1, 1, grid.amountEditor()}}) {
        const QRect cellRect = table.visualRect(table.model()->index(c.row - 1, c.column));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cellRect.center());
        ASSERT_EQ(grid.Row(), c.row);
        const QPoint cellTop = table.viewport()->mapTo(&grid, cellRect.topLeft());
        const QPoint gridLeft = table.viewport()->mapTo(&grid, QPoint(0, 0));
        EXPECT_EQ(grid.memoEditor()->y(), cellTop.y()) << c.row;
        EXPECT_EQ(grid.memoEditor()->x(), gridLeft.x() + table.columnWidth(0) +
                                              table.columnWidth(1) + table.columnWidth(2));
        EXPECT_EQ(grid.dealEditor()->y(), cellTop.y());
        EXPECT_EQ(grid.amountEditor()->x(), gridLeft.x() + table.columnWidth(0) + 1);
        EXPECT_TRUE(grid.memoEditor()->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&c] { return c.focused->hasFocus(); })) << c.column;
    }

    // Row 2 scrolled below sight hides the editors; scrolled back, they
    // stand over it again.
    grid.setRow(2);
    table.setRowHeight(0, table.viewport()->height() + 10);
    table.scrollTo(table.model()->index(1, 0), QAbstractItemView::PositionAtTop);
    EXPECT_TRUE(grid.memoEditor()->isVisible());
    table.scrollToTop();
    EXPECT_FALSE(grid.memoEditor()->isVisible());
    EXPECT_FALSE(grid.accountEditor()->isVisible());
}

// The amount editor of the split grid takes its design settings.
TEST_F(TransactionWindowTest, TheSplitAmountEditorHasItsDesignSettings)
{
    auto window = openWindow();
    const fuvCtlNumberBox& amount = *window->grid()->amountEditor();
    EXPECT_DOUBLE_EQ(amount.Min(), -99999.99);
    EXPECT_DOUBLE_EQ(amount.Max(), 99999.99);
    EXPECT_EQ(amount.Alignment(), 1) << "right";
    EXPECT_TRUE(amount.AutoSelect());
    EXPECT_EQ(amount.DataFormat(), u"0.00"_s);
    EXPECT_EQ(amount.Text(), u"0.00"_s);
    EXPECT_EQ(amount.font().family(), u"Tahoma"_s);
}

// Shown for the first time, before any click, the editors of row 1 stand
// over its cells.
TEST_F(TransactionWindowTest, TheEditorsStandOverRowOneWhenTheWindowOpens)
{
    auto window = openWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    qevCtrlCheckGrid& grid = *window->grid();
    QTableWidget& table = *grid.grid();
    const auto cellLeft = [&](int column) {
        const QRect cellRect = table.visualRect(table.model()->index(0, column));
        return table.viewport()->mapTo(&grid, cellRect.topLeft());
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid.dealEditor()->x() == cellLeft(2).x(); }))
        << "deal editor at " << grid.dealEditor()->x() << ", its cell at " << cellLeft(2).x();
    EXPECT_EQ(grid.memoEditor()->x(), cellLeft(3).x());
    EXPECT_EQ(grid.memoEditor()->y(), cellLeft(3).y());
    EXPECT_EQ(grid.accountEditor()->x(), cellLeft(0).x() + 1);
    EXPECT_EQ(grid.amountEditor()->x(), cellLeft(1).x() + 1);
}

TEST_F(TransactionWindowTest, TheAmountInWordsIsFilledWithStarsToSeventyFourCharacters)
{
    const struct {
        double amount;
        QString words;
    } cases[] = {
        {100, u"One hundred zero dollars and 00/100"_s.leftJustified(74, u'*')},
        {-5, QString(74, u'*')},
    };
    for (const auto& c : cases) {
        auto window = openWindow();
        window->accountBox()->selectItem(bank, true, false);
        fillRow(*window, 1, expense, c.amount);
        window->grid()->setRow(2);
        EXPECT_EQ(window->wordsLabel()->text(), c.words) << c.amount;
    }
}

TEST_F(TransactionWindowTest, WritingACheckStoresItToBePrintedAndAsksNothing)
{
    chooser.nextVendor = u"Acme Parts"_s;
    auto window = openWindow();
    window->accountBox()->selectItem(bank, true, false);
    window->payeeBox()->setFocus();
    window->choosePayee();
    EXPECT_EQ(window->payeeBox()->text(), u"Acme Parts"_s);
    window->dateBox()->setDate(QDate(2026, 3, 5));
    window->memoBox()->setText(u"March supplies"_s);
    fillRow(*window, 1, expense, 100, u"Paper"_s);
    fillRow(*window, 2, rent, 20.5);
    window->grid()->setRow(3);
    EXPECT_DOUBLE_EQ(window->totalBox()->value(), 120.5);
    EXPECT_TRUE(window->wordsLabel()->text().startsWith(u"One hundred twenty dollars and 50/100"_s))
        << window->wordsLabel()->text().toStdString();
    EXPECT_EQ(window->wordsLabel()->text().size(), 74);
    saveWindowScreenshot(*window, u"qevFrmTransaction.png"_s);

    window->button(u"cmdSaveNew"_s)->click();
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"toprint = ? AND AccountID = ?"_s, {true, bank}),
              1);
    EXPECT_EQ(count(u"tblTransactionLines"_s), 2);
    EXPECT_EQ(value(u"SELECT Payment_To FROM tblTransactionRegister"_s).toInt(), 71);
    EXPECT_EQ(window->Transaction->id, -1);
    EXPECT_EQ(window->unPrintedChecks->Count(), 1);

    // A new check without payee or amount is neither asked about nor stored.
    window->button(u"cmdSaveClose"_s)->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 1);
    EXPECT_EQ(prefs.lastCheckAccount(), bank);
}

TEST_F(TransactionWindowTest, AStoredCheckIsVoidedRevertedAndDeleted)
{
    auto stored = std::make_unique<qevClsTransaction>();
    stored->account().id = bank;
    stored->transactiondate = QDate(2026, 3, 1).startOfDay();
    stored->CheckNumber = u"1001"_s;
    stored->memo = QString(98, u'm');
    auto line = std::make_shared<qevClsAccount>();
    line->id = expense;
    stored->list().Add(75, QString(), line, -1);
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(stored->addToDB(errmsgs));

    auto window = openWindow();
    window->Transaction = checks->loadCheck(stored->id, errmsgs);
    window->fromTransaction();
    EXPECT_EQ(window->button(u"cmdClear"_s)->text(), u"Revert"_s);
    window->memoBox()->setText(u"changed"_s);
    window->button(u"cmdClear"_s)->click();
    EXPECT_EQ(window->memoBox()->text(), QString(98, u'm'));

    // Voiding starts from the check's own memo, not from what the box holds.
    window->memoBox()->setText(u"typed since"_s);
    window->button(u"cmdVoid"_s)->click();
    // The memo keeps its end: of "VOID:" only the last two characters fit.
    EXPECT_EQ(window->memoBox()->text(), u"D:"_s + QString(98, u'm'));
    EXPECT_DOUBLE_EQ(window->totalBox()->value(), 0);
    boxes.answerNext(MessageBox::Answer::Yes);
    window->button(u"cmdSaveNew"_s)->click();
    EXPECT_TRUE(
        value(u"SELECT void FROM tblTransactionRegister WHERE ID = ?"_s, {stored->id}).toBool());
    EXPECT_EQ(value(u"SELECT SUM(amount) FROM tblTransactionLines WHERE transactionID = ?"_s,
                    {stored->id})
                  .toDouble(),
              0);

    window->Transaction = checks->loadCheck(stored->id, errmsgs);
    window->fromTransaction();
    EXPECT_TRUE(window->voidStamp()->isVisible());
    window->button(u"cmdDelete"_s)->click();
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);
    EXPECT_EQ(count(u"tblTransactionLines"_s), 0);
}

TEST_F(TransactionWindowTest, ANegativeCheckGoesToAJournalEntry)
{
    auto window = openWindow();
    window->accountBox()->selectItem(bank, true, false);
    chooser.nextVendor = u"Acme Parts"_s;
    window->choosePayee();
    window->dateBox()->setDate(QDate(2026, 3, 7));
    fillRow(*window, 1, expense, -50);
    window->grid()->setRow(2);
    QStringList journal;
    whenModal([&journal](QWidget* modal) {
        auto* entry = qobject_cast<qevFrmJournalEntry*>(modal);
        if (entry) {
            for (const auto& line : entry->je->list()->NewEnum())
                journal.append(QString::number(line->amount) +
                               (line->subtracted ? u" credit"_s : u" debit"_s));
            journal.append(entry->dateBox()->date().toString(Qt::ISODate));
        }
        modal->close();
    });
    boxes.answerNext(MessageBox::Answer::Yes);
    window->button(u"cmdSaveNew"_s)->click();
    EXPECT_EQ(journal, (QStringList{u"50 credit"_s, u"50 debit"_s, u"2026-03-07"_s}));
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);
    EXPECT_TRUE(window->isVisible());
}

// Opened as the program opens it, the window that handed a negative check
// to a journal entry from Save + New is there again, cleared, when the
// journal entry closes: it is still the modal window the dealer works in.
TEST_F(TransactionWindowTest, SaveNewComesBackToTheWindowAfterTheJournalEntry)
{
    qevFrmTransaction window(*checks, &services, &chooser, &prefs);
    bool backForANewCheck = false;
    QString payeeAfter;
    QTimer watch(&window);
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, &window, [&] {
        if (QApplication::activeModalWidget() != &window || !window.isVisible())
            return;
        watch.stop();
        backForANewCheck = true;
        payeeAfter = window.findChild<QLineEdit*>(u"txtPayee"_s)->text();
        window.done(QDialog::Accepted);
    });
    whenModal([&](QWidget* modal) {
        if (modal != &window)
            return;
        window.accountBox()->selectItem(bank, true, false);
        chooser.nextVendor = u"Acme Parts"_s;
        window.choosePayee();
        fillRow(window, 1, expense, -50);
        window.grid()->setRow(2);
        whenModal([](QWidget* journal) { journal->close(); });
        boxes.answerNext(MessageBox::Answer::Yes);
        window.button(u"cmdSaveNew"_s)->click();
        watch.start();
    });
    EXPECT_EQ(window.exec(), QDialog::Accepted);
    EXPECT_TRUE(backForANewCheck) << "the window closed with the journal entry";
    EXPECT_TRUE(payeeAfter.isEmpty()) << payeeAfter.toStdString();
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);
}

TEST_F(TransactionWindowTest, ANegativeAmountIsRefusedAndTheBoxKeepsTheFocus)
{
    auto window = openWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QLineEdit* box = window->totalBox()->textBox();
    box->setFocus();
    window->totalBox()->setValue(-25);
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(boxes.take(), QStringList{u"|You cannot record a negative transaction"_s});
    EXPECT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); })) << "back in the box";
    EXPECT_FALSE(box->text().isEmpty());
    EXPECT_EQ(box->selectedText(), box->text()) << "the whole amount is selected";
    EXPECT_DOUBLE_EQ(window->grid()->checkTotal(), 0) << "the amount is not taken";
}

// The refusal shown in a real, modal message box: once the box is closed and
// the window is given back, the dealer is in the amount box with the whole
// amount selected, whatever the box's own focus handling did meanwhile.
TEST_F(TransactionWindowTest, ANegativeAmountToldInARealBoxLeavesTheAmountSelected)
{
    auto window = openWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    WidgetMessageBoxPort real(window.get());
    MessageBoxPort* const scripted = MessageBox::port();
    QLineEdit* box = window->totalBox()->textBox();
    QLineEdit* memo = window->findChild<QLineEdit*>(u"txtMemo"_s);
    ASSERT_NE(memo, nullptr);
    // Left with Tab, then with a click on the memo box.
    const std::function<void()> leave[] = {[box] { QTest::keyClick(box, Qt::Key_Tab); },
                                           [memo] {
                                               QTest::mouseClick(memo, Qt::LeftButton);
                                           }};
    for (const auto& leaveTheBox : leave) {
        MessageBox::setPort(&real);
        QString told;
        WindowTesting::whenModal("QMessageBox", [&told](QWidget* shown) {
            told = static_cast<QMessageBox*>(shown)->text();
            static_cast<QMessageBox*>(shown)->accept();
        });
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, u"-25"_s);
        ASSERT_DOUBLE_EQ(window->totalBox()->value(), -25);
        leaveTheBox();
        const bool wasTold = QTest::qWaitFor([&told] { return !told.isEmpty(); });
        MessageBox::setPort(scripted);
        ASSERT_TRUE(wasTold);
        EXPECT_EQ(told, u"You cannot record a negative transaction"_s);
        // What the window manager does when a modal box closes.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_TRUE(QTest::qWaitFor([box] {
            return box->hasFocus() && !box->text().isEmpty() && box->selectedText() == box->text();
        })) << "focus in the box: "
            << box->hasFocus() << ", text [" << box->text().toStdString() << "], selected ["
            << box->selectedText().toStdString() << "]";
        EXPECT_DOUBLE_EQ(window->grid()->checkTotal(), 0) << "the amount is not taken";
    }
}

TEST_F(TransactionWindowTest, TheAccountingWindowOpensBothModes)
{
    qevFrmAccounting::Openers openers =
        AccountingFeature::openers(services, &chooser, checks.get(), &prefs);
    EXPECT_TRUE(openers.contains(u"cmdMakePayment"_s));
    EXPECT_TRUE(openers.contains(u"cmdCreditCard"_s));
    qevFrmAccounting hub(openers);
    EXPECT_TRUE(hub.button(u"cmdMakePayment"_s)->isEnabled());
    EXPECT_TRUE(hub.button(u"cmdCreditCard"_s)->isEnabled());
    QString caption;
    bool numberShown = true;
    whenModal([&](QWidget* modal) {
        caption = modal->windowTitle();
        if (auto* window = qobject_cast<qevFrmTransaction*>(modal)) {
            numberShown =
                window->checkNumberBox()->isVisible() || window->toBePrinted()->isVisible();
            window->accountBox()->selectItem(card, true, false);
            window->dateBox()->setDate(QDate(2026, 2, 2));
            chooser.nextVendor = u"Fuel Stop"_s;
            window->choosePayee();
            fillRow(*window, 1, expense, 33.25);
            window->grid()->setRow(2);
            window->button(u"cmdSaveClose"_s)->click();
        }
    });
    hub.open(u"cmdCreditCard"_s);
    EXPECT_EQ(caption, u"Credit Card Transaction"_s);
    EXPECT_FALSE(numberShown);
    EXPECT_EQ(value(u"SELECT Clear_date FROM tblTransactionRegister WHERE AccountID = ?"_s, {card})
                  .toDate(),
              QDate(2026, 2, 2));
    EXPECT_FALSE(value(u"SELECT toprint FROM tblTransactionRegister"_s).toBool());
    EXPECT_EQ(prefs.lastCreditAccount(), card);
}

TEST_F(TransactionWindowTest, AQueuedCheckIsChosenWrittenAndLeavesTheQueue)
{
    auto window = openWindow();
    window->button(u"cmdPending"_s)->click();
    EXPECT_EQ(shownTexts(), QStringList{u"Error.|There are no pending checks"_s});
    clearBoxes();

    const qint32 inventory = addAccount(u"Inventory"_s, 12);
    const qint32 costOfGoods = addAccount(u"Cost of cars"_s, 3);
    bindRole(inventory, 1);
    bindRole(costOfGoods, 13);
    VehicleRows vehicles;
    vehicles.add(12, u"1FTEX15H1RKA00012"_s, 0);
    for (const double amount : {4500.0, 80.0}) {
        qevClsPendingCheck pending;
        pending.check().transactiondate = QDate(2026, 3, 2).startOfDay();
        pending.check().toPrint = true;
        pending.check().memo = u"Purchase"_s;
        auto costs = std::make_shared<qevClsAccount>();
        costs->id = costOfGoods;
        pending.check().list().Add(amount, u"Stock 12"_s, costs, 12);
        qevClsErrorMsgs errmsgs;
        ASSERT_TRUE(pending.addToDB(errmsgs));
    }
    window->accountBox()->selectItem(bank, true, false);
    whenModal([](QWidget* modal) {
        auto* list = qobject_cast<qevFrmPendingChecks*>(modal);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->grid()->rowCount(), 3);
        saveWindowScreenshot(*list, u"qevFrmPendingChecks.png"_s);
        // The grid's pop-up menu chooses and deletes as the buttons do.
        auto* options = list->findChild<QMenu*>(u"mnuOptions"_s);
        ASSERT_NE(options, nullptr);
        EXPECT_EQ(options->title(), u"Options"_s);
        auto* choose = list->findChild<QAction*>(u"mnuChoose"_s);
        auto* remove = list->findChild<QAction*>(u"mnuDelete"_s);
        ASSERT_TRUE(choose && remove);
        EXPECT_EQ(choose->text(), u"Choose"_s);
        EXPECT_EQ(remove->text(), u"Delete"_s);
        list->grid()->setCurrentCell(2, 0);
        remove->trigger();
        EXPECT_EQ(list->grid()->rowCount(), 2);
        EXPECT_TRUE(list->grid()->isEnabled());
        list->grid()->setCurrentCell(1, 0);
        choose->trigger();
    });
    window->button(u"cmdPending"_s)->click();
    EXPECT_EQ(count(u"tblPendingchecks"_s), 1);
    EXPECT_EQ(window->Transaction->pendingID, 1);
    // The vehicle is still in stock: the line moves to Inventory Asset.
    EXPECT_EQ(window->Transaction->list().item(1)->account->id, inventory);
    EXPECT_DOUBLE_EQ(window->totalBox()->value(), 4500);
    window->button(u"cmdSaveNew"_s)->click();
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(count(u"tblPendingchecks"_s), 0);
    EXPECT_EQ(count(u"tblTransactionLines"_s, u"stockNum = 12 AND accountid = ?"_s, {inventory}),
              1);
    EXPECT_FALSE(window->pendingLabel()->isVisible());
}

TEST_F(TransactionWindowTest, AChosenQueuedCheckIsShownBeforeItsListClosesAndKeepsNoStaleAccount)
{
    // No account holds Vehicle In Inventory: a line of a car in stock is
    // left without an account rather than on the one it was queued with.
    const qint32 costOfGoods = addAccount(u"Cost of cars"_s, 3);
    bindRole(costOfGoods, 13);
    VehicleRows vehicles;
    vehicles.add(12, u"1FTEX15H1RKA00012"_s, 0);
    vehicles.add(13, u"1FTEX15H1RKA00013"_s, 1);
    auto list = std::make_shared<qevClsPendingCheckList>();
    auto queued = std::make_shared<qevClsTransaction>();
    auto costs = std::make_shared<qevClsAccount>();
    costs->id = costOfGoods;
    queued->list().Add(4500, u"Stock 12"_s, costs, 12)->deal->car().setIsSold(true);
    queued->list().Add(300, u"Stock 13"_s, std::make_shared<qevClsAccount>(), 13);
    list->Add(5, queued);
    qevFrmPendingChecks* opened = nullptr;
    bool shownWhileOpen = false;
    qint32 lineAccount = 0;
    qevFrmPendingChecks window(*checks, list, [&](const qevClsPendingCheck& chosen) {
        shownWhileOpen = opened->isVisible();
        lineAccount = chosen.check().list().item(1)->account->id;
    });
    opened = &window;
    window.show();
    EXPECT_TRUE(window.findChild<QProgressBar*>(u"prgProgress"_s));
    // The user can widen a column by its heading.
    EXPECT_TRUE(window.grid()->horizontalHeader()->isVisible());
    EXPECT_EQ(window.grid()->horizontalHeaderItem(2)->text(), u"Name"_s);
    window.grid()->setCurrentCell(1, 0);
    window.openPendingCheck();
    EXPECT_TRUE(shownWhileOpen) << "the check is shown before the list closes";
    EXPECT_EQ(lineAccount, -1);
    // Each vehicle is marked as it stands now: 12 in stock, 13 sold.
    EXPECT_FALSE(queued->list().item(1)->deal->car().isSold());
    EXPECT_TRUE(queued->list().item(2)->deal->car().isSold());
    EXPECT_EQ(queued->list().item(2)->account->id, costOfGoods);
    EXPECT_EQ(queued->pendingID, 5);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TransactionWindowTest, PrintChecksNumbersTheTickedChecksOnceTheyPrinted)
{
    const QList<std::pair<double, QDate>> amounts{
        {150, QDate(2026, 3, 3)}, {80, QDate(2026, 3, 2)}, {50.25, QDate(2026, 3, 1)}};
    for (const auto& [amount, date] : amounts) {
        qevClsTransaction stored;
        stored.account().id = bank;
        stored.transactiondate = date.startOfDay();
        stored.toPrint = true;
        auto line = std::make_shared<qevClsAccount>();
        line->id = expense;
        stored.list().Add(amount, QString(), line, -1);
        qevClsErrorMsgs errmsgs;
        ASSERT_TRUE(stored.addToDB(errmsgs));
    }
    auto window = openWindow();
    window->accountBox()->selectItem(bank, true, false);
    QStringList printed;
    window->printer = [&printed](const std::vector<std::shared_ptr<qevClsTransaction>>& checks) {
        for (const auto& check : checks)
            printed.append(check->CheckNumber + u" "_s + QString::number(check->total()));
    };
    QStringList summaries;
    whenModal([&summaries, this](QWidget* modal) {
        auto* print = qobject_cast<qevFrmPrintChecks*>(modal);
        ASSERT_NE(print, nullptr);
        summaries.append(print->summary()->text());
        // The tick column is 180 twips; date and amount a sixth of the rest
        // each, the payee four sixths, each less 30.
        qevCtrlCheckedGrid& grid = *print->grid();
        EXPECT_EQ(grid.getColWidth(0), 180);
        EXPECT_NEAR(grid.getColWidth(2), 4 * (grid.getColWidth(1) + 30) - 30, 75);
        print->grid()->setChecked(1, false);
        summaries.append(print->summary()->text());
        print->grid()->setChecked(1, true);
        print->grid()->setChecked(2, false);
        print->firstNumber()->setValue(1001);
        saveWindowScreenshot(*print, u"qevFrmPrintChecks.png"_s);
        print->okClicked();
        summaries.append(print->summary()->text());
        print->close();
    });
    window->button(u"cmdPrint"_s)->click();
    EXPECT_EQ(summaries, (QStringList{u"There are 3 Checks to print for $280.25"_s,
                                      u"There are 2 Checks to print for $130.25"_s,
                                      u"There are 1 Checks to print for $80.00"_s}));
    EXPECT_EQ(printed, (QStringList{u"1001 150"_s, u"1002 50.25"_s}));
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"toprint = ?"_s, {true}), 1);
    EXPECT_EQ(value(u"SELECT Check_Number FROM tblTransactionRegister WHERE ID = 3"_s).toString(),
              u"1002"_s);
    EXPECT_EQ(value(u"SELECT Check_Number FROM tblTransactionRegister WHERE ID = 1"_s).toString(),
              u"1001"_s);
}

TEST_F(TransactionWindowTest, ThePrintSummaryCountsAndTotalsTheTickedChecks)
{
    const qint32 savings = addAccount(u"Savings"_s, 2, u"1020"_s);
    const QList<std::pair<qint32, double>> queued{{bank, 150}, {bank, 50.25}, {savings, 1234.5}};
    for (const auto& [account, amount] : queued) {
        qevClsTransaction stored;
        stored.account().id = account;
        stored.transactiondate = QDate(2026, 3, 2).startOfDay();
        stored.toPrint = true;
        auto line = std::make_shared<qevClsAccount>();
        line->id = expense;
        stored.list().Add(amount, QString(), line, -1);
        qevClsErrorMsgs errmsgs;
        ASSERT_TRUE(stored.addToDB(errmsgs)) << errmsgs.Display().toStdString();
    }
    const struct {
        qint32 account;
        double untick;
        const char* allTicked;
        const char* afterUntick;
    } cases[] = {
        {bank, 150, "There are 2 Checks to print for $200.25",
         "There are 1 Checks to print for $50.25"},
        {savings, 1234.5, "There are 1 Checks to print for $1234.50",
         "There are 0 Checks to print for $0.00"},
    };
    for (const auto& c : cases) {
        qevFrmPrintChecks window(*checks);
        qevClsErrorMsgs errmsgs;
        qint16 pending = 0;
        ASSERT_TRUE(checks->getCheckInfo(*window.checks, pending, errmsgs, c.account));
        window.accountBox()->selectItem(c.account, true, false);
        window.loadChecks();
        EXPECT_EQ(window.summary()->text(), QString::fromLatin1(c.allTicked));
        for (qint32 row = 1; row <= window.checks->Count(); ++row)
            if (qAbs(window.checks->item(row)->total() - c.untick) < 0.005)
                window.grid()->setChecked(row, false);
        EXPECT_EQ(window.summary()->text(), QString::fromLatin1(c.afterUntick));
    }
}

// A check to print written with a time of day, as the change check of a
// payment is, shows its date and its time.
TEST_F(TransactionWindowTest, ThePrintGridShowsTheCheckDateWithItsTimeOfDay)
{
    const QList<QDateTime> dates{QDateTime(QDate(2026, 3, 2), QTime(14, 30)),
                                 QDate(2026, 3, 3).startOfDay()};
    for (const auto& date : dates) {
        qevClsTransaction stored;
        stored.account().id = bank;
        stored.transactiondate = date;
        stored.toPrint = true;
        auto line = std::make_shared<qevClsAccount>();
        line->id = expense;
        stored.list().Add(20, QString(), line, -1);
        qevClsErrorMsgs errmsgs;
        ASSERT_TRUE(stored.addToDB(errmsgs)) << errmsgs.Display().toStdString();
    }
    qevFrmPrintChecks window(*checks);
    qevClsErrorMsgs errmsgs;
    qint16 pending = 0;
    ASSERT_TRUE(checks->getCheckInfo(*window.checks, pending, errmsgs, bank));
    window.loadChecks();
    QStringList shown;
    for (qint32 row = 1; row <= window.checks->Count(); ++row)
        shown.append(window.grid()->getTextMatrix(row, 1));
    shown.sort();
    EXPECT_EQ(shown, (QStringList{u"3/2/2026 2:30:00 PM"_s, u"3/3/2026"_s}));
}

TEST_F(TransactionWindowTest, PrintedChecksAreNumberedAndRelistedInTheirOwnAccount)
{
    const qint32 savings = addAccount(u"Savings"_s, 2, u"1020"_s);
    const auto queue = [](qint32 account, const QString& number, qint32 expenseAccount) {
        qevClsTransaction stored;
        stored.account().id = account;
        stored.transactiondate = QDate(2026, 3, 2).startOfDay();
        stored.toPrint = number.isEmpty();
        stored.CheckNumber = number;
        auto line = std::make_shared<qevClsAccount>();
        line->id = expenseAccount;
        stored.list().Add(40, QString(), line, -1);
        qevClsErrorMsgs errmsgs;
        EXPECT_TRUE(stored.addToDB(errmsgs)) << errmsgs.Display().toStdString();
    };
    queue(bank, QString(), expense);
    queue(savings, QString(), expense);
    // Both accounts already hold number 500: the window numbers from the
    // typed number without looking at the numbers already written.
    queue(savings, u"500"_s, expense);
    queue(bank, u"500"_s, expense);
    qevFrmPrintChecks window(*checks);
    EXPECT_EQ(window.windowTitle(), u"Print Checks"_s);
    for (const auto& [name, text] :
         {std::pair{u"lblBankAccount"_s, u"Bank Account"_s},
          std::pair{u"lblFirstCheckNum"_s, u"First Check Number"_s},
          std::pair{u"lblSelect"_s, u"Select the checks to print then press OK"_s}}) {
        const auto* label = window.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        EXPECT_EQ(label->text(), text);
    }
    qevClsErrorMsgs errmsgs;
    qint16 pending = 0;
    ASSERT_TRUE(checks->getCheckInfo(*window.checks, pending, errmsgs, bank));
    window.accountBox()->selectItem(bank, true, false);
    window.loadChecks();
    window.show();
    QStringList printed;
    window.print = [&printed](const std::vector<std::shared_ptr<qevClsTransaction>>& shown) {
        for (const auto& check : shown)
            printed.append(check->CheckNumber);
    };
    // The dealer picks Savings in the box before OK: the bank's check is
    // still the one numbered, checked against the bank's numbers.
    window.accountBox()->selectItem(savings, true, false);
    window.firstNumber()->setValue(500);
    window.okClicked();
    EXPECT_TRUE(boxes.shown().empty()) << shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(printed, QStringList{u"500"_s});
    EXPECT_EQ(window.checks->Count(), 0) << "the bank has no check left to print";
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"Check_Number = ? AND toprint = ?"_s,
                    {u"500"_s, false}),
              3);
}

TEST_F(TransactionWindowTest, ThePrintAndPendingWindowsStayOpenWhileTheyAreBusy)
{
    qevFrmPrintChecks print(*checks);
    qevFrmPendingChecks pending(*checks, std::make_shared<qevClsPendingCheckList>(), {});
    const std::pair<QDialog*, QString> windows[] = {{&print, u"cmdCancel"_s},
                                                    {&pending, u"cmdExit"_s}};
    for (const auto& [window, button] : windows) {
        window->show();
        modMainForm::beginBusy(window);
        window->findChild<QPushButton*>(button)->click();
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_TRUE(window->isVisible()) << button.toStdString();
        modMainForm::endBusy(window);
        window->findChild<QPushButton*>(button)->click();
        EXPECT_FALSE(window->isVisible()) << button.toStdString();
    }
}

TEST_F(TransactionWindowTest, ACheckNamingACarToRemoveIsOpenedAndCanBeDeleted)
{
    const qint32 inventory = addAccount(u"Inventory"_s, 12);
    bindRole(inventory, 1);
    bindRole(addAccount(u"Cost of cars"_s, 3), 13);
    VehicleRows vehicles;
    vehicles.add(12, u"1FTEX15H1RKA00012"_s, 0);
    qevClsTransaction stored;
    stored.account().id = bank;
    stored.transactiondate = QDate(2026, 3, 1).startOfDay();
    stored.list().Add(300, QString(), std::make_shared<qevClsAccount>(), 12);
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(stored.addToDB(errmsgs)) << errmsgs.Display().toStdString();

    RegisterRemovalChecks removal(
        client, [] { return 1; }, &chooser);
    qevclsAccountDetailList naming;
    naming.Add()->id = stored.id;
    bool lockedToIt = true;
    bool reportedBeforeClosing = true;
    whenModal([&](QWidget* modal) {
        auto* confirm = qobject_cast<qevFrmConfirmRemove*>(modal);
        ASSERT_NE(confirm, nullptr);
        auto* update = confirm->findChild<QPushButton*>(u"cmdUpdateCheck"_s);
        confirm->findChild<QTableWidget*>(u"grdChecks"_s)->setCurrentCell(1, 0);
        whenModal([&](QWidget* inner) {
            auto* window = qobject_cast<qevFrmTransaction*>(inner);
            ASSERT_NE(window, nullptr);
            lockedToIt = !window->button(u"cmdNext"_s)->isEnabled() &&
                         !window->button(u"cmdPrevious"_s)->isEnabled();
            window->button(u"cmdDelete"_s)->click();
            reportedBeforeClosing = confirm->hasDeal;
            window->close();
        });
        update->click();
        EXPECT_FALSE(confirm->hasDeal);
        EXPECT_EQ(update->text(), u"Exit"_s);
        update->click();
    });
    EXPECT_TRUE(removal.confirmChecks(naming, 12, u"Unsold car"_s));
    EXPECT_TRUE(lockedToIt);
    EXPECT_TRUE(reportedBeforeClosing) << "the check window reports when it records";
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);
}

// The check window works on the very check the confirmation loaded and
// tells the confirmation, whenever it records, whether a line still names
// the car.
TEST_F(TransactionWindowTest, TheCheckWindowTellsTheRemovalConfirmationWhatItRecorded)
{
    const qint32 inventory = addAccount(u"Inventory"_s, 12);
    bindRole(inventory, 1);
    bindRole(addAccount(u"Cost of cars"_s, 3), 13);
    VehicleRows vehicles;
    vehicles.add(12, u"1FTEX15H1RKA00012"_s, 0);
    qevClsTransaction stored;
    stored.account().id = bank;
    stored.transactiondate = QDate(2026, 3, 1).startOfDay();
    stored.CheckNumber = u"1001"_s;
    auto line = std::make_shared<qevClsAccount>();
    line->id = inventory;
    stored.list().Add(300, QString(), line, 12);
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(stored.addToDB(errmsgs)) << errmsgs.Display().toStdString();

    RegisterRemovalChecks removal(
        client, [] { return 1; }, &chooser);
    qevFrmConfirmRemove confirm(removal);
    const std::shared_ptr<qevClsTransaction> check = removal.loadCheck(stored.id, errmsgs);
    ASSERT_EQ(check->id, stored.id);
    confirm.hasDeal = false;
    whenModal([&](QWidget* modal) {
        auto* window = qobject_cast<qevFrmTransaction*>(modal);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Transaction, check);
        window->memoBox()->setText(u"tires"_s);
        boxes.answerNext(MessageBox::Answer::Yes);
        window->close();
    });
    removal.editCheck(check, 12, confirm);
    EXPECT_TRUE(confirm.hasDeal) << "the recorded check still has its line on car 12";
    EXPECT_EQ(check->memo, u"tires"_s);
    EXPECT_EQ(value(u"SELECT memo FROM tblTransactionRegister"_s).toString(), u"tires"_s);
}

// A check opened on its own, from its account's register or from the car
// removal's confirmation, starts as the check writer always does (the last
// check account and the count of queued checks) and remembers its account
// for the next one.
TEST_F(TransactionWindowTest, ACheckOpenedOnItsOwnUsesAndKeepsTheLastCheckAccount)
{
    const qint32 savings = addAccount(u"Savings"_s, 2, u"1020"_s);
    qevClsPendingCheck queued;
    queued.check().transactiondate = QDate(2026, 3, 2).startOfDay();
    queued.check().toPrint = true;
    auto costs = std::make_shared<qevClsAccount>();
    costs->id = expense;
    queued.check().list().Add(80, QString(), costs, -1);
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(queued.addToDB(errmsgs)) << errmsgs.Display().toStdString();

    const auto storeCheck = [this] {
        qevClsTransaction stored;
        stored.account().id = bank;
        stored.transactiondate = QDate(2026, 3, 1).startOfDay();
        stored.CheckNumber = u"1001"_s;
        auto line = std::make_shared<qevClsAccount>();
        line->id = expense;
        stored.list().Add(75, QString(), line, -1);
        qevClsErrorMsgs errors;
        EXPECT_TRUE(stored.addToDB(errors)) << errors.Display().toStdString();
        return stored.id;
    };
    const std::function<void(qint32, QString&)> roads[] = {
        [&](qint32 checkId, QString& pendingShown) {
            services.lines.insert(bank, {{qevClsAccountDetail::Transaction, checkId, 75, 0}});
            qevFrmAccounting hub(
                AccountingFeature::openers(services, &chooser, checks.get(), &prefs));
            whenModal([&](QWidget* modal) {
                auto* accounts = qobject_cast<qevFrmAccounts*>(modal);
                ASSERT_NE(accounts, nullptr);
                QTableWidget* list = accounts->grdAccountList();
                for (int row = 0; row < list->rowCount(); ++row) {
                    if (list->item(row, 0) && list->item(row, 0)->text() == QString::number(bank))
                        list->setCurrentCell(row, 1);
                }
                accounts->gridDoubleClicked();
                accounts->grdAccountList()->setCurrentCell(1, 1);
                whenModal([&](QWidget* checkModal) {
                    auto* window = qobject_cast<qevFrmTransaction*>(checkModal);
                    ASSERT_NE(window, nullptr);
                    pendingShown = window->pendingLabel()->text();
                    window->close();
                });
                accounts->gridDoubleClicked();
                accounts->close();
            });
            hub.open(u"cmdEditAccounts"_s);
        },
        [&](qint32 checkId, QString& pendingShown) {
            RegisterRemovalChecks removal(
                client, [] { return 1; }, &chooser, [this] { return &prefs; });
            whenModal([&](QWidget* modal) {
                auto* window = qobject_cast<qevFrmTransaction*>(modal);
                ASSERT_NE(window, nullptr);
                pendingShown = window->pendingLabel()->text();
                window->close();
            });
            qevClsErrorMsgs errors;
            qevFrmConfirmRemove confirm(removal);
            const auto check = removal.loadCheck(checkId, errors);
            EXPECT_EQ(check->id, checkId);
            removal.editCheck(check, 12, confirm);
        },
    };
    for (const auto& road : roads) {
        prefs.setLastCheckAccount(savings);
        QString pendingShown;
        road(storeCheck(), pendingShown);
        EXPECT_EQ(pendingShown, u"1 checks pending"_s);
        EXPECT_EQ(prefs.lastCheckAccount(), bank);
    }
}

TEST_F(TransactionWindowTest, AnOtherNamePayeeReplacesTheOthersAndIsStored)
{
    db->connect()->execute(u"INSERT INTO tblOtherName (ID, FirstName, LastName) VALUES (6, 'Sam', "
                           u"'Ortiz')"_s);
    auto window = openWindow();
    window->accountBox()->selectItem(bank, true, false);
    chooser.nextVendor = u"Acme Parts"_s;
    window->choosePayee();
    window->otherNameChooser = [](QWidget*, std::shared_ptr<qevClsOtherName>& other) {
        other = std::make_shared<qevClsOtherName>();
        other->setId(6);
        other->setFirstName(u"Sam"_s);
        other->setLastName(u"Ortiz"_s);
        return true;
    };
    window->findChild<QRadioButton*>(u"optOtherNAme"_s)->setChecked(true);
    window->choosePayee();
    EXPECT_EQ(window->payeeBox()->text(), u"Sam Ortiz"_s);
    EXPECT_EQ(window->Transaction->PaymentTo().companyid, -1);
    fillRow(*window, 1, expense, 12);
    window->grid()->setRow(2);
    window->button(u"cmdSaveNew"_s)->click();
    EXPECT_EQ(value(u"SELECT payment_to_other FROM tblTransactionRegister"_s).toInt(), 6);
    EXPECT_TRUE(value(u"SELECT Payment_To FROM tblTransactionRegister"_s).isNull());
}

TEST_F(TransactionWindowTest, WriteChecksFromTheHubWritesSavesAndPrintsACheck)
{
    FakePreviewPort previews;
    qevFrmAccounting hub(AccountingFeature::openers(services, &chooser, checks.get(), &prefs));
    whenModal([this](QWidget* modal) {
        auto* window = qobject_cast<qevFrmTransaction*>(modal);
        ASSERT_NE(window, nullptr);
        window->accountBox()->selectItem(bank, true, false);
        chooser.nextVendor = u"Acme Parts"_s;
        window->choosePayee();
        fillRow(*window, 1, expense, 64.5);
        window->grid()->setRow(2);
        window->button(u"cmdSaveNew"_s)->click();
        whenModal([](QWidget* printModal) {
            auto* print = qobject_cast<qevFrmPrintChecks*>(printModal);
            ASSERT_NE(print, nullptr);
            print->firstNumber()->setValue(1001);
            print->okClicked();
            print->close();
        });
        window->button(u"cmdPrint"_s)->click();
        window->close();
    });
    hub.open(u"cmdMakePayment"_s);
    ASSERT_EQ(count(u"tblTransactionRegister"_s), 1);
    EXPECT_EQ(value(u"SELECT Check_Number FROM tblTransactionRegister"_s).toString(), u"1001"_s);
    EXPECT_FALSE(value(u"SELECT toprint FROM tblTransactionRegister"_s).toBool());
    ASSERT_EQ(previews.windows().size(), 1);
    EXPECT_EQ(previews.windows().first()->document.pageCount, 1);
}

TEST_F(TransactionWindowTest, ACheckOfAnAccountsRegisterOpensInTheCheckWriter)
{
    qevClsTransaction stored;
    stored.account().id = bank;
    stored.transactiondate = QDate(2026, 3, 1).startOfDay();
    stored.CheckNumber = u"1001"_s;
    auto line = std::make_shared<qevClsAccount>();
    line->id = expense;
    stored.list().Add(75, QString(), line, -1);
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(stored.addToDB(errmsgs));
    services.lines.insert(bank, {{qevClsAccountDetail::Transaction, stored.id, 75, 0}});

    qevFrmAccounting hub(AccountingFeature::openers(services, &chooser, checks.get(), &prefs));
    qint32 linesLeft = -1;
    whenModal([this, &linesLeft](QWidget* modal) {
        auto* accounts = qobject_cast<qevFrmAccounts*>(modal);
        ASSERT_NE(accounts, nullptr);
        QTableWidget* list = accounts->grdAccountList();
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->item(row, 0) && list->item(row, 0)->text() == QString::number(bank))
                list->setCurrentCell(row, 1);
        }
        accounts->gridDoubleClicked();
        accounts->grdAccountList()->setCurrentCell(1, 1);
        whenModal([this](QWidget* checkModal) {
            auto* window = qobject_cast<qevFrmTransaction*>(checkModal);
            ASSERT_NE(window, nullptr);
            EXPECT_FALSE(window->button(u"cmdNext"_s)->isEnabled());
            boxes.answerNext(MessageBox::Answer::Yes);
            window->button(u"cmdDelete"_s)->click();
            window->close();
        });
        accounts->gridDoubleClicked();
        linesLeft = accounts->accountDetails()->Count();
        accounts->close();
    });
    hub.open(u"cmdEditAccounts"_s);
    EXPECT_EQ(linesLeft, 0);
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);
}

// The check opened from an account's register chooses an other name as
// the check writer of the hub does.
TEST_F(TransactionWindowTest, ACheckOfAnAccountsRegisterChoosesAnOtherName)
{
    qevClsTransaction stored;
    stored.account().id = bank;
    stored.transactiondate = QDate(2026, 3, 1).startOfDay();
    auto line = std::make_shared<qevClsAccount>();
    line->id = expense;
    stored.list().Add(75, QString(), line, -1);
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(stored.addToDB(errmsgs));
    services.lines.insert(bank, {{qevClsAccountDetail::Transaction, stored.id, 75, 0}});
    const AccountingFeature::OtherNameChooser otherNames =
        [](QWidget*, std::shared_ptr<qevClsOtherName>& other) {
            other = std::make_shared<qevClsOtherName>();
            other->setId(6);
            other->setFirstName(u"Sam"_s);
            other->setLastName(u"Ortiz"_s);
            return true;
        };
    qevFrmAccounting hub(
        AccountingFeature::openers(services, &chooser, checks.get(), &prefs, otherNames));
    QString payee;
    whenModal([this, &payee](QWidget* modal) {
        auto* accounts = qobject_cast<qevFrmAccounts*>(modal);
        ASSERT_NE(accounts, nullptr);
        QTableWidget* list = accounts->grdAccountList();
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->item(row, 0) && list->item(row, 0)->text() == QString::number(bank))
                list->setCurrentCell(row, 1);
        }
        accounts->gridDoubleClicked();
        accounts->grdAccountList()->setCurrentCell(1, 1);
        whenModal([&payee](QWidget* checkModal) {
            auto* window = qobject_cast<qevFrmTransaction*>(checkModal);
            ASSERT_NE(window, nullptr);
            window->findChild<QRadioButton*>(u"optOtherNAme"_s)->setChecked(true);
            window->choosePayee();
            payee = window->payeeBox()->text();
            window->close();
        });
        accounts->gridDoubleClicked();
        accounts->close();
    });
    hub.open(u"cmdEditAccounts"_s);
    EXPECT_EQ(payee, u"Sam Ortiz"_s);
}

// A check deleted since the register was read still opens in the check
// writer, as the empty check the facade hands back; once the window closes
// its line leaves the register.
TEST_F(TransactionWindowTest, ACheckDeletedSinceTheRegisterWasReadLeavesItsLine)
{
    qevClsTransaction stored;
    stored.account().id = bank;
    stored.transactiondate = QDate(2026, 3, 1).startOfDay();
    stored.CheckNumber = u"1001"_s;
    auto line = std::make_shared<qevClsAccount>();
    line->id = expense;
    stored.list().Add(75, QString(), line, -1);
    qevClsErrorMsgs errmsgs;
    ASSERT_TRUE(stored.addToDB(errmsgs));
    services.lines.insert(bank, {{qevClsAccountDetail::Transaction, stored.id, 75, 0},
                                 {qevClsAccountDetail::PaymentGroup, 5, 0, 120}});

    qevFrmAccounting hub(AccountingFeature::openers(services, &chooser, checks.get(), &prefs));
    qint32 shownCheckId = 0;
    QList<qint32> kindsLeft;
    qint32 rowsLeft = -1;
    whenModal([&](QWidget* modal) {
        auto* accounts = qobject_cast<qevFrmAccounts*>(modal);
        ASSERT_NE(accounts, nullptr);
        QTableWidget* list = accounts->grdAccountList();
        for (int row = 0; row < list->rowCount(); ++row) {
            if (list->item(row, 0) && list->item(row, 0)->text() == QString::number(bank))
                list->setCurrentCell(row, 1);
        }
        accounts->gridDoubleClicked();
        ASSERT_EQ(accounts->accountDetails()->Count(), 2);
        db->connect()->execute(u"DELETE FROM tblTransactionLines"_s);
        db->connect()->execute(u"DELETE FROM tblTransactionRegister"_s);
        accounts->grdAccountList()->setCurrentCell(1, 1);
        // Watched from here, so nothing is left waiting when no window opens.
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* window = qobject_cast<qevFrmTransaction*>(QApplication::activeModalWidget());
            if (!window)
                return;
            watch.stop();
            shownCheckId = window->Transaction ? window->Transaction->id : 0;
            window->close();
        });
        watch.start();
        accounts->gridDoubleClicked();
        watch.stop();
        for (int i = 1; i <= accounts->accountDetails()->Count(); ++i)
            kindsLeft.append(accounts->accountDetails()->item(i)->tType);
        rowsLeft = accounts->grdAccountList()->rowCount();
        accounts->close();
    });
    hub.open(u"cmdEditAccounts"_s);
    EXPECT_EQ(shownCheckId, -1);
    EXPECT_EQ(kindsLeft, QList<qint32>{qevClsAccountDetail::PaymentGroup});
    EXPECT_EQ(rowsLeft, 2);
}

// What the check window did to a check opened from its register line: a
// changed check brings its payee, accounts and amount to the line; a check
// moved to another account leaves the line as it was listed.
TEST_F(TransactionWindowTest, ACheckChangedFromItsRegisterLineUpdatesTheLine)
{
    const qint32 savings = addAccount(u"Savings"_s, 2, u"1020"_s);
    // The vendor the chooser hands out next, stored so the check reads its
    // payee back.
    db->connect()->execute(
        u"INSERT INTO tblCompanies (ID, Company_Name, isCurrent) VALUES (?, ?, ?)"_s,
        {71 + chooser.opened, u"Acme Parts"_s, true});
    struct Case {
        const char* name;
        std::function<void(qevFrmTransaction&, qint32 checkId)> change;
        QString payee;
        QString account;
        double payment;
    };
    const QList<Case> cases = {
        {"payee and a second line",
         [this](qevFrmTransaction& window, qint32) {
             chooser.nextVendor = u"Acme Parts"_s;
             window.choosePayee();
             fillRow(window, 2, rent, 20);
             window.grid()->setRow(3);
             window.button(u"cmdSaveClose"_s)->click();
         },
         u"Acme Parts"_s, u"-Split-"_s, 95},
        {"moved to another bank account",
         [this, savings](qevFrmTransaction& window, qint32 checkId) {
             db->connect()->execute(
                 u"UPDATE tblTransactionRegister SET AccountID = ? WHERE ID = ?"_s,
                 {savings, checkId});
             window.close();
         },
         QString(), QString(), 75},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.name);
        qevClsTransaction stored;
        stored.account().id = bank;
        stored.transactiondate = QDate(2026, 3, 1).startOfDay();
        stored.CheckNumber = u"1001"_s;
        auto line = std::make_shared<qevClsAccount>();
        line->id = expense;
        stored.list().Add(75, QString(), line, -1);
        qevClsErrorMsgs errmsgs;
        ASSERT_TRUE(stored.addToDB(errmsgs));
        services.lines.insert(bank, {{qevClsAccountDetail::Transaction, stored.id, 75, 0}});

        qevFrmAccounting hub(AccountingFeature::openers(services, &chooser, checks.get(), &prefs));
        std::shared_ptr<qevClsAccountDetail> shown;
        qint32 linesLeft = -1;
        whenModal([&](QWidget* modal) {
            auto* accounts = qobject_cast<qevFrmAccounts*>(modal);
            ASSERT_NE(accounts, nullptr);
            QTableWidget* list = accounts->grdAccountList();
            for (int row = 0; row < list->rowCount(); ++row) {
                if (list->item(row, 0) && list->item(row, 0)->text() == QString::number(bank))
                    list->setCurrentCell(row, 1);
            }
            accounts->gridDoubleClicked();
            accounts->grdAccountList()->setCurrentCell(1, 1);
            whenModal([&](QWidget* checkModal) {
                auto* window = qobject_cast<qevFrmTransaction*>(checkModal);
                ASSERT_NE(window, nullptr);
                example.change(*window, stored.id);
            });
            accounts->gridDoubleClicked();
            linesLeft = accounts->accountDetails()->Count();
            if (linesLeft > 0)
                shown = accounts->accountDetails()->item(1);
            accounts->close();
        });
        hub.open(u"cmdEditAccounts"_s);
        ASSERT_EQ(linesLeft, 1);
        EXPECT_EQ(shown->Payee, example.payee);
        EXPECT_EQ(shown->account, example.account);
        EXPECT_NEAR(shown->Payment, example.payment, 0.001);
        db->connect()->execute(u"DELETE FROM tblTransactionLines"_s);
        db->connect()->execute(u"DELETE FROM tblTransactionRegister"_s);
    }
}

} // namespace
// Lines on sold vehicles are listed once each, the list cut after five sold
// vehicles; vehicles still in stock count for nothing.
TEST_F(TransactionWindowTest, TheSoldVehicleWarningCountsSoldVehiclesOnly)
{
    VehicleRows vehicles;
    for (qint32 stock = 1; stock <= 6; ++stock)
        vehicles.add(stock, u"1FTEX15H1RKA0000"_s + QString::number(stock), 1);
    vehicles.add(7, u"1FTEX15H1RKA00007"_s, 0);
    // A deal row whose sale type holds no value is a sale, as the save that
    // posts its lines to cost of goods and edits its entry takes it.
    vehicles.add(8, u"1FTEX15H1RKA00008"_s, 1);
    db->connect()->execute(u"UPDATE tblDeal SET sale_type = NULL WHERE stock_number = 8"_s);
    struct Case {
        QList<qint32> stocks;
        bool isVoid;
        QStringList lines; // the vehicle lines shown, then the cut when made
    };
    const QList<Case> cases = {
        {{1, 7, 1, 2, 3, 4, 5},
         false,
         {u"Line 1"_s, u"Line 4"_s, u"Line 5"_s, u"Line 6"_s, u"Line 7"_s}},
        {{1, 2, 3, 4, 5, 6},
         false,
         {u"Line 1"_s, u"Line 2"_s, u"Line 3"_s, u"Line 4"_s, u"Line 5"_s,
          u"...list truncated..."_s}},
        {{7}, false, {}},
        {{7, 8}, false, {u"Line 2"_s}},
        {{1, 2}, true, {}},
    };
    auto window = openWindow();
    for (const Case& example : cases) {
        SCOPED_TRACE(example.stocks.size());
        auto check = std::make_shared<qevClsTransaction>();
        check->account().id = bank;
        check->Void = example.isVoid;
        for (const qint32 stock : example.stocks)
            check->list().Add(10, QString(), std::make_shared<qevClsAccount>(), stock);
        window->Transaction = check;
        window->fromTransaction();
        const QStringList shown =
            window->warningLabel()->text().split(u"\r\n"_s, Qt::SkipEmptyParts);
        EXPECT_EQ(window->warningLabel()->isVisibleTo(window.get()), !example.lines.isEmpty());
        if (example.lines.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(shown.size(), example.lines.size() + 2) << shown.join(u'|').toStdString();
        EXPECT_EQ(shown.at(0), u"Warning!"_s);
        EXPECT_TRUE(shown.at(1).startsWith(u"The following lines have vehicles which have been "
                                           u"sold since the check was written."_s));
        for (qsizetype i = 0; i < example.lines.size(); ++i)
            EXPECT_TRUE(shown.at(i + 2).startsWith(example.lines.at(i)))
                << shown.at(i + 2).toStdString();
        if (example.stocks.size() == 7)
            saveWindowScreenshot(*window, u"qevFrmTransaction-sold.png"_s);
    }
}

// Next on a new check with a payee and an amount asks before leaving it; a
// changed stored check asks whether to record the changes.
TEST_F(TransactionWindowTest, NextAsksAboutANewOrChangedCheck)
{
    chooser.nextVendor = u"Acme Parts"_s;
    auto window = openWindow();
    window->accountBox()->selectItem(bank, true, false);
    window->toBePrinted()->setChecked(false);
    window->choosePayee();
    window->checkNumberBox()->setText(u"501"_s);
    fillRow(*window, 1, expense, 40);
    window->grid()->setRow(2);
    const QString notRecorded =
        u"|You have not recorded the new Transaction. Do you want to record it now?"_s;

    boxes.answerNext(MessageBox::Answer::Cancel);
    window->button(u"cmdNext"_s)->click();
    EXPECT_EQ(shownTexts(), QStringList{notRecorded});
    EXPECT_EQ(window->payeeBox()->text(), u"Acme Parts"_s);
    EXPECT_EQ(count(u"tblTransactionRegister"_s), 0);

    clearBoxes();
    boxes.answerNext(MessageBox::Answer::Yes);
    window->button(u"cmdNext"_s)->click();
    EXPECT_EQ(shownTexts(), QStringList{notRecorded});
    ASSERT_EQ(count(u"tblTransactionRegister"_s), 1);
    // Past the last check: a blank one with the next number.
    EXPECT_EQ(window->Transaction->id, -1);
    EXPECT_EQ(window->checkNumberBox()->text(), u"502"_s);

    clearBoxes();
    window->button(u"cmdPrevious"_s)->click();
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();
    ASSERT_NE(window->Transaction->id, -1);
    window->memoBox()->setText(u"changed"_s);
    boxes.answerNext(MessageBox::Answer::No);
    window->button(u"cmdNext"_s)->click();
    EXPECT_EQ(shownTexts(),
              QStringList{u"|You have changed this transaction, do you wish to record the "
                          u"changes?"_s});
    EXPECT_TRUE(value(u"SELECT memo FROM tblTransactionRegister"_s).toString().isEmpty());
    EXPECT_EQ(window->Transaction->id, -1);
}

// At either end of the register a second press does nothing until the
// other direction is taken.
TEST_F(TransactionWindowTest, NextAndPreviousStopAtTheEndsOfTheRegister)
{
    for (const QString& number : {u"601"_s, u"602"_s}) {
        qevClsTransaction stored;
        stored.account().id = bank;
        stored.transactiondate = QDate(2026, 3, 1).startOfDay();
        stored.CheckNumber = number;
        auto line = std::make_shared<qevClsAccount>();
        line->id = expense;
        stored.list().Add(10, QString(), line, -1);
        qevClsErrorMsgs errmsgs;
        ASSERT_TRUE(stored.addToDB(errmsgs)) << errmsgs.Display().toStdString();
    }
    auto window = openWindow();
    window->accountBox()->selectItem(bank, true, false);
    const auto shownNumber = [&window] {
        return window->Transaction->CheckNumber;
    };

    window->button(u"cmdPrevious"_s)->click();
    EXPECT_EQ(shownNumber(), u"602"_s);
    window->button(u"cmdPrevious"_s)->click();
    EXPECT_EQ(shownNumber(), u"601"_s);
    window->button(u"cmdPrevious"_s)->click();
    EXPECT_EQ(shownNumber(), u"601"_s);
    // At the first check Previous stays put, however often it is pressed.
    window->button(u"cmdPrevious"_s)->click();
    EXPECT_EQ(shownNumber(), u"601"_s);

    window->button(u"cmdNext"_s)->click();
    EXPECT_EQ(shownNumber(), u"602"_s);
    window->button(u"cmdNext"_s)->click();
    EXPECT_EQ(window->Transaction->id, -1);
    EXPECT_EQ(window->checkNumberBox()->text(), u"603"_s);
    window->checkNumberBox()->setText(u"777"_s);
    // At the end Next does nothing more: the box keeps what was typed.
    window->button(u"cmdNext"_s)->click();
    EXPECT_EQ(window->checkNumberBox()->text(), u"777"_s);
    window->button(u"cmdPrevious"_s)->click();
    EXPECT_EQ(shownNumber(), u"602"_s);
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().join(u'\n').toStdString();
}

// A letter typed into the payee box opens the vendor chooser at that letter;
// a later click opens it at the same letter; Backspace only empties the box.
TEST_F(TransactionWindowTest, ThePayeeBoxIsChosenFromTheKeyboard)
{
    chooser.nextVendor = u"Acme Parts"_s;
    auto window = openWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->accountBox()->selectItem(bank, true, false);
    QLineEdit* payee = window->payeeBox();
    payee->setFocus();
    QTest::keyClicks(payee, u"a"_s);
    EXPECT_EQ(chooser.typedKeys, QStringList{u"a"_s});
    EXPECT_EQ(payee->text(), u"Acme Parts"_s);
    EXPECT_EQ(window->Transaction->Payee(), u"Acme Parts"_s);

    QTest::keyClick(payee, Qt::Key_Backspace);
    EXPECT_TRUE(payee->text().isEmpty());
    EXPECT_EQ(window->Transaction->Payee(), u"Acme Parts"_s);

    // Right after a choice a click opens nothing; once the box was left, it does.
    QTest::mouseClick(payee, Qt::LeftButton);
    EXPECT_EQ(chooser.typedKeys.size(), 1);
    window->memoBox()->setFocus();
    chooser.nextVendor = u"Bolt Supply"_s;
    QTest::mouseClick(payee, Qt::LeftButton);
    EXPECT_EQ(chooser.typedKeys, (QStringList{u"a"_s, u"a"_s}));
    EXPECT_EQ(payee->text(), u"Bolt Supply"_s);

    // Customer: the typed letter opens the customer chooser and goes nowhere.
    window->memoBox()->setFocus();
    window->customerOption()->setChecked(true);
    chooser.nextCustomer = u"Ann Lee"_s;
    const qint32 opened = chooser.opened;
    payee->setFocus();
    QTest::keyClicks(payee, u"z"_s);
    EXPECT_EQ(chooser.opened, opened + 1);
    EXPECT_EQ(chooser.typedKeys.size(), 2);
    EXPECT_EQ(payee->text(), u"Ann Lee"_s);
    saveWindowScreenshot(*window, u"qevFrmTransaction-payee.png"_s);
}

// After a vendor is chosen the payee box and the first address line show the
// check's payee, which passes over the company with id 1.
TEST_F(TransactionWindowTest, AChosenVendorShowsAsTheChecksPayee)
{
    auto window = openWindow();
    window->accountBox()->selectItem(bank, true, false);
    auto* line1 = window->findChild<QLineEdit*>(u"txtLine1"_s);
    ASSERT_NE(line1, nullptr);
    for (const auto& [id, shown] : {std::pair{71, u"Acme Parts"_s}, {1, QString()}}) {
        SCOPED_TRACE(id);
        chooser.nextVendor = u"Acme Parts"_s;
        chooser.nextVendorId = id;
        window->memoBox()->setFocus();
        window->choosePayee();
        EXPECT_EQ(window->Transaction->PaymentTo().companyid, id);
        EXPECT_EQ(window->payeeBox()->text(), shown);
        EXPECT_EQ(line1->text(), shown);
    }
}

// Every key that types a character, a control character included, is taken
// by the payee box to open the chooser: Enter and Escape there neither pass
// nor close the window. Keys without a character (an arrow, Shift) pass.
TEST_F(TransactionWindowTest, AControlKeyInThePayeeBoxOpensTheChooserToo)
{
    auto window = openWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->accountBox()->selectItem(bank, true, false);
    QLineEdit* payee = window->payeeBox();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString typed;
    };
    const Case cases[] = {{Qt::Key_Return, Qt::NoModifier, u"\r"_s},
                          {Qt::Key_Escape, Qt::NoModifier, u"\x1b"_s},
                          {Qt::Key_B, Qt::ControlModifier, u"\x02"_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        window->memoBox()->setFocus();
        payee->setFocus();
        const qint32 opened = chooser.opened;
        // The key with the character the window system hands on with it
        // (QTest would give Ctrl+B the letter alone).
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.typed);
        QApplication::sendEvent(payee, &press);
        QKeyEvent release(QEvent::KeyRelease, c.key, c.modifiers, c.typed);
        QApplication::sendEvent(payee, &release);
        EXPECT_EQ(chooser.opened, opened + 1);
        ASSERT_FALSE(chooser.typedKeys.isEmpty());
        EXPECT_EQ(chooser.typedKeys.last(), c.typed);
        EXPECT_TRUE(window->isVisible());
    }
    const qint32 opened = chooser.opened;
    window->memoBox()->setFocus();
    payee->setFocus();
    QTest::keyClick(payee, Qt::Key_Shift);
    QTest::keyClick(payee, Qt::Key_Left);
    EXPECT_EQ(chooser.opened, opened);
}

// The payee box's Click is the left button's: a right click opens no
// chooser, and a double click opens it once.
TEST_F(TransactionWindowTest, OnlyALeftClickOnThePayeeBoxOpensTheChooser)
{
    chooser.nextVendor = u"Acme Parts"_s;
    auto window = openWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->accountBox()->selectItem(bank, true, false);
    QLineEdit* payee = window->payeeBox();
    window->memoBox()->setFocus();
    const qint32 opened = chooser.opened;
    QTest::mouseClick(payee, Qt::RightButton);
    EXPECT_EQ(chooser.opened, opened);
    window->memoBox()->setFocus();
    QTest::mouseClick(payee, Qt::LeftButton);
    EXPECT_EQ(chooser.opened, opened + 1);
}
