#include "payments/ui/PaymentDeskWindows.h"

#include "DeskWindowHelpers.h"
#include "FakeDeskNavigator.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/EmptyDates.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlNumberBox.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsRefund.h"
#include "payments/qevClsRefundLineList.h"
#include "payments/qevClsWayPaid.h"
#include "payments/ui/qevFrmRefund.h"
#include "payments/ui/qevFrmSearchByCustomer.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/PaymentDeskRows.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

// The customer search and the refund window on a fresh database, driven
// through their controls.

namespace {

class PaymentDeskWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto connection = db.connect();
        PaymentDeskRows rows(*connection);
        rows.person(5, QStringLiteral("Ann"), QStringLiteral("O'Neil"), {},
                    QStringLiteral("123-45-6789"));
        rows.person(6, QStringLiteral("Bo"), QStringLiteral("O'Neill"), {},
                    QStringLiteral("123-45-6790"));
        rows.person(7, QStringLiteral("Cy"), QStringLiteral("Oneida"), {},
                    QStringLiteral("123-45-6791"));
        rows.person(8, QString(), QString(), QStringLiteral("Acme Hauling"),
                    QStringLiteral("98-7654321"));
        for (const auto& [stock, buyer] : {std::pair{20, 5}, std::pair{21, 6}, std::pair{22, 7}}) {
            rows.vehicle(stock, QStringLiteral("VIN%1").arg(stock),
                         QStringLiteral("S%1").arg(stock), 2004, 3);
            connection->execute(
                QStringLiteral("UPDATE tblDeal SET Buyer_1 = ? WHERE Stock_Number = ?"),
                {buyer, stock});
            connection->execute(QStringLiteral("INSERT INTO tblStatusChange (Status_ID, "
                                               "Stock_Number, Date_of_Status_Change, "
                                               "New_Status_Type) VALUES (?, ?, ?, ?)"),
                                {stock, stock, QDate(2026, 1, 2), stock == 22 ? 7 : 1});
        }
        rows.account(10, QStringLiteral("Parts"), 10);
        rows.account(12, QStringLiteral("Bank"));
        rows.transaction(1, {{10, 100}}, 5, -1, {}, 12);
        rows.transaction(2, {{10, 0.3}}, 5, -1, {}, 12);
    }

    static void activate(QWidget& window) { DeskWindowHelpers::activate(window); }

    template <typename Widget>
    static Widget* child(const QWidget& window, const char* name)
    {
        return DeskWindowHelpers::child<Widget>(window, name);
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const auto& request : boxes.shown())
            texts.append(request.title + QStringLiteral(": ") + request.text);
        return texts;
    }

    // A cash refund of the amount on the payment of 100, into the bank.
    void storeRefund(double amount, const QDate& date)
    {
        qevClsRefund refund;
        refund.Transaction->fromID(1);
        ASSERT_EQ(refund.Transaction->id, 1);
        auto cash = std::make_shared<qevClsWayPaid>();
        cash->setId(1);
        refund.list->Add(-1, amount, refund.Transaction->list().item(1)->account, cash);
        refund.separateRefund(*refund.Transaction, 0, 0, 0, 0);
        refund.tDate = date;
        refund.toAccount->id = 12;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(client.addRefund(cashier, refund, errors)) << errors.Display().toStdString();
    }

    // The stored refunds' totals, smallest first.
    QStringList refundAmounts()
    {
        qevClsErrorMsgs errors;
        const auto found =
            client.getRefundList(-1, -1, EmptyDates::noDate(), EmptyDates::noDate(), errors);
        QList<double> totals;
        for (qint32 index = 1; index <= found->Count(); ++index)
            totals.append(found->item(index)->totalRefund());
        std::sort(totals.begin(), totals.end());
        QStringList texts;
        for (const double total : totals)
            texts.append(QString::number(total, 'f', 0));
        return texts;
    }

    static constexpr qint32 cashier = 1;
    TestDatabase db;
    ScriptedMessageBox boxes;
    qevClsVoreClient client;
    FakeDeskNavigator navigator;
};

} // namespace

TEST_F(PaymentDeskWindowsTest, TheCustomerSearchFindsOneNeilByTheStartOfTheName)
{
    qevFrmSearchByCustomer window(navigator, cashier);
    activate(window);
    auto* lastName = child<QLineEdit>(window, "txtLastName");
    lastName->setFocus();
    QTest::keyClicks(lastName, QStringLiteral("o'neil"));
    saveWindowScreenshot(window, QStringLiteral("customer-search.png"));
    // O'Neil and O'Neill both begin so: the cashier picks the first.
    navigator.rowToChoose = 1;
    QTest::keyClick(lastName, Qt::Key_Return);
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(u'\n').toStdString();
    ASSERT_EQ(navigator.asked,
              (QStringList{QStringLiteral("customers 2"), QStringLiteral("note")}));
    EXPECT_EQ(navigator.lastGrid.rowCount(), 3);
    ASSERT_TRUE(navigator.payer);
    EXPECT_EQ(navigator.payer->LastName(), QStringLiteral("O'Neil"));
    EXPECT_EQ(navigator.stock, -1);
    EXPECT_EQ(navigator.users, (QList<qint32>{cashier, cashier}));
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST_F(PaymentDeskWindowsTest, ACustomerWithAClosedAccountOrNoMatchIsNotOffered)
{
    qevFrmSearchByCustomer window(navigator, cashier);
    activate(window);
    child<QLineEdit>(window, "txtLastName")->setText(QStringLiteral("Oneida"));
    window.cmdSearchClick();
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("Error.: No Person Found with name:  Oneida")});
    EXPECT_TRUE(navigator.asked.isEmpty());

    // Wildcard characters are letters of the name.
    boxes.clear();
    child<QLineEdit>(window, "txtLastName")->setText(QStringLiteral("O%"));
    window.cmdSearchClick();
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(navigator.asked.isEmpty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(PaymentDeskWindowsTest, TheKindOfPaymentDecidesTheNextWindow)
{
    qevFrmSearchByCustomer window(navigator, cashier);
    activate(window);
    auto* byCar = child<QPushButton>(window, "cmdSearchByCar");
    EXPECT_TRUE(byCar->isVisible());
    QTest::mouseClick(window.optDeposit(), Qt::LeftButton);
    EXPECT_FALSE(byCar->isVisible());
    QTest::mouseClick(window.optNote(), Qt::LeftButton);
    EXPECT_TRUE(byCar->isVisible());
    QTest::mouseClick(window.optRefund(), Qt::LeftButton);
    window.cmdSearchClick();
    EXPECT_EQ(navigator.asked, QStringList{QStringLiteral("refund")});
    // A refund loads the Receive Payment window and unloads it again.
    EXPECT_EQ(navigator.receivePaymentLoads, 1);
    EXPECT_EQ(navigator.receivePaymentUnloads, 1);

    // A company customer is searched by the company name.
    qevFrmSearchByCustomer company(navigator, cashier);
    activate(company);
    QTest::mouseClick(company.optBuyerCompany(), Qt::LeftButton);
    EXPECT_TRUE(child<QWidget>(company, "fmeCompany")->isVisible());
    child<QLineEdit>(company, "txtCompanyName")->setText(QStringLiteral("acme"));
    QTest::mouseClick(child<QPushButton>(company, "cmdGetCompany"), Qt::LeftButton);
    EXPECT_EQ(company.person()->companyName(), QStringLiteral("Acme Hauling"));

    // Through the vehicle: buyer 1 of the chosen deal, without a search.
    qevFrmSearchByCustomer vehicle(navigator, cashier);
    activate(vehicle);
    navigator.noteDeal = 21;
    navigator.asked.clear();
    QTest::mouseClick(child<QPushButton>(vehicle, "cmdSearchByCar"), Qt::LeftButton);
    EXPECT_EQ(navigator.asked, (QStringList{QStringLiteral("vehicle"), QStringLiteral("note")}));
    EXPECT_EQ(navigator.payer->LastName(), QStringLiteral("O'Neill"));
    EXPECT_EQ(navigator.stock, 21);
}

TEST_F(PaymentDeskWindowsTest, TheKindAndCustomerTypeActOnKeysAndOnCode)
{
    qevFrmSearchByCustomer window(navigator, cashier);
    activate(window);
    auto* byCar = child<QPushButton>(window, "cmdSearchByCar");
    window.optNote()->setFocus();
    QTest::keyClick(window.optNote(), Qt::Key_Right);
    ASSERT_FALSE(window.optNote()->isChecked());
    EXPECT_FALSE(byCar->isVisible());
    window.optNote()->setChecked(true);
    EXPECT_TRUE(byCar->isVisible());
    window.optDeposit()->setChecked(true);
    EXPECT_FALSE(byCar->isVisible());

    window.optBuyerCompany()->setChecked(true);
    EXPECT_TRUE(child<QWidget>(window, "fmeCompany")->isVisible());
    EXPECT_TRUE(child<QLineEdit>(window, "txtCompanyName")->hasFocus());
    child<QRadioButton>(window, "optBuyerPerson")->setChecked(true);
    EXPECT_FALSE(child<QWidget>(window, "fmeCompany")->isVisible());
    EXPECT_TRUE(child<QLineEdit>(window, "txtFirstname")->hasFocus());
}

TEST_F(PaymentDeskWindowsTest, TheSpanishSearchByVehicleButtonIs1800TwipsWide)
{
    LanguageSwitch::setSpanish(true);
    qevFrmSearchByCustomer window(navigator, cashier);
    LanguageSwitch::setSpanish(false);
    activate(window);
    auto* byCar = child<QPushButton>(window, "cmdSearchByCar");
    EXPECT_EQ(byCar->text(), QStringLiteral("Busqueda por Vehiculo"));
    EXPECT_EQ(byCar->width(), 1800 / 15);
}

namespace {

// The next modal dialog: its class, and when it is the results window its
// action and rows; it picks the row given (0: Cancel) there and closes any
// other dialog.
struct ResultsSeen {
    QString className;
    qint32 action = -1;
    int rows = -1;
    int firstRow = -1;
};

void answerResults(ResultsSeen& seen, int row)
{
    WindowTesting::whenModal("QDialog", [&seen, row](QWidget* modal) {
        seen.className = QString::fromLatin1(modal->metaObject()->className());
        auto* results = qobject_cast<qevFrmQueryResults*>(modal);
        if (!results) {
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        seen.action = results->action();
        auto* grid = DeskWindowHelpers::child<QTableWidget>(*results, "grdResults");
        seen.rows = grid->rowCount();
        seen.firstRow = results->currentRow();
        saveWindowScreenshot(*results, QStringLiteral("results-action-%1.png").arg(seen.action));
        if (row == 0) {
            static_cast<QDialog*>(results)->reject();
            return;
        }
        grid->setCurrentCell(row - 1, 0);
        results->ok();
    });
}

} // namespace

TEST_F(PaymentDeskWindowsTest, SeveralCompaniesAreChosenAmongInTheResultsWindow)
{
    PaymentDeskRows(*db.connect())
        .person(9, QString(), QString(), QStringLiteral("Acme Towing"),
                QStringLiteral("98-7654322"));
    PaymentDeskWindows windows(client);
    // Cancel keeps the typed name; a pick puts the chosen company's name in.
    struct Case {
        int row;
        QString name;
    };
    for (const Case& c :
         {Case{0, QStringLiteral("acme")}, Case{2, QStringLiteral("Acme Towing")}}) {
        qevFrmSearchByCustomer search(windows, cashier);
        activate(search);
        QTest::mouseClick(search.optBuyerCompany(), Qt::LeftButton);
        child<QLineEdit>(search, "txtCompanyName")->setText(QStringLiteral("acme"));
        ResultsSeen seen;
        answerResults(seen, c.row);
        QTest::mouseClick(child<QPushButton>(search, "cmdGetCompany"), Qt::LeftButton);
        EXPECT_EQ(seen.className, QStringLiteral("qevFrmQueryResults"));
        EXPECT_EQ(seen.action, 33);
        EXPECT_EQ(seen.rows, 2);
        EXPECT_EQ(seen.firstRow, 1);
        EXPECT_EQ(child<QLineEdit>(search, "txtCompanyName")->text(), c.name);
        EXPECT_EQ(search.person()->id() != -1, c.row != 0);
    }
}

// OK loads the Receive Payment window before anything else, for every kind:
// its warning about the missing undeposited-funds account comes first, also
// for a refund and for a note search that finds nobody, and only once while
// the window stays loaded.
TEST_F(PaymentDeskWindowsTest, OkLoadsTheReceivePaymentWindowFirstForEveryKind)
{
    PaymentDeskWindows windows(client);
    QStringList beforeRefund;
    {
        qevFrmSearchByCustomer search(windows, cashier);
        activate(search);
        QTest::mouseClick(search.optRefund(), Qt::LeftButton);
        WindowTesting::whenModal("qevFrmRefund", [&](QWidget* refund) {
            beforeRefund = shownTexts();
            static_cast<QDialog*>(refund)->reject();
        });
        search.cmdSearchClick();
    }
    ASSERT_EQ(beforeRefund.size(), 1);
    const QString warning = beforeRefund.first();
    EXPECT_TRUE(warning.endsWith(QStringLiteral(": Undeposited funds has not been setup.")))
        << warning.toStdString();
    boxes.clear();
    qevFrmSearchByCustomer search(windows, cashier);
    activate(search);
    child<QLineEdit>(search, "txtLastName")->setText(QStringLiteral("Nobody"));
    search.cmdSearchClick();
    const QString nobody = QStringLiteral("Error.: No Person Found with name:  Nobody");
    EXPECT_EQ(shownTexts(), (QStringList{warning, nobody}));
    boxes.clear();
    search.cmdSearchClick();
    EXPECT_EQ(shownTexts(), QStringList{nobody});
}

TEST_F(PaymentDeskWindowsTest, ADepositHeldOnNoCarComesThroughTheResultsWindow)
{
    PaymentDeskWindows windows(client);
    // None: the results window's message, nothing chosen.
    EXPECT_FALSE(windows.chooseDeposit(nullptr, cashier, true));
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("No Deposits: No deposits found for car with Vin ")});

    // One: taken without a list.
    PaymentDeskRows rows(*db.connect());
    rows.group(40, 0, 5, 7, QDate(2026, 2, 1));
    rows.payment(40, 40, 1, 250);
    auto only = windows.chooseDeposit(nullptr, cashier, true);
    ASSERT_TRUE(only);
    EXPECT_EQ(only->id, 40);

    // Several: listed under the deposit action, the picked one taken.
    rows.group(41, 0, 6, 7, QDate(2026, 2, 2));
    rows.payment(41, 41, 1, 300);
    ResultsSeen seen;
    answerResults(seen, 2);
    const auto picked = windows.chooseDeposit(nullptr, cashier, true);
    EXPECT_EQ(seen.className, QStringLiteral("qevFrmQueryResults"));
    EXPECT_EQ(seen.action, 8);
    EXPECT_EQ(seen.rows, 2);
    EXPECT_EQ(seen.firstRow, 1);
    ASSERT_TRUE(picked);
    qevClsErrorMsgs errors;
    const auto listed = client.getDepositList(0, errors, nullptr);
    ASSERT_EQ(listed->Count(), 2);
    EXPECT_EQ(picked->id, listed->item(2)->id);
}

TEST_F(PaymentDeskWindowsTest, ARefundOfExactlyThePaymentIsTakenToTheCent)
{
    // 0.10 in cash and 0.20 by check give back a payment of 0.30 whole.
    qevFrmRefund window(client, navigator, cashier);
    activate(window);
    QTest::mouseClick(child<QPushButton>(window, "cmdAddRefund"), Qt::LeftButton);
    navigator.madePayment = 2;
    QTest::mouseClick(child<QPushButton>(window, "cmdGetMadePayment"), Qt::LeftButton);
    child<qevCtrlAcctListCombo>(window, "cboAccount")->pickAcct(QStringLiteral("Bank"));
    child<fuvCtlNumberBox>(window, "numCash")->setValue(0.1);
    child<fuvCtlNumberBox>(window, "numcheck")->setValue(0.2);
    QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Success!: Refund Added!")});
}

TEST_F(PaymentDeskWindowsTest, ARefundIsCheckedRecordedFoundAndDeletedForTheCashier)
{
    qevFrmRefund window(client, navigator, cashier);
    activate(window);
    QTest::mouseClick(child<QPushButton>(window, "cmdAddRefund"), Qt::LeftButton);
    EXPECT_FALSE(window.fmeChoose()->isVisible());
    EXPECT_TRUE(window.fmeAddRefund()->isVisible());

    // Every problem in one box; nothing stored.
    child<fuvCtlNumberBox>(window, "numCash")->setValue(10);
    QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(
        boxes.shown().first().text,
        QStringLiteral("Refund must be less than or equal to 0\r\nPlease choose an account to "
                       "deposit to."));

    navigator.madePayment = 1;
    QTest::mouseClick(child<QPushButton>(window, "cmdGetMadePayment"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(window, "txtMadePayment")->text(),
              QStringLiteral("Bank 100 1/5/2026"));
    auto* account = child<qevCtrlAcctListCombo>(window, "cboAccount");
    account->pickAcct(QStringLiteral("Bank"));
    ASSERT_NE(account->ListIndex(), -1);
    child<fuvCtlNumberBox>(window, "numCash")->setValue(60);
    EXPECT_NEAR(child<fuvCtlNumberBox>(window, "numTotalRefund")->value(), 60.00, 0.005);
    saveWindowScreenshot(window, QStringLiteral("refund.png"));
    boxes.clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Success!: Refund Added!")});
    boxes.clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("Error.: Refund cannot be for more than 40")});

    qevFrmRefund removal(client, navigator, 1);
    activate(removal);
    QTest::mouseClick(child<QPushButton>(removal, "cmdDeleteRefund"), Qt::LeftButton);
    // Delete is always there to press; with no refund chosen the facade
    // finds no row to delete, deletes nothing and answers done.
    auto* remove = child<QPushButton>(removal, "cmdDelete");
    ASSERT_TRUE(remove->isEnabled());
    boxes.clear();
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Success!: Refund Deleted!")});
    EXPECT_EQ(db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblRefund")).toInt(), 1);
    QTest::mouseClick(child<QPushButton>(removal, "cmdRefund"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(removal, "txtRefund")->text(), QStringLiteral("Ann O'Neil-60"));
    ASSERT_TRUE(remove->isEnabled());
    boxes.clear();
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Success!: Refund Deleted!")});
    EXPECT_EQ(db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblRefund")).toInt(), 0);
    boxes.clear();
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Success!: Refund Deleted!"));
    EXPECT_EQ(db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblRefund")).toInt(), 0);
}

TEST_F(PaymentDeskWindowsTest, ARefundOfNothingOrOfMoreThanIsLeftIsRefused)
{
    storeRefund(80, QDate(2026, 3, 10));
    qevFrmRefund window(client, navigator, cashier);
    activate(window);
    QTest::mouseClick(child<QPushButton>(window, "cmdAddRefund"), Qt::LeftButton);
    navigator.madePayment = 1;
    QTest::mouseClick(child<QPushButton>(window, "cmdGetMadePayment"), Qt::LeftButton);
    child<qevCtrlAcctListCombo>(window, "cboAccount")->pickAcct(QStringLiteral("Bank"));

    // All four amounts 0: the window's own check.
    QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text, QStringLiteral("Refund cannot be 0"));

    // 30 of the payment of 100 after a refund of 80: the facade's check.
    child<fuvCtlNumberBox>(window, "numCash")->setValue(30);
    boxes.clear();
    QTest::mouseClick(child<QPushButton>(window, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(shownTexts(),
              QStringList{QStringLiteral("Error.: Refund cannot be for more than 20")});
    EXPECT_EQ(refundAmounts(), QStringList{QStringLiteral("80")});
}

TEST_F(PaymentDeskWindowsTest, FromTheMainWindowGetRefundTakesTheRefundChosenInTheResultsWindow)
{
    storeRefund(30, QDate(2026, 3, 10));
    storeRefund(45, QDate(2026, 3, 11));
    // The main window opens the desk only once every posting role has an
    // account.
    for (qint32 role = 1; role <= 24; ++role)
        db.connect()->execute(
            QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
            {100 + role, QStringLiteral("Account %1").arg(role), role});
    LoginOutcome login;
    qevClsErrorMsgs errors;
    ASSERT_TRUE(client.logIn(cashier, QString(), login, errors)) << errors.Display().toStdString();
    MainFormFeatures features;
    features.add(QStringLiteral("cmdMakePayment"), PaymentDeskWindows::receivePaymentOpener());
    qevFrmMainForm form(client, login, features);
    form.show();

    // Cancel first: nothing chosen, nothing deleted. Then the 45 row, reached
    // with the keyboard and double-clicked, is chosen and deleted.
    struct Case {
        bool choose;
        QString shown;
        QStringList left;
    };
    const Case cases[] = {
        {false, {}, {QStringLiteral("30"), QStringLiteral("45")}},
        {true, QStringLiteral("Ann O'Neil-45"), {QStringLiteral("30")}},
    };
    for (const Case& c : cases) {
        qint32 action = -1;
        int rows = -1;
        QString shown;
        bool deletable = false;
        WindowTesting::whenModal("qevFrmSearchByCustomer", [&](QWidget* search) {
            WindowTesting::whenModal("qevFrmRefund", [&](QWidget* widget) {
                auto* window = static_cast<qevFrmRefund*>(widget);
                QTest::mouseClick(child<QPushButton>(*window, "cmdDeleteRefund"), Qt::LeftButton);
                WindowTesting::whenModal("qevFrmQueryResults", [&](QWidget* picker) {
                    auto* results = static_cast<qevFrmQueryResults*>(picker);
                    action = results->action();
                    auto* grid = child<QTableWidget>(*results, "grdResults");
                    rows = grid->rowCount();
                    if (!c.choose) {
                        QTest::mouseClick(child<QPushButton>(*results, "cmdExit"), Qt::LeftButton);
                        return;
                    }
                    saveWindowScreenshot(*results, QStringLiteral("refund-results.png"));
                    grid->setFocus();
                    while (grid->item(results->currentRow() - 1, 2)->text() != u"45" &&
                           results->currentRow() < grid->rowCount())
                        QTest::keyClick(grid, Qt::Key_Down);
                    const QRect row =
                        grid->visualItemRect(grid->item(results->currentRow() - 1, 0));
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row.center());
                    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row.center());
                    if (results->isVisible()) {
                        ADD_FAILURE() << "the double click left the results window open";
                        static_cast<QDialog*>(results)->reject();
                    }
                });
                QTest::mouseClick(child<QPushButton>(*window, "cmdRefund"), Qt::LeftButton);
                shown = child<QLineEdit>(*window, "txtRefund")->text();
                auto* remove = child<QPushButton>(*window, "cmdDelete");
                deletable = remove->isEnabled();
                if (c.choose)
                    saveWindowScreenshot(*window, QStringLiteral("refund-chosen.png"));
                QTest::mouseClick(remove, Qt::LeftButton);
                window->reject();
            });
            QTest::mouseClick(child<QRadioButton>(*search, "optRefund"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(*search, "cmdSearch"), Qt::LeftButton);
        });
        QTest::mouseClick(form.button(QStringLiteral("cmdMakePayment")), Qt::LeftButton);

        EXPECT_EQ(action, 60) << c.choose;
        EXPECT_EQ(rows, 2) << c.choose;
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(deletable) << c.choose;
        EXPECT_EQ(refundAmounts(), c.left) << c.choose;
    }
}

TEST_F(PaymentDeskWindowsTest, ANewDepositorTypedAtTheDeskIsStoredForTheCashier)
{
    PaymentDeskWindows windows(client);
    WindowTesting::whenModal("qevFrmEnterCustomerInfo", [](QWidget* chooser) {
        const auto type = [chooser](const char* box, const QString& text) {
            auto* edit = DeskWindowHelpers::child<QLineEdit>(*chooser, box);
            edit->setFocus();
            QTest::keyClicks(edit, text);
        };
        type("txtBuyerFirstName", QStringLiteral("Dee"));
        type("txtBuyerLastName", QStringLiteral("Ray"));
        type("txtBuyer1Street1", QStringLiteral("9 Elm St"));
        type("txtBuyerCity", QStringLiteral("Waco"));
        type("mskHomePhone", QStringLiteral("2545551234"));
        auto* ok = DeskWindowHelpers::child<QPushButton>(*chooser, "cmdOK");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Space);
        if (chooser->isVisible())
            static_cast<QDialog*>(chooser)->reject();
    });
    qevClsPerson payer;
    const bool chosen = windows.chooseCustomer(nullptr, cashier, true, payer);
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Trevalin DXM: Customer Added.")});
    ASSERT_TRUE(chosen);
    EXPECT_NE(payer.id(), -1);
    EXPECT_EQ(db.connect()
                  ->scalar(QStringLiteral("SELECT COUNT(*) FROM tblPerson WHERE Last_Name = ? "
                                          "AND First_Name = ? AND ID = ?"),
                           {QStringLiteral("Ray"), QStringLiteral("Dee"), payer.id()})
                  .toInt(),
              1);
}

TEST_F(PaymentDeskWindowsTest, TheOtherAndDepositCarFindersKeepTheFindersOwnCaption)
{
    PaymentDeskWindows windows(client);
    using Finder = qint32 (PaymentDeskWindows::*)(QWidget*, qint32);
    for (const Finder finder : {&PaymentDeskWindows::findPaymentCar,
                                &PaymentDeskWindows::findDepositCar}) {
        QString caption;
        WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&caption](QWidget* find) {
            caption = find->windowTitle();
            static_cast<QDialog*>(find)->reject();
        });
        EXPECT_EQ((windows.*finder)(nullptr, cashier), -1);
        EXPECT_EQ(caption, QStringLiteral("Find Using Vehicle Description"));
    }
}

TEST_F(PaymentDeskWindowsTest, ALineStandsUnderTheFourRefundAmounts)
{
    qevFrmRefund window(client, navigator, cashier);
    activate(window);
    QTest::mouseClick(child<QPushButton>(window, "cmdAddRefund"), Qt::LeftButton);
    const auto* line = child<QFrame>(window, "Line1");
    ASSERT_TRUE(line->isVisible());
    EXPECT_EQ(line->frameShape(), QFrame::HLine);
    const auto top = [&window](const QWidget* widget) {
        return widget->mapTo(&window, QPoint(0, 0)).y();
    };
    const auto* creditCard = child<fuvCtlNumberBox>(window, "numCreditCard");
    EXPECT_GE(top(line), top(creditCard) + creditCard->height());
    EXPECT_LE(top(line) + line->height(),
              top(child<fuvCtlNumberBox>(window, "numTotalRefund")));
}
