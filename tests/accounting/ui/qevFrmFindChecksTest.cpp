#include "accounting/ui/qevFrmFindChecks.h"

#include "accounting/RegisterLineDeal.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBankDepositList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevclsAccountDetailList.h"
#include "accounting/ui/AccountingFeature.h"
#include "accounting/ui/AccountingWindowsFixture.h"
#include "accounting/ui/RegisterPickers.h"
#include "accounting/ui/VoreCheckServices.h"
#include "accounting/ui/VoreFindChecksServices.h"
#include "accounting/ui/qevCtlQBGrid.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevCtrlCheckGrid.h"
#include "accounting/ui/qevFrmAccounting.h"
#include "accounting/ui/qevFrmJournalEntry.h"
#include "accounting/ui/qevFrmTransaction.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/qevCtrlDate.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/ui/qevFrmEnterOtherName.h"
#include "platform/DbConnection.h"
#include "service/qevClsVoreClient.h"
#include "support/VehicleRows.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

// The register's find window, opened from the check writer and the journal
// window, through the real facade on a fresh database.

using namespace Qt::Literals::StringLiterals;

namespace {

class FindChecksWindowTest : public AccountingWindowsTest {
protected:
    void SetUp() override
    {
        AccountingWindowsTest::SetUp();
        bank = addAccount(u"Checking"_s, 2, u"1010"_s);
        savings = addAccount(u"Savings"_s, 2, u"1020"_s);
        expense = addAccount(u"Office Supplies"_s, 6);
        checks = std::make_unique<VoreCheckServices>(client, 1);
    }

    // A printed check drawn on the account (the bank when -1), with one line
    // to expenses, to the payee given.
    qint32 storeCheck(const QString& number, double amount, const QDate& date, qint32 account = -1,
                      qint32 stock = -1, qint32 otherName = -1, qint32 company = -1)
    {
        qevClsTransaction stored;
        stored.account().id = account == -1 ? bank : account;
        stored.transactiondate = date.startOfDay();
        stored.CheckNumber = number;
        stored.toPrint = false;
        if (otherName != -1) {
            auto other = std::make_shared<qevClsOtherName>();
            other->setId(otherName);
            stored.setPaymentToOther(other);
        }
        if (company != -1) {
            auto vendor = std::make_shared<qevClsCompany>();
            vendor->companyid = company;
            stored.setPaymentTo(vendor);
        }
        auto line = std::make_shared<qevClsAccount>();
        line->id = expense;
        stored.list().Add(amount, QString(), line, stock);
        qevClsErrorMsgs errmsgs;
        EXPECT_TRUE(stored.addToDB(errmsgs)) << errmsgs.Display().toStdString();
        return stored.id;
    }

    std::unique_ptr<qevFrmFindChecks> openFind(qint32 mode = qevFrmFindChecks::Checks)
    {
        auto window = std::make_unique<qevFrmFindChecks>(
            search, RegisterPickers::findChecks(client, 1), nullptr);
        window->setTransaction(mode);
        window->show();
        return window;
    }

    // The check numbers the grid lists, top to bottom.
    static QStringList numbers(const qevFrmFindChecks& window)
    {
        QStringList shown;
        for (int row = 1; row < window.grid()->rowCount(); ++row)
            shown.append(window.grid()->item(row, 1)->text());
        return shown;
    }

    // Types the amount into the box from the keyboard and leaves it with Tab.
    static void typeAmount(fuvCtlNumberBox* box, const QString& amount)
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(box->window()));
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->textBox()->hasFocus());
        QTest::keyClicks(box->textBox(), amount);
        QTest::keyClick(box->textBox(), Qt::Key_Tab);
        EXPECT_FALSE(box->textBox()->hasFocus());
    }

    static void doubleClickRow(QTableWidget* grid, int row)
    {
        const QRect cell = grid->visualItemRect(grid->item(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    qevClsVoreClient client;
    VoreFindChecksServices search{client};
    std::unique_ptr<VoreCheckServices> checks;
    qint32 bank = -1;
    qint32 savings = -1;
    qint32 expense = -1;
};

TEST_F(FindChecksWindowTest, TheCheckWriterFindsByAmountOpensTheChosenCheckAndKeepsTheSearch)
{
    storeCheck(u"1001"_s, 500, QDate(2026, 3, 1));
    storeCheck(u"1002"_s, 100, QDate(2026, 3, 2));
    storeCheck(u"1003"_s, 250, QDate(2026, 3, 3));
    storeCheck(u"1004"_s, 600, QDate(2026, 3, 4));
    storeCheck(u"2001"_s, 300, QDate(2026, 3, 5), savings);

    qevFrmTransaction writer(*checks, &services, &chooser, nullptr);
    EXPECT_FALSE(writer.button(u"cmdFind"_s)->isEnabled());
    writer.setFindChecks(&search, RegisterPickers::findChecks(client, 1));
    ASSERT_TRUE(writer.button(u"cmdFind"_s)->isEnabled());
    writer.show();

    // Without an account nothing opens (a find window would wait here).
    writer.findClicked();

    writer.accountBox()->selectItem(bank, true, false);
    struct Seen {
        QString title;
        bool amountsHidden = false;
        double low = 0;
        double high = 0;
        QStringList found;
        qint32 bankChosen = -1;
        QString bankLine;
        bool closedByChoice = false;
    } seen;
    whenModal([&seen, this](QWidget* modal) {
        auto* find = qobject_cast<qevFrmFindChecks*>(modal);
        ASSERT_NE(find, nullptr);
        seen.title = find->windowTitle();
        seen.amountsHidden = !find->amountBox()->ShowText() && !find->maxAmountBox()->ShowText();
        seen.bankChosen = find->bankAccountBox()->acct() ? find->bankAccountBox()->acct()->id : -1;
        QComboBox& banks = *find->bankAccountBox()->combo();
        seen.bankLine = banks.itemText(banks.currentIndex());
        // 500 then 100: leaving the second box puts them in order.
        typeAmount(find->amountBox(), u"500"_s);
        typeAmount(find->maxAmountBox(), u"100"_s);
        seen.low = find->amountBox()->value();
        seen.high = find->maxAmountBox()->value();
        QTest::mouseClick(find->button(u"cmdFind"_s), Qt::LeftButton);
        seen.found = numbers(*find);
        saveWindowScreenshot(*find, u"qevFrmFindChecks.png"_s);
        doubleClickRow(find->grid(), 3);
        seen.closedByChoice = !find->isVisible();
        find->close();
    });
    writer.button(u"cmdFind"_s)->click();

    EXPECT_EQ(seen.title, u"Find Checks"_s);
    EXPECT_TRUE(seen.amountsHidden);
    EXPECT_EQ(seen.bankChosen, bank);
    // The account is chosen in the list as filled: its line carries no mark.
    EXPECT_FALSE(seen.bankLine.trimmed().startsWith(u'*')) << seen.bankLine.toStdString();
    EXPECT_DOUBLE_EQ(seen.low, 100);
    EXPECT_DOUBLE_EQ(seen.high, 500);
    EXPECT_EQ(seen.found, (QStringList{u"1001"_s, u"1002"_s, u"1003"_s}));
    EXPECT_TRUE(seen.closedByChoice);
    // The chosen check is shown in the writer, and the search kept there.
    EXPECT_EQ(writer.Transaction->CheckNumber, u"1003"_s);
    EXPECT_DOUBLE_EQ(writer.totalBox()->value(), 250);
    EXPECT_EQ(writer.foundChecks->Count(), 3);
    EXPECT_DOUBLE_EQ(writer.minAmount, 100);
    EXPECT_DOUBLE_EQ(writer.maxAmount, 500);
    EXPECT_EQ(writer.acctid, bank);
    EXPECT_EQ(writer.intoID, -1);
    EXPECT_EQ(writer.minDate, QDate(1900, 1, 1));
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().join(u'\n').toStdString();

    // The next Find puts the search back: the amounts as values only.
    struct Again {
        double low = 0;
        double high = 0;
        bool hidden = false;
        int rows = 0;
    } again;
    whenModal([&again](QWidget* modal) {
        auto* find = qobject_cast<qevFrmFindChecks*>(modal);
        ASSERT_NE(find, nullptr);
        again.low = find->amountBox()->value();
        again.high = find->maxAmountBox()->value();
        again.hidden = !find->amountBox()->ShowText();
        again.rows = find->grid()->rowCount();
        QTest::mouseClick(find->button(u"cmdCancel"_s), Qt::LeftButton);
    });
    writer.button(u"cmdFind"_s)->click();
    EXPECT_DOUBLE_EQ(again.low, 100);
    EXPECT_DOUBLE_EQ(again.high, 500);
    EXPECT_TRUE(again.hidden);
    EXPECT_EQ(again.rows, 4);
    writer.Transaction = std::make_shared<qevClsTransaction>();
    writer.fromTransaction();
}

TEST_F(FindChecksWindowTest, NumbersDatesAndResetNarrowTheSearch)
{
    storeCheck(u"511"_s, 10, QDate(2026, 3, 1));
    storeCheck(u"512"_s, 20, QDate(2026, 3, 2));
    storeCheck(u"513"_s, 30, QDate(2026, 3, 3));
    storeCheck(u"5120"_s, 40, QDate(2026, 3, 4));
    struct Case {
        const char* name;
        QString lowNumber;
        QString highNumber;
        QDate minDate;
        QDate maxDate;
        QStringList expected;
    };
    const QList<Case> cases{
        {"first number box only", u"512"_s, {}, {}, {}, {u"512"_s}},
        {"second number box only", {}, u"512"_s, {}, {}, {u"512"_s}},
        {"numbers compared as text", u"512"_s, u"513"_s, {}, {}, {u"512"_s, u"5120"_s, u"513"_s}},
        {"to date only", {}, {}, {}, QDate(2026, 3, 2), {u"511"_s, u"512"_s}},
        {"dates exchanged", {}, {}, QDate(2026, 3, 3), QDate(2026, 3, 2), {u"512"_s, u"513"_s}},
        {"nothing set", {}, {}, {}, {}, {u"511"_s, u"512"_s, u"5120"_s, u"513"_s}},
    };
    auto find = openFind();
    EXPECT_EQ(find->grid()->rowCount(), 1);
    EXPECT_EQ(find->grid()->item(0, 0)->text(), u"Date"_s);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        find->clearForm();
        find->checkNoBox()->setText(test.lowNumber);
        find->maxCheckNumBox()->setText(test.highNumber);
        for (const auto& [date, box] : {std::pair{test.minDate, find->minDateBox()},
                                        std::pair{test.maxDate, find->maxDateBox()}}) {
            if (!date.isValid())
                continue;
            box->setValue(date);
            box->setDatepicked(true);
        }
        QTest::mouseClick(find->button(u"cmdFind"_s), Qt::LeftButton);
        QStringList shown = numbers(*find);
        shown.sort();
        EXPECT_EQ(shown, test.expected);
    }
    // Reset forgets every filter; the grid keeps its rows until Find.
    find->checkNoBox()->setText(u"512"_s);
    QTest::mouseClick(find->button(u"cmdFind"_s), Qt::LeftButton);
    QTest::mouseClick(find->button(u"cmdReset"_s), Qt::LeftButton);
    EXPECT_TRUE(find->checkNoBox()->text().isEmpty());
    EXPECT_EQ(find->grid()->rowCount(), 2);
    // A row with no check behind it after Reset, and the heading row, open nothing.
    find->grid()->setCurrentCell(1, 0);
    find->goTo();
    find->grid()->setCurrentCell(0, 0);
    find->goTo();
    EXPECT_TRUE(find->isVisible());
    QTest::mouseClick(find->button(u"cmdFind"_s), Qt::LeftButton);
    EXPECT_EQ(find->grid()->rowCount(), 5);
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().join(u'\n').toStdString();
}

TEST_F(FindChecksWindowTest, AnAmountLeftAtZeroOrOnlyAMaximumSetsOnlyWhatIsShown)
{
    storeCheck(u"1"_s, 50, QDate(2026, 3, 1));
    storeCheck(u"2"_s, 150, QDate(2026, 3, 2));
    auto find = openFind();
    typeAmount(find->amountBox(), u"0"_s);
    EXPECT_FALSE(find->amountBox()->ShowText());
    typeAmount(find->maxAmountBox(), u"100"_s);
    EXPECT_TRUE(find->maxAmountBox()->ShowText());
    QTest::mouseClick(find->button(u"cmdFind"_s), Qt::LeftButton);
    EXPECT_EQ(numbers(*find), QStringList{u"1"_s});
}

TEST_F(FindChecksWindowTest, ThePayeeChoosersAndTheVehicleSearchNarrowTheChecks)
{
    db->connect()->execute(u"INSERT INTO tblOtherName (ID, FirstName, LastName, companyname, "
                           u"City) VALUES (5, 'Pat', 'Lee', 'Lee Hauling', 'Tyler')"_s);
    bindRole(addAccount(u"Inventory"_s, 12), 1);
    bindRole(addAccount(u"Cost of cars"_s, 3), 13);
    VehicleRows vehicles;
    vehicles.add(12, u"1FTEX15H1RKA00012"_s, 0);
    storeCheck(u"1"_s, 50, QDate(2026, 3, 1), -1, -1, 5);
    storeCheck(u"2"_s, 60, QDate(2026, 3, 2), -1, 12);
    storeCheck(u"3"_s, 70, QDate(2026, 3, 3));
    db->connect()->execute(u"INSERT INTO tblCompanies (ID, Company_Name, City, isCurrent) "
                           u"VALUES (7, 'Acme Parts', 'Austin', ?)"_s,
                           {true});
    storeCheck(u"4"_s, 80, QDate(2026, 3, 4), -1, -1, -1, 7);
    auto find = openFind();
    saveWindowScreenshot(*find, u"qevFrmFindChecks-empty.png"_s);

    qint32 passTo = -1;
    find->otherOption()->setChecked(true);
    WindowTesting::whenModal("qevFrmEnterOtherName", [&passTo](QWidget* shown) {
        auto* chooser = static_cast<qevFrmEnterOtherName*>(shown);
        passTo = chooser->passTo();
        // The first letter matches one other name, which fills the window.
        QTest::keyClick(chooser->findChild<QLineEdit*>(u"txtCustomerCompanyName"_s), Qt::Key_L);
        QTest::mouseClick(chooser->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find->findChild<QPushButton*>(u"cmdFindPayee"_s), Qt::LeftButton);
    EXPECT_EQ(passTo, 2);
    EXPECT_EQ(find->other->id(), 5);
    EXPECT_FALSE(find->payeeBox()->text().isEmpty());
    QTest::mouseClick(find->button(u"cmdFind"_s), Qt::LeftButton);
    EXPECT_EQ(numbers(*find), QStringList{u"1"_s});

    // Another kind of payee forgets the other name, chosen or not.
    find->customerOption()->setChecked(true);
    WindowTesting::whenModal("qevFrmEnterCustomerInfo", [](QWidget* shown) { shown->close(); });
    QTest::mouseClick(find->findChild<QPushButton*>(u"cmdFindPayee"_s), Qt::LeftButton);
    EXPECT_EQ(find->other->id(), -1);
    EXPECT_TRUE(find->payeeBox()->text().isEmpty());

    // The vendor chooser hands its company to the find window.
    find->vendorOption()->setChecked(true);
    WindowTesting::whenModal("qevFrmChooseCompany", [](QWidget* shown) {
        QTest::keyClicks(shown->findChild<QLineEdit*>(u"txtNameLike"_s), u"Acme"_s);
        QTest::mouseClick(shown->findChild<QPushButton*>(u"cmdDone"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find->findChild<QPushButton*>(u"cmdFindPayee"_s), Qt::LeftButton);
    EXPECT_EQ(find->vend->companyid, 7);
    EXPECT_EQ(find->payeeBox()->text(), u"Acme Parts"_s);
    QTest::mouseClick(find->button(u"cmdFind"_s), Qt::LeftButton);
    EXPECT_EQ(numbers(*find), QStringList{u"4"_s});
    QTest::mouseClick(find->button(u"cmdReset"_s), Qt::LeftButton);

    qint32 findAction = -1;
    qint32 resultsAction = -1;
    bool menuBoxShown = false;
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&](QWidget* shown) {
        auto* finder = static_cast<qevFrmQueriesFindVehicle*>(shown);
        findAction = finder->action();
        const auto* menuBox = finder->findChild<QCheckBox*>(u"chkMnu"_s);
        menuBoxShown = menuBox && menuBox->isVisible();
        WindowTesting::whenModal("qevFrmQueryResults", [&resultsAction](QWidget* list) {
            auto* results = static_cast<qevFrmQueryResults*>(list);
            resultsAction = results->action();
            QTest::mouseClick(results->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
        });
        QTest::mouseClick(finder->findChild<QPushButton*>(u"cmdSearch"_s), Qt::LeftButton);
    });
    QTest::mouseClick(find->findChild<QPushButton*>(u"cmdGetCar"_s), Qt::LeftButton);
    EXPECT_EQ(findAction, 36);
    EXPECT_TRUE(menuBoxShown);
    EXPECT_EQ(resultsAction, 61);
    EXPECT_EQ(find->deal->stocknum(), 12);
    EXPECT_TRUE(find->vehicleBox()->text().contains(u"A00012"_s))
        << find->vehicleBox()->text().toStdString();
    QTest::mouseClick(find->button(u"cmdFind"_s), Qt::LeftButton);
    EXPECT_EQ(numbers(*find), QStringList{u"2"_s});
    // The vehicle search warns of a search without criteria, nothing more.
    for (const QString& shown : shownTexts())
        EXPECT_TRUE(shown.startsWith(u"Warning!|No search parameters"_s)) << shown.toStdString();
}

TEST_F(FindChecksWindowTest, TheSplitGridsVehicleSearchTakesTheDealAndItsAccount)
{
    const qint32 inventory = addAccount(u"Inventory"_s, 12);
    const qint32 costOfGoods = addAccount(u"Cost of cars"_s, 3);
    bindRole(inventory, 1);
    bindRole(costOfGoods, 13);
    VehicleRows vehicles;
    vehicles.add(14, u"1FTEX15H1RKA00014"_s, 1, QDate(2026, 2, 1));
    vehicles.add(15, u"1FTEX15H1RKA00015"_s, 0);
    qevFrmTransaction writer(*checks, &services, &chooser, nullptr);
    writer.grid()->pickVehicle = RegisterPickers::splitLineVehicle(client, 1, &writer);
    writer.show();
    qint32 findAction = -1;
    qint32 resultsAction = -1;
    // Searches every vehicle and takes the row of the VIN's end.
    const auto pickRowOf = [&](const QString& vinEnd) {
        WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&, vinEnd](QWidget* shown) {
            auto* finder = static_cast<qevFrmQueriesFindVehicle*>(shown);
            findAction = finder->action();
            WindowTesting::whenModal("qevFrmQueryResults", [&, vinEnd](QWidget* list) {
                auto* results = static_cast<qevFrmQueryResults*>(list);
                resultsAction = results->action();
                auto* rows = results->findChild<QTableWidget*>(u"grdResults"_s);
                ASSERT_NE(rows, nullptr);
                for (int row = 0; row < rows->rowCount(); ++row) {
                    for (int column = 0; column < rows->columnCount(); ++column) {
                        const QTableWidgetItem* item = rows->item(row, column);
                        if (item && item->text().contains(vinEnd))
                            rows->setCurrentCell(row, 0);
                    }
                }
                QTest::mouseClick(results->findChild<QPushButton*>(u"cmdOK"_s), Qt::LeftButton);
            });
            QTest::mouseClick(finder->findChild<QPushButton*>(u"cmdSearch"_s), Qt::LeftButton);
        });
    };
    struct Case {
        int row;
        QString vinEnd;
        qint32 account;
        qint32 stock;
    };
    // A sold car's money goes to cost of goods, a car in stock's to inventory.
    for (const Case& test :
         {Case{1, u"A00014"_s, costOfGoods, 14}, Case{2, u"A00015"_s, inventory, 15}}) {
        SCOPED_TRACE(test.vinEnd.toStdString());
        writer.grid()->setRow(test.row);
        pickRowOf(test.vinEnd);
        // A key in the deal box opens the search.
        QTest::keyClick(writer.grid()->dealEditor(), Qt::Key_Space);
        EXPECT_EQ(findAction, 0);
        EXPECT_EQ(resultsAction, 52);
        EXPECT_TRUE(writer.grid()->dealEditor()->text().contains(test.vinEnd))
            << writer.grid()->dealEditor()->text().toStdString();
        EXPECT_EQ(writer.grid()->memoEditor()->text(), writer.grid()->dealEditor()->text());
        ASSERT_NE(writer.grid()->accountEditor()->acct(), nullptr);
        EXPECT_EQ(writer.grid()->accountEditor()->acct()->id, test.account);
        writer.grid()->amountEditor()->setValue(75);
        writer.grid()->setRow(test.row + 1);
        ASSERT_EQ(writer.grid()->check().list().Count(), test.row);
        EXPECT_EQ(writer.grid()->check().list().item(test.row)->stockNum(), test.stock);
    }
    saveWindowScreenshot(writer, u"qevFrmTransaction-vehicleLine.png"_s);
    // Backspace takes the vehicle off the line.
    writer.grid()->setRow(1);
    QTest::keyClick(writer.grid()->dealEditor(), Qt::Key_Backspace);
    EXPECT_TRUE(writer.grid()->dealEditor()->text().isEmpty());
    writer.Transaction = std::make_shared<qevClsTransaction>();
    writer.grid()->Clear();
}

// In journal-entry mode the rows left move into the places of the rows
// hidden: the dates where the payee stood, the amounts where the dates
// stood, the account picker where the numbers stood, and the results from
// the bank-account picker's top down, 6015 twips high.
TEST_F(FindChecksWindowTest, TheJournalLayoutPutsTheRowsLeftWhereTheHiddenOnesStood)
{
    auto checksMode = openFind();
    auto entries = openFind(qevFrmFindChecks::JournalEntries);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(checksMode.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(entries.get()));
    const auto top = [](const qevFrmFindChecks& window, const char* name) {
        const auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
        return control ? control->mapTo(&window, QPoint(0, 0)).y() : -1;
    };
    struct Case {
        const char* moved;
        const char* standsWhere;
    };
    for (const Case& c : {Case{"dtpMinDate", "txtPayee"}, Case{"dtpMaxDate", "txtPayee"},
                          Case{"numAmount", "dtpMaxDate"}, Case{"numMaxAmount", "dtpMaxDate"},
                          Case{"cboAccount", "txtCheckNo"}, Case{"grdChecks", "qevCtrlBankAcct"}})
        EXPECT_NEAR(top(*entries, c.moved), top(*checksMode, c.standsWhere), 2)
            << c.moved << " at the top of " << c.standsWhere;
    EXPECT_EQ(entries->grid()->height(), 6015 / 15);
    saveWindowScreenshot(*entries, u"qevFrmFindChecks-journal-layout.png"_s);
}

// In journal-entry mode a double-click on a grid row that no longer has an
// entry behind it does nothing: the window stays open and no entry is taken.
TEST_F(FindChecksWindowTest, ARowWithoutAnEntryIsNoChoice)
{
    auto entries = openFind(qevFrmFindChecks::JournalEntries);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(entries.get()));
    entries->jeList = std::make_shared<qevClsJournalEntryList>();
    entries->jeList->Add(7, QDate(2024, 1, 5), {}, -1, false, false,
                         std::make_shared<qevClsJournalEntryLineList>(), false);
    QTableWidget* grid = entries->grid();
    grid->setRowCount(3);
    for (int row = 1; row < 3; ++row)
        grid->setItem(row, 0, new QTableWidgetItem(u"1/5/2024"_s));
    doubleClickRow(grid, 2);
    EXPECT_TRUE(entries->isVisible());
    EXPECT_EQ(entries->jeList->Count(), 1);
}

// In bank-deposit mode the number and vehicle rows are hidden and nothing
// moves: the rows left stand where they stand in check mode.
TEST_F(FindChecksWindowTest, TheBankDepositLayoutMovesNothing)
{
    auto checksMode = openFind();
    auto deposits = openFind(qevFrmFindChecks::BankDeposits);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(checksMode.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(deposits.get()));
    const auto top = [](const qevFrmFindChecks& window, const char* name) {
        const auto* control = window.findChild<QWidget*>(QString::fromLatin1(name));
        return control ? control->mapTo(&window, QPoint(0, 0)).y() : -1;
    };
    for (const char* name :
         {"txtPayee", "dtpMinDate", "numAmount", "qevCtrlBankAcct", "cboAccount", "grdChecks"})
        EXPECT_EQ(top(*deposits, name), top(*checksMode, name)) << name;
}

TEST_F(FindChecksWindowTest, ResetInTheBankDepositSearchKeepsTheDepositsFound)
{
    auto window = openFind(qevFrmFindChecks::BankDeposits);
    auto found = std::make_shared<qevClsBankDepositList>();
    found->Add(7, QDate(2024, 3, 1), nullptr, nullptr, QString());
    window->bankDepositList = found;
    const auto before = window->checkList;
    QTest::mouseClick(window->findChild<QPushButton*>(u"cmdReset"_s), Qt::LeftButton);
    // The grid still shows the deposits found, so the list behind it stays.
    EXPECT_EQ(window->bankDepositList.get(), found.get());
    EXPECT_EQ(window->bankDepositList->Count(), 1);
    EXPECT_NE(window->checkList.get(), before.get());
}

TEST_F(FindChecksWindowTest, TheJournalWindowFindsEntriesAndKeepsItsSearch)
{
    const qint32 cash = addAccount(u"Cash"_s, 2, u"1000"_s);
    addJournal(1, QDate(2026, 3, 1), expense, cash, 500);
    addJournal(2, QDate(2026, 3, 2), expense, cash, 100);
    addJournal(3, QDate(2026, 3, 3), expense, cash, 700);
    qevFrmJournalEntry journal(services, &chooser);
    EXPECT_FALSE(journal.cmdFind()->isEnabled());
    journal.setFindChecks(&search);
    ASSERT_TRUE(journal.cmdFind()->isEnabled());
    journal.show();

    struct Seen {
        QString title;
        QStringList hidden;
        bool inOrder = false;
        double low = 0;
        double high = 0;
        int rows = 0;
        bool closedByChoice = false;
    } seen;
    whenModal([&seen](QWidget* modal) {
        auto* find = qobject_cast<qevFrmFindChecks*>(modal);
        ASSERT_NE(find, nullptr);
        seen.title = find->windowTitle();
        for (const char* name : {"txtPayee", "cmdFindPayee", "txtCheckNo", "txtMaxCheckNum",
                                 "qevCtrlBankAcct", "txtVehicle", "cmdGetCar", "optOther"}) {
            auto* control = find->findChild<QWidget*>(QString::fromLatin1(name));
            if (control && control->isHidden())
                seen.hidden.append(QString::fromLatin1(name));
        }
        const int date = find->minDateBox()->y();
        const int amount = find->amountBox()->y();
        const int account = find->accountBox()->y();
        const int grid = find->grid()->y();
        seen.inOrder = date < amount && amount < account && account < grid;
        typeAmount(find->amountBox(), u"500"_s);
        typeAmount(find->maxAmountBox(), u"100"_s);
        seen.low = find->amountBox()->value();
        seen.high = find->maxAmountBox()->value();
        QTest::mouseClick(find->button(u"cmdFind"_s), Qt::LeftButton);
        seen.rows = find->grid()->rowCount();
        saveWindowScreenshot(*find, u"qevFrmFindChecks-journal.png"_s);
        doubleClickRow(find->grid(), 2);
        seen.closedByChoice = !find->isVisible();
        find->close();
    });
    journal.cmdFind()->click();
    EXPECT_EQ(seen.title, u"Find Journal Entry"_s);
    EXPECT_EQ(seen.hidden.size(), 8) << seen.hidden.join(u',').toStdString();
    EXPECT_TRUE(seen.inOrder);
    EXPECT_DOUBLE_EQ(seen.low, 100);
    EXPECT_DOUBLE_EQ(seen.high, 500);
    EXPECT_EQ(seen.rows, 3);
    EXPECT_TRUE(seen.closedByChoice);
    // The second entry found is shown for deleting, not for saving.
    EXPECT_EQ(journal.je->id, 2);
    EXPECT_EQ(journal.dateBox()->date(), QDate(2026, 3, 2));
    EXPECT_TRUE(journal.cmdDelete()->isEnabled());
    EXPECT_FALSE(journal.cmdSaveNew()->isEnabled());
    EXPECT_DOUBLE_EQ(journal.minAmt, 100);
    EXPECT_DOUBLE_EQ(journal.maxAmt, 500);
    EXPECT_EQ(journal.acctid, -1);
    EXPECT_EQ(journal.minDate, QDate(1900, 1, 1));
    EXPECT_EQ(journal.jeList->Count(), 2);

    struct Again {
        double low = 0;
        double high = 0;
        int rows = 0;
        qint32 account = -1;
    } again;
    whenModal([&again, cash](QWidget* modal) {
        auto* find = qobject_cast<qevFrmFindChecks*>(modal);
        ASSERT_NE(find, nullptr);
        again.low = find->amountBox()->value();
        again.high = find->maxAmountBox()->value();
        again.rows = find->grid()->rowCount();
        find->accountBox()->selectItem(cash, true, false);
        find->close();
    });
    journal.cmdFind()->click();
    EXPECT_DOUBLE_EQ(again.low, 100);
    EXPECT_DOUBLE_EQ(again.high, 500);
    EXPECT_EQ(again.rows, 3);
    // Closing hands back the account's place in the picker, and that place
    // is chosen again the next time.
    EXPECT_NE(journal.acctid, -1);
    qint32 chosenAgain = -1;
    whenModal([&chosenAgain](QWidget* modal) {
        auto* find = qobject_cast<qevFrmFindChecks*>(modal);
        ASSERT_NE(find, nullptr);
        chosenAgain = find->accountBox()->acct() ? find->accountBox()->acct()->id : -1;
        find->close();
    });
    journal.cmdFind()->click();
    EXPECT_EQ(chosenAgain, cash);
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().join(u'\n').toStdString();
}

TEST_F(FindChecksWindowTest, TheAccountingOpenersGiveFindToTheCardWriterAndTheJournal)
{
    const qint32 card = addAccount(u"Visa"_s, 4);
    AccountingFeature::Finding finding;
    finding.services = &search;
    finding.choosers = RegisterPickers::findChecks(client, 1);
    finding.splitVehicle = RegisterPickers::splitLineVehicle(client, 1);
    qevFrmAccounting hub(AccountingFeature::openers(services, &chooser, checks.get(), nullptr, {},
                                                    {.finding = &finding}));
    struct Seen {
        bool findEnabled = false;
        bool vehicleSearch = false;
        QString title;
        qint32 chosen = -1;
        bool journalFind = false;
    } seen;
    whenModal([&seen, card, this](QWidget* modal) {
        auto* writer = qobject_cast<qevFrmTransaction*>(modal);
        ASSERT_NE(writer, nullptr);
        seen.findEnabled = writer->button(u"cmdFind"_s)->isEnabled();
        seen.vehicleSearch = bool(writer->grid()->pickVehicle);
        writer->accountBox()->selectItem(card, true, false);
        whenModal([&seen](QWidget* shown) {
            auto* find = qobject_cast<qevFrmFindChecks*>(shown);
            ASSERT_NE(find, nullptr);
            seen.title = find->windowTitle();
            // In card mode the find window lists the card accounts.
            const auto chosen = find->bankAccountBox()->acct();
            seen.chosen = chosen ? chosen->id : -1;
            find->close();
        });
        writer->button(u"cmdFind"_s)->click();
        writer->close();
    });
    hub.open(u"cmdCreditCard"_s);
    EXPECT_TRUE(seen.findEnabled);
    EXPECT_TRUE(seen.vehicleSearch);
    EXPECT_EQ(seen.title, u"Find Checks"_s);
    EXPECT_EQ(seen.chosen, card);

    whenModal([&seen](QWidget* modal) {
        auto* journal = qobject_cast<qevFrmJournalEntry*>(modal);
        ASSERT_NE(journal, nullptr);
        seen.journalFind = journal->cmdFind()->isEnabled();
        journal->close();
    });
    hub.open(u"cmdJournalEntry"_s);
    EXPECT_TRUE(seen.journalFind);
}

} // namespace
