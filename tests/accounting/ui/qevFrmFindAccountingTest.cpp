#include "accounting/ui/qevFrmFindAccounting.h"

#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/ui/AccountingFeature.h"
#include "accounting/ui/FundsWindowsFixture.h"
#include "accounting/ui/PartyWindowsFundsChoosers.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevFrmAccounting.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "accounting/ui/qevFrmTransferFunds.h"
#include "app/qevClsPreferences.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "platform/DbConnection.h"
#include "support/VehicleRows.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

// The Find Accounting window, its openers and its hand-offs, through the
// real facade on a fresh database.

using namespace Qt::Literals::StringLiterals;

namespace {

class FindAccountingWindowTest : public FundsWindowsTest {
protected:
    std::unique_ptr<qevFrmFindAccounting> openWindow(int action)
    {
        auto window = std::make_unique<qevFrmFindAccounting>(*funds, choosers);
        window->setAction(action);
        window->show();
        return window;
    }
    QString takeBoxes() { return boxes.take().join(u"\n---\n"_s).replace(u"\r\n"_s, u"\n"_s); }
    void storeFee(double amount, const QString& description, const QDate& date)
    {
        qevClsFee fee;
        for (const auto& [accountId, credit] :
             {std::pair{checking, true}, std::pair{charges, false}}) {
            auto account = std::make_shared<qevClsAccount>();
            account->id = accountId;
            fee.journalEntry()->list()->Add(-1, amount, credit, account,
                                            std::make_shared<qevClsPerson>(),
                                            std::make_shared<qevClsCompany>(), {});
        }
        fee.description = description;
        fee.journalEntry()->tDate = date;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(funds->addFee(fee, errors, false)) << errors.Display().toStdString();
    }
    qint32 storeCheck(double amount, const QString& number, qint32 stock = -1)
    {
        qevClsTransaction check;
        check.account().id = checking;
        check.transactiondate = QDate(2024, 5, 3).startOfDay();
        check.CheckNumber = number;
        auto supplies = std::make_shared<qevClsAccount>();
        supplies->id = expense;
        check.list().Add(amount, u"paper"_s, supplies, stock);
        qevClsErrorMsgs errors;
        EXPECT_TRUE(funds->addTransaction(check, errors)) << errors.Display().toStdString();
        return check.id;
    }
};

} // namespace

TEST_F(FindAccountingWindowTest, NothingFoundSaysSoForEachKind)
{
    const struct {
        int action;
        const char* caption;
        QString text;
    } cases[] = {
        {1, "Find Fund Transfer", u"Error.|No fund transfers found."_s},
        {2, "Find Fee", u"Error.|No fee found."_s},
        {3, "Find Investment", u"Error.|No investment found."_s},
        {5, "Find Transaction", u"Error.|No payments found."_s},
    };
    for (const auto& c : cases) {
        auto window = openWindow(c.action);
        EXPECT_EQ(window->windowTitle(), QString::fromUtf8(c.caption));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(window->cmdSearch(i)->isHidden(), i != c.action - 1) << c.action;
        EXPECT_EQ(window->txtDescription()->isHidden(), c.action != 2);
        EXPECT_EQ(window->fmePayeeType()->isHidden(), c.action < 3);
        EXPECT_EQ(window->fmeTransaction()->isHidden(), c.action < 4);
        QTest::mouseClick(window->cmdSearch(c.action - 1), Qt::LeftButton);
        EXPECT_EQ(takeBoxes(), c.text) << c.action;
        EXPECT_TRUE(window->isVisible());
        if (c.action == 5)
            saveWindowScreenshot(*window, u"qevFrmFindAccounting-transaction.png"_s);
    }
}

// The amount boxes keep the number box's own range, 0 to 1000; the check
// numbers are offered once a bank account is picked.
TEST_F(FindAccountingWindowTest, FiltersTickThemselvesAndAmountsStayWithinTheBoxRange)
{
    auto window = openWindow(2);
    EXPECT_FALSE(window->chkUseAmount()->isChecked());
    for (fuvCtlNumberBox* box : {window->numAmtGT(), window->numAmtLT()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        for (const auto& [given, held] :
             {std::pair{5000.0, 1000.0}, {250.5, 250.5}, {99999999.99, 1000.0}, {1000.0, 1000.0}}) {
            box->setValue(given);
            EXPECT_NEAR(box->value(), held, 0.001) << given;
        }
    }
    EXPECT_TRUE(window->chkUseAmount()->isChecked());
    window->numAmtLT()->setValue(0);
    EXPECT_TRUE(window->chkUseAmount()->isChecked());
    window->dtpDateGT()->setDate(QDate(2024, 1, 1));
    EXPECT_TRUE(window->chkUseDate()->isChecked());

    for (const int action : {5, 4}) {
        auto picking = openWindow(action);
        ASSERT_FALSE(picking->fmeTransaction()->isHidden());
        EXPECT_FALSE(picking->checkNumbersShown()) << action;
        EXPECT_FALSE(picking->numMinCheck()->isVisibleTo(picking.get())) << action;
    }
    auto transactions = openWindow(4);
    transactions->cboAccount()->selectItem(checking, true, false);
    EXPECT_TRUE(transactions->checkNumbersShown());
    QTest::keyClicks(transactions->numMinCheck(), u"1000"_s);
    EXPECT_TRUE(transactions->chkuseCheckNumber()->isChecked());
    // Switching the payee kind drops the payee chosen before.
    choosers.companyId = 9;
    choosers.companyName = u"Lee Holdings"_s;
    QTest::mouseClick(transactions->findChild<QPushButton*>(u"cmdGetPayee"_s), Qt::LeftButton);
    EXPECT_EQ(transactions->txtPayee()->text(), u"Lee Holdings"_s);
    QTest::mouseClick(transactions->optCust(), Qt::LeftButton);
    EXPECT_TRUE(transactions->txtPayee()->text().isEmpty());
    EXPECT_EQ(transactions->vendor->companyid, -1);
    choosers.stock = 12;
    QTest::mouseClick(transactions->findChild<QPushButton*>(u"cmdSelectVehicle"_s), Qt::LeftButton);
    EXPECT_EQ(transactions->vehicle->stocknum(), 12);
    EXPECT_EQ(transactions->txtVehicle()->text(), u"T12 19 Ford Pickup F-150 A12345"_s);
    EXPECT_EQ(choosers.asked, (QStringList{u"payee"_s, u"vehicle"_s}));
}

// The payee kind changed from the keyboard drops the payee as a click does.
TEST_F(FindAccountingWindowTest, ThePayeeKindChangedByTheArrowKeysDropsThePayee)
{
    auto window = openWindow(4);
    window->activateWindow();
    choosers.companyId = 9;
    choosers.companyName = u"Lee Holdings"_s;
    QTest::mouseClick(window->findChild<QPushButton*>(u"cmdGetPayee"_s), Qt::LeftButton);
    ASSERT_EQ(window->txtPayee()->text(), u"Lee Holdings"_s);
    window->optVendor()->setFocus();
    QTest::keyClick(window->optVendor(), Qt::Key_Left);
    ASSERT_TRUE(window->optCust()->isChecked());
    EXPECT_TRUE(window->txtPayee()->text().isEmpty());
    EXPECT_EQ(window->vendor->companyid, -1);
}

TEST_F(FindAccountingWindowTest, OneMatchOpensAtOnceSeveralAreListed)
{
    storeFee(25, u"Service charge"_s, QDate(2024, 5, 2));
    storeFee(500, u"Wire fee"_s, QDate(2024, 5, 3));
    auto window = openWindow(2);
    window->txtDescription()->setFocus();
    QTest::keyClicks(window->txtDescription(), u"ser"_s);
    QStringList seen;
    whenModal([&](QWidget* modal) {
        auto* shown = qobject_cast<qevFrmTransferFunds*>(modal);
        ASSERT_TRUE(shown);
        seen << shown->windowTitle() << shown->txtDescription()->text();
        shown->reject();
    });
    QTest::mouseClick(window->cmdSearch(1), Qt::LeftButton);
    EXPECT_EQ(seen, (QStringList{u"Edit Fee"_s, u"Service charge"_s}));
    EXPECT_TRUE(choosers.asked.isEmpty());

    // 500 is searched as 500.
    window->txtDescription()->clear();
    window->numAmtGT()->setValue(500);
    window->numAmtLT()->setValue(500);
    seen.clear();
    whenModal([&](QWidget* modal) {
        auto* shown = qobject_cast<qevFrmTransferFunds*>(modal);
        ASSERT_TRUE(shown);
        seen << shown->txtDescription()->text();
        shown->reject();
    });
    QTest::mouseClick(window->cmdSearch(1), Qt::LeftButton);
    EXPECT_EQ(seen, QStringList{u"Wire fee"_s});

    // Two matches go through the results list; closing it opens nothing.
    window->chkUseAmount()->setChecked(false);
    choosers.rowToChoose = 0;
    QTest::mouseClick(window->cmdSearch(1), Qt::LeftButton);
    EXPECT_EQ(choosers.actions, QList<qint32>{54});
    EXPECT_EQ(choosers.rowsOffered, 2);
    EXPECT_EQ(window->Fee->id, -1);
    choosers.rowToChoose = 2;
    seen.clear();
    whenModal([&](QWidget* modal) {
        auto* shown = qobject_cast<qevFrmTransferFunds*>(modal);
        ASSERT_TRUE(shown);
        seen << shown->txtDescription()->text();
        shown->reject();
    });
    QTest::mouseClick(window->cmdSearch(1), Qt::LeftButton);
    EXPECT_EQ(seen, QStringList{u"Wire fee"_s});
    saveWindowScreenshot(*window, u"qevFrmFindAccounting-fee.png"_s);
}

TEST_F(FindAccountingWindowTest, TheRefundWindowGetsItsMadePaymentThroughAction5)
{
    const qint32 id = storeCheck(75, u"1001"_s);
    whenModal([&](QWidget* modal) {
        auto* find = qobject_cast<qevFrmFindAccounting*>(modal);
        ASSERT_TRUE(find);
        EXPECT_EQ(find->windowTitle(), u"Find Transaction"_s);
        QTest::mouseClick(find->cmdSearch(4), Qt::LeftButton);
    });
    PaymentDeskWindows windows(client);
    const auto found = windows.findMadePayment(nullptr, 1);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, id);
    EXPECT_NEAR(found->total(), 75.00, 0.005);

    whenModal([&](QWidget* modal) { modal->close(); });
    EXPECT_EQ(windows.findMadePayment(nullptr, 1), nullptr);
}

TEST_F(FindAccountingWindowTest, AccountingButtonsOpenTheFundsWindows)
{
    addDealership();
    storeFee(30, u"Service charge"_s, QDate(2024, 5, 2));
    FundsFeature::Windows windowsOfFunds{funds.get(), &choosers};
    qevFrmAccounting hub(AccountingFeature::openers(services, &chooser, nullptr, nullptr, {},
                                                    {.funds = windowsOfFunds}));
    hub.show();
    const struct {
        const char* button;
        const char* title;
    } cases[] = {
        {"cmdTransferFunds", "Transfer Funds"},
        {"cmdAddFee", "Add Fee"},
        {"cmdAddInvestment", "Add Investment"},
        {"cmdEdit(1)", "Find Fund Transfer"},
        {"cmdEdit(2)", "Find Fee"},
        {"cmdEdit(3)", "Find Investment"},
    };
    for (const auto& c : cases) {
        QPushButton* button = hub.button(QString::fromUtf8(c.button));
        ASSERT_TRUE(button) << c.button;
        EXPECT_TRUE(button->isEnabled()) << c.button;
        QString title;
        whenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            modal->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(title, QString::fromUtf8(c.title)) << c.button;
    }

    // Transfer Funds stores a transfer whose credit equals its one line.
    whenModal([&](QWidget* modal) {
        auto* window = qobject_cast<qevFrmTransferFunds*>(modal);
        ASSERT_TRUE(window);
        window->cboAccount(0)->selectItem(checking, true, false);
        window->cboTransferTo()->selectItem(savings, true, false);
        window->amountBox(0)->setValue(640.10);
        window->actionButton(0)->click();
        window->close();
    });
    QTest::mouseClick(hub.button(u"cmdTransferFunds"_s), Qt::LeftButton);
    EXPECT_EQ(takeBoxes(), u"Success!|Funds Transferred"_s);
    EXPECT_EQ(count(u"tblTransactionLines"_s, u"amount = 640.1 AND accountid = ?"_s, {savings}), 1);
    EXPECT_EQ(count(u"tblTransactionRegister"_s, u"AccountID = ? AND Payment_To = 5"_s, {checking}),
              1);

    // Edit Fee finds the one fee and deletes it.
    whenModal([&](QWidget* modal) {
        auto* find = qobject_cast<qevFrmFindAccounting*>(modal);
        ASSERT_TRUE(find);
        whenModal([&, find](QWidget* inner) {
            auto* window = qobject_cast<qevFrmTransferFunds*>(inner);
            ASSERT_TRUE(window);
            window->chkDelete(1)->setChecked(true);
            window->actionButton(1)->click();
            window->close();
        });
        QTest::mouseClick(find->cmdSearch(1), Qt::LeftButton);
        find->close();
    });
    QTest::mouseClick(hub.button(u"cmdEdit(2)"_s), Qt::LeftButton);
    EXPECT_EQ(takeBoxes(), u"Success!|Fee Deleted!"_s);
    EXPECT_EQ(count(u"tblFees"_s), 0);
}

TEST_F(FindAccountingWindowTest, SeveralMatchesArePickedInTheSharedResultsWindow)
{
    storeFee(25, u"Service charge"_s, QDate(2024, 5, 2));
    storeFee(40, u"Wire fee"_s, QDate(2024, 5, 3));
    addCompany(9, u"Lee Holdings"_s);
    addCompany(10, u"Ray Stone Ltd"_s);
    for (const auto& [company, amount] : {std::pair{9, 500.0}, std::pair{10, 750.0}}) {
        qevClsBuisnessInvestment stored;
        stored.toAccount()->id = checking;
        stored.compInvestor()->companyid = company;
        stored.amount = amount;
        stored.investmentDate = QDate(2024, 6, 1);
        qevClsErrorMsgs errors;
        ASSERT_TRUE(funds->addInvestment(stored, false, errors)) << errors.Display().toStdString();
    }
    PartyWindowsFundsChoosers program(client, 1);
    const struct {
        int action;
        qint32 resultsAction;
        const char* panelField; // the second row's field the panel shows
        QString panelText;
        std::function<QString(qevFrmTransferFunds&)> opened;
        QString openedText;
    } cases[] = {
        {2, 54, "txtFeedescription", u"Wire fee"_s,
         [](qevFrmTransferFunds& shown) { return shown.txtDescription()->text(); }, u"Wire fee"_s},
        {3, 55, "txtInvestor", u"Ray Stone Ltd"_s,
         [](qevFrmTransferFunds& shown) { return shown.txtInvestor()->text(); },
         u"Ray Stone Ltd"_s},
    };
    for (const auto& c : cases) {
        qevFrmFindAccounting window(*funds, program);
        window.setAction(c.action);
        window.show();
        QStringList seen;
        WindowTesting::whenModal("qevFrmQueryResults", [&](QWidget* shown) {
            auto* results = static_cast<qevFrmQueryResults*>(shown);
            seen << QString::number(results->action());
            auto* grid = results->findChild<QTableWidget*>(u"grdResults"_s);
            grid->setCurrentCell(1, 0);
            seen << results->findChild<QLabel*>(QString::fromLatin1(c.panelField))->text();
            if (c.action == 2)
                saveWindowScreenshot(*results, u"qevFrmQueryResults-fee-search.png"_s);
            WindowTesting::whenModal("qevFrmTransferFunds", [&](QWidget* opened) {
                seen << c.opened(*static_cast<qevFrmTransferFunds*>(opened));
                opened->close();
            });
            QTest::mouseClick(results->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
        });
        QTest::mouseClick(window.cmdSearch(c.action - 1), Qt::LeftButton);
        EXPECT_EQ(seen, (QStringList{QString::number(c.resultsAction), c.panelText, c.openedText}))
            << c.action;
    }

    // Cancel in the results window opens nothing and leaves the window as it was.
    qevFrmFindAccounting fees(*funds, program);
    fees.setAction(2);
    fees.show();
    WindowTesting::whenModal("qevFrmQueryResults", [](QWidget* shown) { shown->close(); });
    QTest::mouseClick(fees.cmdSearch(1), Qt::LeftButton);
    EXPECT_EQ(fees.Fee->id, -1);
    EXPECT_TRUE(fees.isVisible());
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().join(u'\n').toStdString();
}

TEST_F(FindAccountingWindowTest, TheVehicleSearchNarrowsTheMadePaymentsAndHandsOneBack)
{
    bindRole(addAccount(u"Inventory"_s, 12), 1);
    bindRole(addAccount(u"Cost of cars"_s, 3), 13);
    VehicleRows vehicles;
    vehicles.add(12, u"1FTEX15H1RKA00012"_s, 0);
    storeCheck(40, u"1001"_s);
    const qint32 forTheCar = storeCheck(60, u"1002"_s, 12);
    storeCheck(70, u"1003"_s, 12);
    PartyWindowsFundsChoosers program(client, 1);
    qevFrmFindAccounting window(*funds, program);
    window.setAction(5);
    window.show();

    qint32 findAction = -1;
    qint32 resultsAction = -1;
    bool server = false;
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&](QWidget* shown) {
        auto* finder = static_cast<qevFrmQueriesFindVehicle*>(shown);
        findAction = finder->action();
        server = finder->findChild<QRadioButton*>(u"optServer"_s)->isChecked();
        WindowTesting::whenModal("qevFrmQueryResults", [&resultsAction](QWidget* list) {
            auto* results = static_cast<qevFrmQueryResults*>(list);
            resultsAction = results->action();
            QTest::mouseClick(results->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
        });
        QTest::mouseClick(finder->findChild<QPushButton*>(u"cmdSearch"_s), Qt::LeftButton);
    });
    QTest::mouseClick(window.findChild<QPushButton*>(u"cmdSelectVehicle"_s), Qt::LeftButton);
    EXPECT_EQ(findAction, 11);
    EXPECT_EQ(resultsAction, 59);
    EXPECT_TRUE(server);
    EXPECT_EQ(window.vehicle->stocknum(), 12);
    EXPECT_TRUE(window.txtVehicle()->text().endsWith(u"A00012"_s))
        << window.txtVehicle()->text().toStdString();

    // The two checks naming the car are listed (action 29); the second goes
    // back to the opener and closes the window.
    QStringList listed;
    WindowTesting::whenModal("qevFrmQueryResults", [&listed](QWidget* shown) {
        auto* results = static_cast<qevFrmQueryResults*>(shown);
        listed << QString::number(results->action());
        auto* grid = results->findChild<QTableWidget*>(u"grdResults"_s);
        for (int row = 0; row < grid->rowCount(); ++row)
            listed << grid->item(row, 1)->text();
        grid->setCurrentCell(0, 0);
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (grid->item(row, 1)->text() == u"1002"_s)
                grid->setCurrentCell(row, 0);
        }
        QTest::mouseClick(results->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    });
    QTest::mouseClick(window.cmdSearch(4), Qt::LeftButton);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{u"1002"_s, u"1003"_s, u"29"_s}));
    EXPECT_EQ(window.Transaction->id, forTheCar);
    EXPECT_FALSE(window.isVisible());
}

// A register transaction chosen in action 4 opens in the check writer, which
// shows it for editing; this window waits for it and stays open.
TEST_F(FindAccountingWindowTest, AChosenTransactionOpensInTheCheckWriter)
{
    storeCheck(40, u"1001"_s);
    const qint32 chosen = storeCheck(60, u"1002"_s);
    PartyWindowsFundsChoosers program(client, 1);
    qevFrmFindAccounting window(*funds, program);
    window.setAction(4);
    window.show();
    QStringList seen;
    WindowTesting::whenModal("qevFrmQueryResults", [&](QWidget* shown) {
        auto* results = static_cast<qevFrmQueryResults*>(shown);
        seen << QString::number(results->action());
        auto* grid = results->findChild<QTableWidget*>(u"grdResults"_s);
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (grid->item(row, 1) && grid->item(row, 1)->text() == u"1002"_s)
                grid->setCurrentCell(row, 0);
        }
        WindowTesting::whenModal("qevFrmTransaction", [&](QWidget* opened) {
            auto* check = static_cast<qevFrmTransaction*>(opened);
            seen << QString::number(check->Transaction->id) << check->checkNumberBox()->text()
                 << QString::number(check->totalBox()->value(), 'f', 2)
                 << (check->accountBox()->acct() ? check->accountBox()->acct()->acctName
                                                 : QString())
                 // Other Name can be chosen as the payee here too.
                 << (check->otherNameChooser ? u"other names"_s : u"no other names"_s);
            opened->close();
        });
        QTest::mouseClick(results->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    });
    // The search button pressed from the keyboard.
    window.cmdSearch(3)->setFocus();
    QTest::keyClick(window.cmdSearch(3), Qt::Key_Space);
    EXPECT_EQ(seen, (QStringList{u"29"_s, QString::number(chosen), u"1002"_s, u"60.00"_s,
                                 u"Checking"_s, u"other names"_s}));
    EXPECT_EQ(window.Transaction->id, chosen);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().join(u'\n').toStdString();

    // One match opens at once, without the results window. The check window
    // works with the program preferences the opener handed on: the account
    // it closes with becomes the last used check account.
    qevClsPreferences prefs;
    prefs.setLastCheckAccount(savings);
    window.prefs = &prefs;
    window.cboAccount()->selectItem(checking, true, false);
    QTest::keyClicks(window.numMinCheck(), u"1001"_s);
    QTest::keyClicks(window.numMaxCheck(), u"1001"_s);
    QString opened;
    WindowTesting::whenModal("qevFrmTransaction", [&opened](QWidget* shown) {
        opened = static_cast<qevFrmTransaction*>(shown)->checkNumberBox()->text();
        shown->close();
    });
    QTest::mouseClick(window.cmdSearch(3), Qt::LeftButton);
    EXPECT_EQ(opened, u"1001"_s);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(prefs.lastCheckAccount(), checking);
}
