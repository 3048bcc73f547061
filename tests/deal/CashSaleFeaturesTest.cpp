#include "deal/ui/CashSaleFeatures.h"

#include "CashSaleWindowsFixture.h"
#include "app/ui/qevFrmMainForm.h"
#include "controls/fuvCtlNumberBox.h"
#include "db/Module1.h"
#include "deal/CashSaleFile.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/ui/qevFrmBOSSaleInfo.h"
#include "deal/ui/qevFrmDriveOut.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/WindowTesting.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTemporaryDir>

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

// A note deal on the car repossessed three days ago, the car taken back
// into stock under a stock number of its own: the drive-out's search finds
// the repossessed deal, not only the car's latest stay, and asks.
TEST_F(CashSaleWindowsTest, DriveOutAsksAboutACarRepossessedDaysAgoAndRestocked)
{
    const QString vin = QStringLiteral("1HGCM82633A004352");
    const qint32 repossessed = stockCar(vin);
    auto note = saleOf(repossessed, 3);
    note->setSellDate(QDate::currentDate().addDays(-200));
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*note, errors), 1) << errors.Display().toStdString();
    addStatus(repossessed, 7, QDate::currentDate().addDays(-3));
    const qint32 restocked = stockCar(vin);
    ASSERT_NE(restocked, repossessed);
    qevClsVoreClient client;
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [](QWidget* finder) {
        QTest::mouseClick(finder->findChild<QPushButton*>(QStringLiteral("cmdSearch")),
                          Qt::LeftButton);
    });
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
    boxes.answerNext(MessageBox::Answer::No);
    qevClsErrorMsgs clicked;
    CashSaleFeatures::driveOut({})(form, clicked);
    const QStringList shown = takeBoxes();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_EQ(shown.first(),
              QStringLiteral("Confirmation Required.|This car was repossessed less than 10 days "
                             "ago.\r\nYou may not sell this vehicle at this time. \r\nDo you "
                             "wish to proceed?"));
    EXPECT_FALSE(driveOutShown);
}

namespace CashSaleFeaturesTesting {

// A deposit of the amount applied, paid by one cash payment of the amount
// tendered (the change given back is the difference), from Ann Lee of the
// company when one is named.
void storeDeposit(qint32 group, qint32 stock, double applied, double tendered,
                  const QString& company = QString())
{
    const auto db = Module1::getDatabase();
    db->execute(QStringLiteral("INSERT INTO tblPerson (ID, First_Name, Last_Name, CompanyName) "
                               "VALUES (?, ?, ?, ?)"),
                {group, QStringLiteral("Ann"), QStringLiteral("Lee"),
                 company.isEmpty() ? QVariant() : QVariant(company)});
    db->execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, stocknum, payType, "
                               "cust, removed) VALUES (?, ?, ?, ?, ?, ?)"),
                {group, QDate(2026, 3, 12), stock, 7, group, false});
    db->execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, wayPaid, "
                               "totalPayment) VALUES (?, ?, 1, ?)"),
                {group, group, tendered});
    db->execute(QStringLiteral("INSERT INTO tblPaymentLines (id, paymentID, amount) VALUES (?, ?, "
                               "?)"),
                {group, group, applied});
}

} // namespace CashSaleFeaturesTesting

// A stored cash sale opens read-only with the car's deposits in its figures.
TEST_F(CashSaleWindowsTest, AStoredSaleOpensWithItsDepositsTotal)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004352"));
    auto sale = saleOf(stock, 1);
    sale->setPrice(4000);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    // 99.50 of the second deposit was paid with 120.00, 20.50 given back.
    CashSaleFeaturesTesting::storeDeposit(701, stock, 150.25, 150.25);
    CashSaleFeaturesTesting::storeDeposit(702, stock, 99.5, 120);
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

// Cash Deal on a car with two deposits: answering Yes to the deposit
// question credits both on the bill of sale.
TEST_F(CashSaleWindowsTest, CashDealCreditsTheCarsTwoDepositsWhenAskedToo)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004352"));
    // The second deposit of 250.50 was paid with 300.00 cash, 49.50 given
    // back; its payer is a company.
    CashSaleFeaturesTesting::storeDeposit(811, stock, 100, 100);
    CashSaleFeaturesTesting::storeDeposit(812, stock, 250.5, 300,
                                          QStringLiteral("Lakeside Rentals"));
    qevClsVoreClient client;
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [](QWidget* finder) {
        QTest::mouseClick(finder->findChild<QPushButton*>(QStringLiteral("cmdSearch")),
                          Qt::LeftButton);
    });
    double shownDeposit = -1;
    int depositRows = -1;
    QStringList depositCells;
    double totalDeposits = -1;
    WindowTesting::whenModal("qevFrmBOSSaleInfo", [&](QWidget* window) {
        shownDeposit = window->findChild<fuvCtlNumberBox*>(QStringLiteral("numDeposit"))->value();
        const auto* grid = window->findChild<QTableWidget*>(QStringLiteral("grdDepositHistory"));
        depositRows = grid->rowCount();
        for (int row = 1; row < grid->rowCount(); ++row)
            depositCells.append(grid->item(row, 2)->text() + u'|' + grid->item(row, 3)->text());
        totalDeposits = static_cast<qevFrmBOSSaleInfo*>(window)->deal()->totalDeposits();
        window->close();
    });
    // Every question (the car's warning, its deposits) is answered Yes.
    form.beginBusy();
    qevClsErrorMsgs clicked;
    CashSaleFeatures::cashDeal({})(form, clicked);
    form.endBusy();
    EXPECT_NEAR(shownDeposit, 350.50, 0.005) << takeBoxes().join(u'\n').toStdString();
    EXPECT_EQ(depositRows, 1 + 2); // the heading row and one row a deposit
    EXPECT_EQ(depositCells, QStringList({QStringLiteral("100|Ann Lee"),
                                         QStringLiteral("250.5|Lakeside Rentals Ann Lee")}));
    EXPECT_NEAR(totalDeposits, 350.50, 0.005);
}

// A cash sale opened again takes today's taxes from the settings: one
// resumed from its file, and a stored one once Read Only is cleared and it
// is removed to be sold anew. Shown stored, a sale keeps the taxes it was
// charged, as its reprint does.
TEST_F(CashSaleWindowsTest, AReopenedSaleTakesTodaysTaxesAndAStoredOneShowsWhatItCharged)
{
    const auto db = Module1::getDatabase();
    db->execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (4, 0.0625), "
                               "(9, 0.0825)"));
    const qint32 storedStock = stockCar(QStringLiteral("1HGCM82633A004352"));
    const qint32 resumedStock = stockCar(QStringLiteral("2T1BR32E05C000001"));
    std::unique_ptr<qevClsDeal> sale = saleOf(storedStock, 1);
    sale->setSalestaxid(4);
    sale->setSalesTaxRate(0.0625);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    std::unique_ptr<qevClsDeal> unfinished = saleOf(resumedStock, 1);
    unfinished->setSalestaxid(4);
    unfinished->setSalesTaxRate(0.0625);
    QTemporaryDir folder;
    QString reason;
    ASSERT_TRUE(CashSaleFile(folder.path()).write(*unfinished, &reason)) << reason.toStdString();
    // The dealer's sales tax changes after both sales were made.
    db->execute(QStringLiteral("UPDATE tblLocation SET Current_Car_Sales_Tax_ID = 9 "
                               "WHERE isCurrentLocation = ?"),
                {true});

    qevClsVoreClient client;
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());
    struct Seen {
        double salesTax = -1;
        qint32 taxId = -1;
    };
    const auto seen = [](QWidget* window) {
        return Seen{window->findChild<fuvCtlNumberBox*>(QStringLiteral("numSalesTax"))->value(),
                    static_cast<qevFrmBOSSaleInfo*>(window)->deal()->salestaxid()};
    };

    Seen resumed;
    WindowTesting::whenModal("qevFrmBOSSaleInfo", [&](QWidget* window) {
        resumed = seen(window);
        window->close();
    });
    auto fromFile = std::make_shared<qevClsDeal>();
    ASSERT_TRUE(
        CashSaleFile::read(CashSaleFile(folder.path()).path(resumedStock), *fromFile, &reason))
        << reason.toStdString();
    ASSERT_TRUE(CashSaleFeatures::openSale(form, {}, fromFile, false));
    EXPECT_NEAR(resumed.salesTax, 825.00, 0.005);
    EXPECT_EQ(resumed.taxId, 9);
    takeBoxes();

    Seen shownStored;
    Seen unlocked;
    bool readOnlyCleared = false;
    WindowTesting::whenModal("qevFrmBOSSaleInfo", [&](QWidget* window) {
        shownStored = seen(window);
        boxes.answerNext(MessageBox::Answer::Yes);
        window->findChild<QCheckBox*>(QStringLiteral("chkReadOnly"))->click();
        readOnlyCleared =
            !window->findChild<QCheckBox*>(QStringLiteral("chkReadOnly"))->isChecked();
        unlocked = seen(window);
        window->close();
    });
    ASSERT_TRUE(CashSaleFeatures::openSale(form, {}, stored(storedStock), true));
    EXPECT_NEAR(shownStored.salesTax, 625.00, 0.005);
    EXPECT_EQ(shownStored.taxId, 4);
    EXPECT_TRUE(readOnlyCleared) << takeBoxes().join(u'\n').toStdString();
    EXPECT_NEAR(unlocked.salesTax, 825.00, 0.005);
    EXPECT_EQ(unlocked.taxId, 9);
}

namespace CashSaleFeaturesTesting {

// Remembers, for every box shown, whether the main window was busy then.
class BusyAtEachBox final : public MessageBoxPort {
public:
    BusyAtEachBox(const qevFrmMainForm& form, MessageBoxPort& answers)
        : m_form(form), m_answers(answers), m_previous(MessageBox::port())
    {
        MessageBox::setPort(this);
    }
    ~BusyAtEachBox() override { MessageBox::setPort(m_previous); }
    BusyAtEachBox(const BusyAtEachBox&) = delete;
    BusyAtEachBox& operator=(const BusyAtEachBox&) = delete;

    Answer ask(const Request& request) override
    {
        seen << QStringLiteral("%1 (%2)").arg(request.title, m_form.isBusy() ? u"busy" : u"idle");
        return m_answers.ask(request);
    }
    QStringList seen;

private:
    const qevFrmMainForm& m_form;
    MessageBoxPort& m_answers;
    MessageBoxPort* m_previous;
};

} // namespace CashSaleFeaturesTesting

// The Drive Out finder searches this workstation's database without stock
// number 0; with inventory tax not charged to cash customers the deal gets
// neither the tax's id nor its rate, whatever the car carries.
TEST_F(CashSaleWindowsTest, DriveOutSearchesLocallyAndLeavesUnchargedInventoryTaxOut)
{
    const auto c = Module1::getDatabase();
    c->execute(QStringLiteral("UPDATE tblInitialValues SET chargeInvTaxToCustCash = ?"), {false});
    c->execute(QStringLiteral("INSERT INTO tblInventoryTax (ID, Tax_Rate) VALUES (7, 0.002)"));
    c->execute(QStringLiteral("UPDATE tblTaxJurisdictions SET Current_Inv_Tax_ID = 7"));
    stockCar(QStringLiteral("1HGCM82633A004352"));
    qevClsVoreClient client;
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());

    VehicleSearch::Options preset;
    bool local = false;
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&](QWidget* finder) {
        preset = static_cast<qevFrmQueriesFindVehicle*>(finder)->options;
        local = finder->findChild<QRadioButton*>(QStringLiteral("optLocal"))->isChecked();
        QTest::mouseClick(finder->findChild<QPushButton*>(QStringLiteral("cmdSearch")),
                          Qt::LeftButton);
    });
    WindowTesting::whenModal("qevFrmQueryResults", [](QWidget* results) {
        QTest::mouseClick(results->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
    });
    qint32 taxId = -1;
    double taxRate = -1;
    bool charged = true;
    double etag = -1;
    WindowTesting::whenModal("qevFrmDriveOut", [&](QWidget* window) {
        const qevClsDeal& deal = static_cast<qevFrmDriveOut*>(window)->deal();
        etag = deal.itemized().amount(qevClsItemizedCharges::EtagFeeCode);
        taxId = deal.inventoryTaxID();
        taxRate = deal.InvTaxRate();
        charged = deal.chargeInvTaxToCust();
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cmdExit")),
                          Qt::LeftButton);
    });
    qevClsErrorMsgs clicked;
    CashSaleFeatures::driveOut({})(form, clicked);

    EXPECT_TRUE(local);
    EXPECT_TRUE(preset.optIngnore0);
    EXPECT_FALSE(charged);
    EXPECT_EQ(taxId, 0);
    EXPECT_DOUBLE_EQ(taxRate, 0.0);
    // A drive-out holds no Etag fee until a cash on delivery is typed.
    EXPECT_NEAR(etag, 0.00, 0.005);
    EXPECT_TRUE(takeBoxes().isEmpty());
}

// Between the finder and the sale the main window is not busy: the car's
// warnings are asked with the window usable, and the deposit question once
// it is busy again. Settings that cannot be read are told once, before the
// car is looked for, as the bill of sale loads them.
TEST_F(CashSaleWindowsTest, CashDealAsksAboutTheCarWhileTheMainWindowIsIdle)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004352"));
    const auto c = Module1::getDatabase();
    // The car has no title on record yet: that is its warning.
    c->execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, paymentDate, stocknum, payType, "
                              "cust, removed) VALUES (?, ?, ?, ?, ?, ?)"),
               {801, QDate(2026, 3, 12), stock, 7, -1, false});
    c->execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, totalPayment) VALUES "
                              "(?, ?, ?)"),
               {801, 801, 100.0});
    c->execute(QStringLiteral("UPDATE tblInitialValues SET Title_Fee = NULL"));
    qevClsVoreClient client;
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());
    CashSaleFeaturesTesting::BusyAtEachBox watch(form, boxes);
    bool finderBusy = false;
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&](QWidget* finder) {
        finderBusy = form.isBusy();
        QTest::mouseClick(finder->findChild<QPushButton*>(QStringLiteral("cmdSearch")),
                          Qt::LeftButton);
    });
    bool saleBusy = false;
    bool invTaxTicked = false;
    WindowTesting::whenModal("qevFrmBOSSaleInfo", [&](QWidget* window) {
        saleBusy = form.isBusy();
        // The car carries inventory tax, as a car in stock does.
        const auto* box = window->findChild<QCheckBox*>(QStringLiteral("chkChargeINVTax"));
        invTaxTicked = box && box->isChecked();
        window->close();
    });
    form.beginBusy(); // as the main window's click does
    qevClsErrorMsgs clicked;
    CashSaleFeatures::cashDeal({})(form, clicked);
    form.endBusy();

    EXPECT_TRUE(finderBusy);
    EXPECT_TRUE(saleBusy);
    EXPECT_TRUE(invTaxTicked);
    EXPECT_EQ(watch.seen, (QStringList{QStringLiteral("Data Access Error (busy)"),
                                       QStringLiteral("Confirmation Required. (idle)"),
                                       QStringLiteral("Confirmation Required. (busy)")}));
}

// Calculate Payoff shows the chosen car's description whole and from its
// start, not scrolled to its end.
TEST_F(CashSaleWindowsTest, CalculatePayoffShowsTheCarsDescriptionFromItsStart)
{
    const qint32 stock = stockCar(QStringLiteral("1FTRX18L1XKB12345"));
    execute(QStringLiteral("UPDATE tblDeal SET Old_System_ID = ? WHERE Stock_Number = ?"),
            {QStringLiteral("LOT-4417"), stock});
    auto sale = saleOf(stock, 3);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    qevClsVoreClient client;
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());

    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [](QWidget* finder) {
        QTest::mouseClick(finder->findChild<QPushButton*>(QStringLiteral("cmdSearch")),
                          Qt::LeftButton);
    });
    WindowTesting::whenModal("qevFrmQueryResults", [](QWidget* results) {
        QTest::mouseClick(results->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
    });
    QString shown;
    int cursor = -1;
    int needed = 0;
    int room = 0;
    WindowTesting::whenModal("qevFrmPayoff", [&](QWidget* window) {
        auto* box = child<QLineEdit>(*window, "txtDescription");
        ASSERT_NE(box, nullptr);
        shown = box->text();
        cursor = box->cursorPosition();
        needed = box->fontMetrics().horizontalAdvance(shown);
        QStyleOptionFrame frame;
        frame.initFrom(box);
        room = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).width();
        saveWindowScreenshot(*window, QStringLiteral("PayoffWindow.png"));
        QTest::keyClick(window, Qt::Key_Escape);
    });
    qevClsErrorMsgs clicked;
    CashSaleFeatures::calculatePayoff()(form, clicked);

    EXPECT_TRUE(shown.startsWith(QStringLiteral("LOT-4417 "))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("12345"))) << shown.toStdString();
    EXPECT_EQ(cursor, 0);
    EXPECT_LE(needed, room) << shown.toStdString();
}

// Change Status searches locally, leaves stock number 0 out and shows the
// finder's View-menu box; for a sold car it looks among sold cars only.
TEST_F(CashSaleWindowsTest, ChangeStatusShowsTheFindersMenuBox)
{
    stockCar(QStringLiteral("1HGCM82633A004352"));
    qevClsVoreClient client;
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(client, login, MainFormFeatures());
    bool local = false;
    bool ignoreZero = false;
    bool menuBoxShown = false;
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [&](QWidget* finder) {
        auto* find = static_cast<qevFrmQueriesFindVehicle*>(finder);
        local = finder->findChild<QRadioButton*>(QStringLiteral("optLocal"))->isChecked();
        ignoreZero = find->options.optIngnore0;
        const auto* menuBox = finder->findChild<QCheckBox*>(QStringLiteral("chkMnu"));
        menuBoxShown = menuBox && menuBox->isVisible();
        finder->close();
    });
    qevClsErrorMsgs clicked;
    CashSaleFeatures::changeStatus(QString(), false)(form, clicked);

    EXPECT_TRUE(local);
    EXPECT_TRUE(ignoreZero);
    EXPECT_TRUE(menuBoxShown);
}
