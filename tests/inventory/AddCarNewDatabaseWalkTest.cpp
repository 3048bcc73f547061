#include "app/DatabaseBootstrap.h"
#include "common/EmptyDates.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColorList.h"
#include "inventory/ui/qevFrmAddVehicleToInventory.h"
#include "platform/DbConnection.h"
#include "service/qevClsVoreClient.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDatabase.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

template <typename Condition>
bool eventually(Condition condition)
{
    return QTest::qWaitFor([&] { return bool(condition()); });
}

} // namespace

// The add-car window on a database the program has just created, with the
// seeded makes, bodies and colours, its administrator as buyer and one
// wholesaler: the cars are typed in from the keyboard as a new dealer does.
class AddCarNewDatabaseWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<TestDatabase>([](DbConnection&) {});
        DatabaseBootstrap bootstrap;
        ASSERT_EQ(bootstrap.prepare(db->config()), DatabaseBootstrap::Outcome::Ready)
            << bootstrap.message().toStdString();
        db->connect()->execute(
            QStringLiteral("INSERT INTO tblCompanies (ID, Company_Name, isDealer, isAuction, "
                           "isCurrent) VALUES (?, ?, ?, ?, ?)"),
            {3, QStringLiteral("Lone Star Wholesale"), true, false, true});
        // The model is listed for its make as the preferences window lists it.
        qevClsErrorMsgs errors;
        const qint64 ford = db->connect()
                                ->scalar(QStringLiteral("SELECT Make_ID FROM tblMakes WHERE "
                                                        "Make_Type = ?"),
                                         {QStringLiteral("Ford")})
                                .toLongLong();
        ASSERT_GT(ford, 0);
        qint64 model = -1;
        qint64 pair = -1;
        ASSERT_TRUE(client.addModel(1, QStringLiteral("F-150"), model, errors))
            << errors.Display().toStdString();
        ASSERT_TRUE(client.addMakeModelCombo(1, ford, model, pair, errors))
            << errors.Display().toStdString();

        window = std::make_unique<qevFrmAddVehicleToInventory>(
            client, CompanionProgram(QString(), [](const QString&, const QStringList&, QString&) {
                return true;
            }));
        window->setNumUser(1);
        activate();
    }

    void activate()
    {
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <typename Widget>
    Widget* box(const char* name) const
    {
        auto* widget = window->findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The keys go to whatever has the focus, as on a keyboard.
    static void press(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key);
        QCoreApplication::processEvents();
    }
    static void type(const QString& text)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClicks(focused, text);
    }
    void typeThenTab(const QString& text)
    {
        type(text);
        press(Qt::Key_Tab);
    }

    // From the VIN down the left column with Tab, then the purchase boxes;
    // the colour is ticked in the list Tab opens, and Escape closes it.
    void typeCar(const QString& vin, const QString& stockId, bool tickColour,
                 const QString& make = QStringLiteral("ford"),
                 const QString& model = QStringLiteral("f-150"))
    {
        box<QLineEdit>("mskVin")->setFocus(Qt::TabFocusReason);
        typeThenTab(vin);
        press(Qt::Key_Tab); // the year, taken from the VIN
        typeThenTab(make);
        typeThenTab(model);
        typeThenTab(QStringLiteral("pu"));
        typeThenTab(QStringLiteral("ABC123"));
        typeThenTab(QStringLiteral("85000"));
        auto* registration = box<QDateEdit>("dtpPlateExpiration");
        ASSERT_TRUE(eventually([&] { return registration->hasFocus(); }));
        typeThenTab(QStringLiteral("06/2027"));
        typeThenTab(QStringLiteral("06/2027"));
        typeThenTab(stockId);
        auto* colors = box<fuvCtlCheckList>("lstColor");
        ASSERT_TRUE(eventually([&] { return colors->listBox()->hasFocus(); }));
        if (tickColour)
            press(Qt::Key_Space);
        press(Qt::Key_Escape);
        ASSERT_TRUE(eventually([&] { return !colors->ShowList(); }));
        press(Qt::Key_Tab); // the features, none on a new database
        press(Qt::Key_Escape);
        press(Qt::Key_Tab);
        ASSERT_TRUE(
            eventually([&] { return box<QComboBox>("cboTitleType")->view()->isVisible(); }));
        typeThenTab(QStringLiteral("clear"));
        typeThenTab(QStringLiteral("bought at the lane"));

        box<QComboBox>("cboBuyer")->setFocus(Qt::TabFocusReason);
        typeThenTab(QStringLiteral("admin"));
        typeThenTab(QStringLiteral("01"));
        auto* bought = box<QDateEdit>("dtpBuyDate");
        ASSERT_TRUE(eventually([&] { return bought->hasFocus(); }));
        typeThenTab(bought->locale().toString(QDate(2026, 12, 28), bought->displayFormat()));
        typeThenTab(QStringLiteral("6500"));
        // The actual cost stays from the last car; the clerk types it once.
        if (box<fuvCtlNumberBox>("numACV")->value() == 0)
            typeThenTab(QStringLiteral("6200"));

        WindowTesting::whenModal("qevFrmChooseCompany", [](QWidget* chooser) {
            auto* grid = chooser->findChild<QTableWidget*>(QStringLiteral("DBGrid1"));
            ASSERT_NE(grid, nullptr);
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Return);
        });
        auto* dealer = box<QPushButton>("cmdFindDealerSource");
        dealer->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        ASSERT_TRUE(eventually([&] {
            return box<QLineEdit>("txtDealerName")->text() == QStringLiteral("Lone Star Wholesale");
        }));
        activate(); // the offscreen screen hands the keys back only when told
        box<QLineEdit>("txtTitleRemarks")->setFocus(Qt::MouseFocusReason);
    }

    QString allShown() const
    {
        QStringList texts;
        for (const auto& shown : boxes.shown())
            texts.append(shown.title + QLatin1Char('|') + shown.text);
        return texts.join(QLatin1Char('\n'));
    }

    qint64 storedCars() const
    {
        return db->connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblCar")).toLongLong();
    }

    std::unique_ptr<TestDatabase> db;
    ScriptedMessageBox boxes;
    qevClsVoreClient client;
    std::unique_ptr<qevFrmAddVehicleToInventory> window;
};

TEST_F(AddCarNewDatabaseWalkTest, TwoCarsByKeyboardWithARefusalBetween)
{
    typeCar(QStringLiteral("1FTRW08L93KD12345"), QStringLiteral("T-1"), true);
    saveWindowScreenshot(*window, QStringLiteral("add-car-new-database-first.png"));
    press(Qt::Key_Return);
    ASSERT_EQ(allShown(), QStringLiteral("Success!|Car Added."));
    ASSERT_EQ(storedCars(), 1);
    boxes.clear();

    // From the first stored car on, Return is Exit's: OK is pressed on
    // the button itself (Space).
    const auto pressOK = [this] {
        box<QPushButton>("cmdOK")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
    };
    typeCar(QStringLiteral("1FTRW08L93KD12346"), QStringLiteral("T-2"), false);
    pressOK();
    EXPECT_TRUE(allShown().startsWith(QStringLiteral("Error.|"))) << allShown().toStdString();
    EXPECT_TRUE(allShown().contains(QStringLiteral("At least one color is required.")))
        << allShown().toStdString();
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(box<QLineEdit>("mskVin")->text(), QStringLiteral("1FTRW08L93KD12346"));
    EXPECT_EQ(storedCars(), 1);
    boxes.clear();

    // Back to the colours (in name order, Beige first), the second one
    // ticked, and OK stores the car.
    box<QLineEdit>("txtStockID")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    auto* colors = box<fuvCtlCheckList>("lstColor");
    ASSERT_TRUE(eventually([&] { return colors->listBox()->hasFocus(); }));
    saveWindowScreenshot(*window, QStringLiteral("add-car-new-database-colours.png"));
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    press(Qt::Key_Escape);
    pressOK();
    ASSERT_EQ(allShown(), QStringLiteral("Success!|Car Added."));
    ASSERT_EQ(storedCars(), 2);

    const struct {
        const char* vin;
        const char* stockId;
        const char* colour;
    } cars[] = {{"1FTRW08L93KD12345", "T-1", "Beige"}, {"1FTRW08L93KD12346", "T-2", "Black"}};
    for (const auto& car : cars) {
        SCOPED_TRACE(car.vin);
        const qint64 stockNumber =
            db->connect()
                ->scalar(QStringLiteral("SELECT Stock_Number FROM tblDeal WHERE "
                                        "Vehicle_Identification_Number = ?"),
                         {QString::fromLatin1(car.vin)})
                .toLongLong();
        qevClsCar stored;
        stored.fromStock(stockNumber);
        // The receipts and the bill of sale print the stock id of the car
        // loaded with its deal, so the typed id must come back that way too.
        qevClsDeal deal;
        qevClsErrorMsgs loadErrors;
        deal.fromStock(qint32(stockNumber), loadErrors, true);
        EXPECT_TRUE(loadErrors.isEmpty()) << loadErrors.Display().toStdString();
        EXPECT_EQ(deal.car().StockId(), QString::fromLatin1(car.stockId));
        EXPECT_EQ(deal.car().Vin(), QString::fromLatin1(car.vin));
        EXPECT_EQ(stored.Vin(), QString::fromLatin1(car.vin));
        EXPECT_EQ(stored.StockId(), QString::fromLatin1(car.stockId));
        EXPECT_EQ(stored.Make(), QStringLiteral("Ford"));
        EXPECT_EQ(stored.Model(), QStringLiteral("F-150"));
        EXPECT_EQ(stored.Mileage(), 85000);
        EXPECT_EQ(stored.PlateExirationDate(), QDate(2027, 6, 1));
        EXPECT_EQ(stored.InspectionExpirationDate(), QDate(2027, 6, 1));
        EXPECT_EQ(stored.buyDate(), QDate(2026, 12, 28));
        EXPECT_EQ(qRound64(stored.BuyAmount() * 100), 650000);
        // The actual cash value comes back with the deal, not with the car.
        EXPECT_EQ(qRound64(deal.car().acv() * 100), 620000);
        ASSERT_EQ(stored.color().Count(), 1);
        EXPECT_NE(stored.color().item(QString::fromLatin1(car.colour)), nullptr);
    }
    // Return in a box of the emptied window is Exit's.
    box<QLineEdit>("mskVin")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
}

// A make with no model listed yet keeps the typed model; the car is filed
// under the catch-all pair and the sale's car search still finds and loads
// it, so it can be sold on its first day.
TEST_F(AddCarNewDatabaseWalkTest, ACarOfAModelNotYetListedIsFoundAndLoadedToBeSold)
{
    const QString vin = QStringLiteral("1HGCM82633A004352");
    typeCar(vin, QStringLiteral("H-1"), true, QStringLiteral("honda"), QStringLiteral("civic"));
    press(Qt::Key_Return);
    ASSERT_EQ(allShown(), QStringLiteral("Success!|Car Added."));
    EXPECT_EQ(db->connect()
                  ->scalar(QStringLiteral("SELECT Make_Model_ID FROM tblCar WHERE "
                                          "Vehicle_Identification_Number = ?"),
                           {vin})
                  .toLongLong(),
              qevClsCar::unlistedMakeModel);

    // The car search of a note or cash sale: unsold cars at the current lot.
    qevClsErrorMsgs errors;
    const QDate none = EmptyDates::noDate();
    const auto deals = client.getDealList(
        errors, QStringLiteral("01"), vin, QString(), QString(), 0, QString(), QString(), QString(),
        none, none, none, none, QString(), QString(), QString(), true, false, QString(), true,
        QString(), QString(), false, false, false, false, false, false, false, false, false, false,
        QString(), QString(), false, QString(), false, false, nullptr);
    EXPECT_TRUE(errors.isEmpty()) << errors.Display().toStdString();
    ASSERT_EQ(deals->Count(), 1);
    const qevClsCar& found = deals->item(1).car();
    EXPECT_EQ(found.Vin(), vin);
    EXPECT_EQ(found.Make(), QStringLiteral("unknown"));
    EXPECT_EQ(found.Model(), QStringLiteral("unknown"));
    EXPECT_EQ(found.makemodelid(), qevClsCar::unlistedMakeModel);

    qevClsDeal deal;
    qevClsErrorMsgs loadErrors;
    deal.fromStock(found.stocknum(), loadErrors, true);
    EXPECT_TRUE(loadErrors.isEmpty()) << loadErrors.Display().toStdString();
    EXPECT_EQ(deal.car().Vin(), vin);
}
