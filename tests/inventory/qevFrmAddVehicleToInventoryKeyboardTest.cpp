#include "AddVehicleWindowFixture.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

// Cars typed in one after another from the keyboard, as a clerk enters a
// day's purchases.
class AddCarByKeyboardTest : public AddVehicleWindowTest {
protected:
    // Types a whole car but its colour, then ticks the first colour when
    // asked: Tab into the list opens it, Space ticks, Escape closes it.
    void typeCar(const QString& vin, const QString& stockId, bool withColour)
    {
        typeVin(vin);
        QTest::keyClick(box<QLineEdit>("mskVin"), Qt::Key_Tab);
        typeAndLeave(box<QComboBox>("cboMake"), QStringLiteral("alpha motors"));
        typeAndLeave(box<QComboBox>("cboModel"), QStringLiteral("road"));
        typeAndLeave(box<QComboBox>("cboBody"), QStringLiteral("sed"));
        typeAndLeave(box<fuvCtlNumberBox>("numMileage")->textBox(), QStringLiteral("84210"));
        typeAndLeave(box<QLineEdit>("txtStockID"), stockId);
        if (withColour)
            tickFirstColour();
        typeAndLeave(box<QComboBox>("cboTitleType"), QStringLiteral("clear"));
        typeAndLeave(box<QComboBox>("cboBuyer"), QStringLiteral("clerk"));
        typeAndLeave(box<QComboBox>("cboSalesLocation"), QStringLiteral("01"));
        auto* bought = box<QDateEdit>("dtpBuyDate");
        typeAndLeave(bought,
                     bought->locale().toString(QDate(2026, 12, 18), bought->displayFormat()));
        typeAndLeave(box<fuvCtlNumberBox>("numBuyAmount")->textBox(), QStringLiteral("4250.75"));
        chooseTheDealer();
    }

    // Space on Choose Dealer, Return on the chooser's only company.
    void chooseTheDealer()
    {
        WindowTesting::whenModal("qevFrmChooseCompany", [](QWidget* chooser) {
            auto* grid = chooser->findChild<QTableWidget*>(QStringLiteral("DBGrid1"));
            ASSERT_NE(grid, nullptr);
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Return);
        });
        auto* choose = box<QPushButton>("cmdFindDealerSource");
        choose->setFocus();
        QTest::keyClick(choose, Qt::Key_Space);
        ASSERT_TRUE(eventually(
            [&] { return shown("txtDealerName") == QStringLiteral("Lone Star Wholesale"); }));
        // The offscreen screen gives the window the keys back only when told.
        activate(*window);
    }

    QString allShown() const { return shownBoxes().join(QLatin1Char('\n')); }

    void tickFirstColour()
    {
        auto* stock = box<QLineEdit>("txtStockID");
        auto* colors = box<fuvCtlCheckList>("lstColor");
        stock->setFocus();
        QTest::keyClick(stock, Qt::Key_Tab);
        ASSERT_TRUE(eventually([&] { return colors->listBox()->hasFocus(); }));
        QTest::keyClick(colors->listBox(), Qt::Key_Space);
        QTest::keyClick(colors->listBox(), Qt::Key_Escape);
        ASSERT_TRUE(eventually([&] { return !colors->ShowList(); }));
    }

    // Return where the clerk stands, in a plain box: the window's default
    // button takes it.
    void pressReturn()
    {
        auto* remarks = box<QLineEdit>("txtTitleRemarks");
        remarks->setFocus();
        QTest::keyClick(remarks, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // OK pressed from the keyboard on the button itself: once a car is
    // stored, Return in a box is Exit's.
    void pressOK()
    {
        auto* ok = box<QPushButton>("cmdOK");
        ok->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ok, Qt::Key_Space);
        QCoreApplication::processEvents();
    }
};

// The first car goes in with Return in its cost box. The second car misses
// its colour: OK refuses it and the window keeps the typed car; ticked, OK
// stores it. After a stored car Exit is the
// default button, so Return closes the window.
TEST_F(AddCarByKeyboardTest, TwoCarsInARowWithARefusalBetweenAreBothStored)
{
    typeCar(QStringLiteral("1HGCM82633A004352"), QStringLiteral("A-17"), true);
    // A cost typed over and committed with Return in its box, which the
    // box is never left for, is the cost stored.
    auto* cost = box<fuvCtlNumberBox>("numBuyAmount")->textBox();
    cost->setFocus();
    cost->selectAll();
    QTest::keyClicks(cost, QStringLiteral("1234.5"));
    QTest::keyClick(cost, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(allShown(), QStringLiteral("Success!|Car Added."));
    ASSERT_EQ(storedCars(), 1);
    boxes.clear();

    typeCar(QStringLiteral("2HGCM82633A004350"), QStringLiteral("A-18"), false);
    pressOK();
    ASSERT_EQ(shownBoxes().size(), 1) << allShown().toStdString();
    EXPECT_TRUE(shownBoxes().first().startsWith(QStringLiteral("Error.|")));
    EXPECT_TRUE(shownBoxes().first().contains(QStringLiteral("At least one color is required.")))
        << shownBoxes().first().toStdString();
    EXPECT_EQ(storedCars(), 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shown("mskVin"), QStringLiteral("2HGCM82633A004350"));
    EXPECT_EQ(shown("txtStockID"), QStringLiteral("A-18"));
    boxes.clear();

    tickFirstColour();
    saveWindowScreenshot(*window, QStringLiteral("add-car-second-car-by-keyboard.png"));
    pressOK();
    ASSERT_EQ(allShown(), QStringLiteral("Success!|Car Added."));
    ASSERT_EQ(storedCars(), 2);
    const struct {
        const char* vin;
        const char* stockId;
        qint64 costCents;
    } cars[] = {{"1HGCM82633A004352", "A-17", 123450}, {"2HGCM82633A004350", "A-18", 425075}};
    for (const auto& car : cars) {
        SCOPED_TRACE(car.vin);
        qevClsCar stored;
        stored.fromStock(value(QStringLiteral("SELECT Stock_Number FROM tblDeal WHERE "
                                              "Vehicle_Identification_Number = ?"),
                               {QString::fromLatin1(car.vin)})
                             .toLongLong());
        EXPECT_EQ(stored.Vin(), QString::fromLatin1(car.vin));
        EXPECT_EQ(stored.StockId(), QString::fromLatin1(car.stockId));
        EXPECT_EQ(stored.Model(), QStringLiteral("Road Star"));
        EXPECT_EQ(stored.buyDate(), QDate(2026, 12, 18));
        EXPECT_EQ(qRound64(stored.BuyAmount() * 100), car.costCents);
        EXPECT_EQ(stored.color().Count(), 1);
    }

    // Emptied again, the window closes on Return through Exit.
    EXPECT_TRUE(box<QPushButton>("cmdExit")->isDefault());
    EXPECT_EQ(box<QPushButton>("cmdExit")->text(), QStringLiteral("Exit"));
    pressReturn();
    EXPECT_FALSE(window->isVisible());
}

// From the first stored car on, Exit is the default button, so Return
// closes the window whatever has been entered for the next car, storing
// nothing and asking nothing.
TEST_F(AddCarByKeyboardTest, AfterAStoredCarReturnIsExitWhateverIsEnteredNext)
{
    const struct {
        const char* entry;
        std::function<void()> enter;
    } cases[] = {
        {"nothing", [] {}},
        {"a typed VIN", [this] { typeVin(QStringLiteral("1")); }},
        {"a make picked from its list",
         [this] {
             auto* make = box<QComboBox>("cboMake");
             make->setFocus(Qt::TabFocusReason);
             ASSERT_TRUE(eventually([&] { return make->view()->isVisible(); }));
             QTest::keyClick(make->view(), Qt::Key_Down);
             QTest::keyClick(make->view(), Qt::Key_Return);
             ASSERT_TRUE(eventually([&] { return !make->view()->isVisible(); }));
         }},
        {"a ticked colour", [this] { tickFirstColour(); }},
        {"a typed purchase date",
         [this] {
             auto* bought = box<QDateEdit>("dtpBuyDate");
             bought->setFocus();
             QTest::keyClicks(
                 bought, bought->locale().toString(QDate(2026, 12, 20), bought->displayFormat()));
         }},
        {"a typed cost",
         [this] {
             auto* cost = box<fuvCtlNumberBox>("numBuyAmount")->textBox();
             cost->setFocus();
             QTest::keyClicks(cost, QStringLiteral("5"));
         }},
        {"the dealer chosen", [this] { chooseTheDealer(); }},
    };
    int vin = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        window = std::make_unique<qevFrmAddVehicleToInventory>(
            *client, CompanionProgram(companionPath, [](const QString&, const QStringList&,
                                                        QString&) { return true; }));
        window->setNumUser(buyer);
        activate(*window);
        typeVin(QStringLiteral("1HGCM82633A00435%1").arg(++vin).right(17));
        fillRest();
        activate(*window);
        QTest::mouseClick(box<QPushButton>("cmdOK"), Qt::LeftButton);
        const qint64 stored = storedCars();
        ASSERT_EQ(allShown(), QStringLiteral("Success!|Car Added."));
        boxes.clear();

        c.enter();
        pressReturn();
        EXPECT_EQ(storedCars(), stored);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(boxes.shown().isEmpty()) << allShown().toStdString();
        boxes.clear();
    }
}
