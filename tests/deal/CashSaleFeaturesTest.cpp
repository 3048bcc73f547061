#include "deal/ui/CashSaleFeatures.h"

#include "CashSaleWindowsFixture.h"
#include "app/ui/qevFrmMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "db/Module1.h"
#include "deal/qevClsDeal.h"
#include "platform/DbConnection.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/WindowTesting.h"

#include <QPushButton>
#include <QRadioButton>

// Cash Deal tells a failed car check (the posting-role message the click
// brought along counts) and goes on to the bill of sale.
TEST_F(CashSaleWindowsTest, CashDealTellsTheFailedCarCheckAndGoesOnToTheBillOfSale)
{
    stockCar(QStringLiteral("1HGCM82633A004352"));
    qevClsVoreClient client;
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());

    VehicleSearch::Options preset;
    bool local = false;
    QString caption;
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&](QWidget* finder) {
        // The finder is preset for a car to sell: Local, stock number 0 left
        // out, the View menu on and the buyer, purchase-price and status
        // columns off.
        auto* find = static_cast<qevFrmQueriesFindVehicle*>(finder);
        preset = find->options;
        local = finder->findChild<QRadioButton*>(QStringLiteral("optLocal"))->isChecked();
        caption = finder->windowTitle();
        // One car in stock: the search hands it straight to the bill of sale.
        QTest::mouseClick(finder->findChild<QPushButton*>(QStringLiteral("cmdSearch")),
                          Qt::LeftButton);
    });
    bool billOfSaleShown = false;
    WindowTesting::whenModal("qevFrmBOSSaleInfo", [&billOfSaleShown](QWidget* window) {
        billOfSaleShown = true;
        window->close();
    });
    qevClsErrorMsgs clicked;
    clicked.Add(QStringLiteral("All Buckets have not yet been associated"));
    CashSaleFeatures::cashDeal({})(form, clicked);

    EXPECT_TRUE(billOfSaleShown);
    EXPECT_TRUE(local);
    EXPECT_TRUE(preset.optIngnore0);
    EXPECT_TRUE(preset.chkMnu);
    EXPECT_FALSE(preset.chkBuyer);
    EXPECT_FALSE(preset.chkPurchasePrice);
    EXPECT_FALSE(preset.chkStatus);
    EXPECT_EQ(caption, QStringLiteral("Find Using Vehicle Description - Cash Deal"));
    const QStringList shown = takeBoxes();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.first().startsWith(
        QStringLiteral("|An error occurred verifying Car To Sell: All Buckets have not yet been "
                       "associated\r\nYou may or may not be able to sell the car as normal ")))
        << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.first().endsWith(QStringLiteral("no Title")));
}

// Drive Out checks only for a recent repossession on the car's VIN: a failed
// check is told without the cash deal's title lines and the drive-out goes on.
TEST_F(CashSaleWindowsTest, DriveOutTellsTheFailedRepossessionCheckAndGoesOn)
{
    stockCar(QStringLiteral("1HGCM82633A004352"));
    qevClsVoreClient client;
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());

    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [](QWidget* finder) {
        QTest::mouseClick(finder->findChild<QPushButton*>(QStringLiteral("cmdSearch")),
                          Qt::LeftButton);
    });
    // The drive-out's search lists the car; OK hands it on.
    WindowTesting::whenModal("qevFrmQueryResults", [](QWidget* results) {
        QTest::mouseClick(results->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
    });
    bool driveOutShown = false;
    WindowTesting::whenModal("qevFrmDriveOut", [&driveOutShown](QWidget* window) {
        driveOutShown = true;
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdExit")),
                          Qt::LeftButton);
    });
    qevClsErrorMsgs clicked;
    clicked.Add(QStringLiteral("All Buckets have not yet been associated"));
    CashSaleFeatures::driveOut({})(form, clicked);

    EXPECT_TRUE(driveOutShown);
    const QStringList shown = takeBoxes();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.first().startsWith(
        QStringLiteral("|An error occurred verifying Car To Sell: All Buckets have not yet been "
                       "associated\r\nYou may or may not be able to sell the car as normal ")));
    EXPECT_TRUE(shown.first().endsWith(QStringLiteral("and cannot be sold.")));
}

// A stored cash sale opens read-only with the car's deposits in its figures.
TEST_F(CashSaleWindowsTest, AStoredSaleOpensWithItsDepositsTotal)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004352"));
    auto sale = saleOf(stock, 1);
    sale->setPrice(4000);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    const auto db = Module1::getDatabase();
    for (const auto& [group, amount] : {std::pair{701, 150.25}, std::pair{702, 99.5}}) {
        db->execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, stocknum, "
                                   "payType, cust, removed) VALUES (?, ?, ?, ?, ?, ?)"),
                    {group, QDate(2026, 3, 12), stock, 7, -1, false});
        db->execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, totalPayment) "
                                   "VALUES (?, ?, ?)"),
                    {group, group, amount});
    }
    qevClsVoreClient client;
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());
    double shownDeposit = -1;
    WindowTesting::whenModal("qevFrmBOSSaleInfo", [&shownDeposit](QWidget* window) {
        shownDeposit = window->findChild<fuvCtlNumberBox*>(QStringLiteral("numDeposit"))->value();
        window->close();
    });
    ASSERT_TRUE(CashSaleFeatures::openSale(form, {}, stored(stock), true));
    EXPECT_NEAR(shownDeposit, 249.75, 0.005);
}
