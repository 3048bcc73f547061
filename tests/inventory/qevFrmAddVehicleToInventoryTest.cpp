#include "inventory/ui/qevFrmAddVehicleToInventory.h"

#include "AddVehicleWindowFixture.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "common/ui/modMainForm.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsCompany.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

TEST_F(AddVehicleWindowTest, TypingAVinShowsMakeYearAndVerdict)
{
    typeVin(QStringLiteral("i"));
    EXPECT_EQ(shown("mskVin"), QStringLiteral("1"));
    EXPECT_EQ(shown("txtMake"), QStringLiteral("Unknown"));
    typeVin(QStringLiteral("h g"));
    EXPECT_EQ(shown("mskVin"), QStringLiteral("1HG"));
    EXPECT_EQ(shown("txtMake"), QStringLiteral("Honda"));
    EXPECT_EQ(shown("lblValid"), QStringLiteral("False"));
    typeVin(QStringLiteral("cm82633"));
    EXPECT_EQ(shown("txtYear"), QStringLiteral("2003"));
    EXPECT_EQ(box<fuvCtlNumberBox>("numVehicleYear")->value(), 2003);
    typeVin(QStringLiteral("ao0435q"));
    EXPECT_EQ(shown("mskVin"), QStringLiteral("1HGCM82633A00435Q"));
    EXPECT_EQ(shown("lblValid"), QStringLiteral("False"));
    QTest::keyClick(box<QLineEdit>("mskVin"), Qt::Key_Backspace);
    typeVin(QStringLiteral("2"));
    EXPECT_EQ(shown("lblValid"), QStringLiteral("True"));
    EXPECT_EQ(box<QLabel>("lblValid")->styleSheet(), QStringLiteral("color: black"));

    // Back to three characters the prefix is looked up again.
    box<QLineEdit>("mskVin")->setText(QStringLiteral("ZZZ"));
    EXPECT_EQ(shown("txtMake"), QStringLiteral("No Match Found"));
    box<QLineEdit>("mskVin")->setText(QStringLiteral("1HGCM8263"));
    EXPECT_EQ(shown("txtYear"), QString());
}

TEST_F(AddVehicleWindowTest, AFilledWindowStoresTheCarAndStartsTheCompanion)
{
    typeVin(QStringLiteral("1hgcm82633a004352"));
    QTest::keyClick(box<QLineEdit>("mskVin"), Qt::Key_Tab);
    fillRest();
    EXPECT_EQ(shown("txtDealerName"), QStringLiteral("Lone Star Wholesale"));
    EXPECT_EQ(box<QComboBox>("cboMake")->currentText(), QStringLiteral("Alpha Motors"));
    EXPECT_EQ(box<QComboBox>("cboModel")->currentText(), QStringLiteral("Road Star"));
    // Leaving the cost box hands the cost to the vehicle.
    EXPECT_EQ(qRound64(window->tCar().BuyAmount() * 100), 425075);
    WindowTesting::saveScreenshot(*window, QStringLiteral("add-car-filled.png"));

    QTest::mouseClick(box<QPushButton>("cmdOK"), Qt::LeftButton);

    ASSERT_FALSE(shownBoxes().isEmpty());
    EXPECT_EQ(shownBoxes().first(), QStringLiteral("Success!|Car Added."));
    ASSERT_EQ(storedCars(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT Vehicle_Identification_Number FROM tblCar")).toString(),
              QStringLiteral("1HGCM82633A004352"));
    const qint64 stock =
        value(QStringLiteral("SELECT Stock_Number FROM tblDeal WHERE "
                             "Vehicle_Identification_Number = ? AND Sale_Type = 0"),
              {QStringLiteral("1HGCM82633A004352")})
            .toLongLong();
    ASSERT_GT(stock, 0);
    // The check that pays for the car waits in the queue.
    EXPECT_EQ(shownBoxes().size(), 1);
    EXPECT_EQ(count(QStringLiteral("tblPendingchecks")), 1);
    qevClsPendingCheck queued;
    queued.check().FromString(
        value(QStringLiteral("SELECT \"check\" FROM tblPendingchecks")).toString());
    EXPECT_NEAR(queued.check().total(), 4250.75, 0.005);
    EXPECT_TRUE(queued.check().toPrint);
    EXPECT_EQ(queued.check().PaymentTo().companyName, QStringLiteral("Lone Star Wholesale"));
    ASSERT_EQ(queued.check().list().Count(), 1);
    EXPECT_EQ(queued.check().list().item(1)->stockNum(), stock);
    qevClsCar stored;
    stored.fromStock(stock);
    EXPECT_EQ(stored.Year(), 2003);
    EXPECT_EQ(stored.Make(), QStringLiteral("Alpha Motors"));
    EXPECT_EQ(stored.Model(), QStringLiteral("Road Star"));
    EXPECT_EQ(stored.Mileage(), 84210);
    EXPECT_EQ(stored.StockId(), QStringLiteral("A-17"));
    EXPECT_EQ(stored.location(), QStringLiteral("01"));
    EXPECT_EQ(qRound64(stored.BuyAmount() * 100), 425075);
    EXPECT_EQ(qRound64(db->connect()
                           ->scalar(QStringLiteral("SELECT acv FROM tblDeal WHERE Stock_Number = ?"),
                                    {stock})
                           .toDouble() *
                       100),
              390000);
    // Leaving the year (here through the VIN's year code) set the rate
    // text "2.5", stored as a fraction.
    EXPECT_NEAR(value(QStringLiteral("SELECT \"surcharge rate\" FROM tblCar")).toDouble(), 0.025,
                1e-12);
    EXPECT_EQ(stored.dealerSourceId(), dealer);
    EXPECT_EQ(stored.boughtById(), buyer);

    ASSERT_EQ(launches.size(), 1);
    EXPECT_EQ(launches[0].program, companionPath);
    EXPECT_EQ(launches[0].arguments,
              (QStringList{QStringLiteral("black"), QString::number(stock)}));

    // Emptied for the next car; Exit is now what Enter presses.
    EXPECT_EQ(shown("mskVin"), QString());
    EXPECT_EQ(shown("txtMake"), QStringLiteral("Unknown"));
    EXPECT_EQ(shown("lblValid"), QStringLiteral("False"));
    EXPECT_EQ(box<QPushButton>("cmdExit")->text(), QStringLiteral("Exit"));
    EXPECT_TRUE(box<QPushButton>("cmdExit")->isDefault());
    EXPECT_EQ(box<QDateEdit>("dtpBuyDate")->date(), QDate(1900, 1, 1));
    EXPECT_EQ(qRound64(box<fuvCtlNumberBox>("numACV")->value()), 3900);
}

// The next car's purchase date, 1/1/1900 (no date) once a car is stored, is
// typed the way the box shows a date and stored with the car.
TEST_F(AddVehicleWindowTest, TheNextCarsPurchaseDateIsTypedAsTheBoxShowsIt)
{
    typeVin(QStringLiteral("1hgcm82633a004352"));
    fillRest();
    QTest::mouseClick(box<QPushButton>("cmdOK"), Qt::LeftButton);
    ASSERT_EQ(storedCars(), 1) << shownBoxes().join(u'\n').toStdString();

    auto* buyDate = box<QDateEdit>("dtpBuyDate");
    EXPECT_EQ(buyDate->text(),
              buyDate->locale().toString(QDate(1900, 1, 1), buyDate->displayFormat()));
    // The clerk is back in the window once the boxes of the first car close.
    activate(*window);
    typeVin(QStringLiteral("11111111111111111"));
    fillRest(false);
    const QDate bought(2026, 12, 18);
    buyDate->setFocus();
    QTest::keyClicks(buyDate, buyDate->locale().toString(bought, buyDate->displayFormat()));
    QTest::keyClick(buyDate, Qt::Key_Tab);
    EXPECT_EQ(buyDate->date(), bought) << buyDate->displayFormat().toStdString();
    WindowTesting::saveScreenshot(*window, QStringLiteral("add-car-second-car.png"));
    QTest::mouseClick(box<QPushButton>("cmdOK"), Qt::LeftButton);
    ASSERT_EQ(storedCars(), 2) << shownBoxes().join(u'\n').toStdString();
    qevClsCar stored;
    stored.fromStock(value(QStringLiteral("SELECT MAX(Stock_Number) FROM tblDeal")).toLongLong());
    EXPECT_EQ(stored.buyDate(), bought);
}

// The registration and inspection boxes show month and year; a month and
// year typed that way is taken, in the first car's boxes and in the blank
// boxes of the next car, and stored with the car.
TEST_F(AddVehicleWindowTest, RegistrationAndInspectionTakeATypedMonthAndYear)
{
    auto* plate = box<QDateEdit>("dtpPlateExpiration");
    auto* inspection = box<QDateEdit>("dtpInspectionExpiration");
    const auto typeMonth = [](QDateEdit* date, const QDate& month) {
        date->setFocus();
        QTest::keyClicks(date, date->locale().toString(month, date->displayFormat()));
        QTest::keyClick(date, Qt::Key_Tab);
    };
    for (int car = 1; car <= 2; ++car) {
        SCOPED_TRACE(car);
        const QDate registration(2027, car + 6, 1);
        const QDate inspected(2026, car + 9, 1);
        activate(*window);
        typeVin(car == 1 ? QStringLiteral("1hgcm82633a004352")
                         : QStringLiteral("11111111111111111"));
        typeAndLeave(box<QLineEdit>("mskPlates"), QStringLiteral("KX4") + QString::number(car));
        fillRest();
        typeMonth(plate, registration);
        typeMonth(inspection, inspected);
        EXPECT_EQ(plate->date(), registration) << plate->text().toStdString();
        EXPECT_EQ(inspection->date(), inspected) << inspection->text().toStdString();
        if (car == 2)
            WindowTesting::saveScreenshot(*window, QStringLiteral("add-car-typed-months.png"));
        QTest::mouseClick(box<QPushButton>("cmdOK"), Qt::LeftButton);
        ASSERT_EQ(storedCars(), car) << shownBoxes().join(u'\n').toStdString();
        qevClsCar stored;
        stored.fromStock(
            value(QStringLiteral("SELECT MAX(Stock_Number) FROM tblDeal")).toLongLong());
        EXPECT_EQ(stored.LicensePlateNumber(), QStringLiteral("KX4") + QString::number(car));
        EXPECT_EQ(stored.PlateExirationDate(), registration);
        EXPECT_EQ(stored.InspectionExpirationDate(), inspected);
        // Emptied for the next car: both boxes show the no-date month.
        EXPECT_EQ(plate->text(), QStringLiteral("01/1900"));
        EXPECT_EQ(inspection->text(), QStringLiteral("01/1900"));
    }
}

TEST_F(AddVehicleWindowTest, EscapeKeepsWhatWasTypedAndOnlyCancelCloses)
{
    typeVin(QStringLiteral("1hgcm82633a004352"));
    typeAndLeave(box<QComboBox>("cboModel"), QStringLiteral("road"));
    QTest::keyClick(box<QLineEdit>("mskVin"), Qt::Key_Escape);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shown("mskVin"), QStringLiteral("1HGCM82633A004352"));
    WindowTesting::saveScreenshot(*window, QStringLiteral("add-car-after-escape.png"));
    QTest::mouseClick(box<QPushButton>("cmdExit"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
}

TEST_F(AddVehicleWindowTest, TheSameCarTypedInLowerCaseIsNotTakenInTwice)
{
    addCar(QStringLiteral("1HGCM82633A004352"));
    typeVin(QStringLiteral("1hgcm82633a004352"));
    fillRest();
    QTest::mouseClick(box<QPushButton>("cmdOK"), Qt::LeftButton);

    EXPECT_EQ(storedCars(), 1);
    ASSERT_FALSE(shownBoxes().isEmpty());
    EXPECT_TRUE(shownBoxes().last().startsWith(QStringLiteral("Error.|An Error Has Occured: ")))
        << shownBoxes().last().toStdString();
    EXPECT_TRUE(shownBoxes().last().contains(QStringLiteral("already in inventory")));
    EXPECT_TRUE(launches.isEmpty());
    EXPECT_EQ(shown("mskVin"), QStringLiteral("1HGCM82633A004352"));
}

TEST_F(AddVehicleWindowTest, AMissingInventoryAccountAndMissingBoxesAreToldTogether)
{
    db->connect()->execute(QStringLiteral("DELETE FROM tblAccounts"));
    typeVin(QStringLiteral("1HGCM82633A004352"));
    typeAndLeave(box<QComboBox>("cboMake"), QStringLiteral("Gamma"));
    EXPECT_EQ(box<QComboBox>("cboMake")->currentText(), QString());
    QTest::mouseClick(box<QPushButton>("cmdOK"), Qt::LeftButton);

    EXPECT_EQ(storedCars(), 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Error."));
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(
        QStringLiteral("Inventory Asset has not been setup, please contact Trevalin: ")));
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("Make")));
    EXPECT_TRUE(launches.isEmpty());
}

TEST_F(AddVehicleWindowTest, AFailedCompanionStartIsIgnoredAndTheCarStaysStored)
{
    launcherWorks = false;
    typeVin(QStringLiteral("11111111111111111"));
    fillRest();
    QTest::mouseClick(box<QPushButton>("cmdOK"), Qt::LeftButton);

    EXPECT_EQ(storedCars(), 1);
    EXPECT_EQ(launches.size(), 1);
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral("Success!|Car Added.")});
    EXPECT_EQ(shown("mskVin"), QString());
}

// Until the year commit first runs the rate text is empty: no number.
TEST_F(AddVehicleWindowTest, ARateTextThatIsNoNumberStopsTheCommit)
{
    typeVin(QStringLiteral("1HGCM82630A004352")); // the tenth character names no year
    fillRest();
    window->tCar().setYear(2003); // valid otherwise
    ASSERT_EQ(box<QComboBox>("cboSurcharge")->currentText(), QString());
    QTest::mouseClick(box<QPushButton>("cmdOK"), Qt::LeftButton);

    EXPECT_EQ(storedCars(), 0);
    ASSERT_FALSE(shownBoxes().isEmpty());
    EXPECT_TRUE(shownBoxes().last().endsWith(QStringLiteral("|The Surcharge rate is incorrect.")))
        << shownBoxes().join(u'\n').toStdString();
    EXPECT_FALSE(modMainForm::isBusy(window.get()));
}

TEST_F(AddVehicleWindowTest, APlateWithIOrOIsAWarningOnly)
{
    typeAndLeave(box<QLineEdit>("mskPlates"), QStringLiteral("obi12"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("License plate contains a I\r\nLicense plate contains a O"));
    EXPECT_EQ(window->tCar().LicensePlateNumber(), QStringLiteral("OBI12"));
}

TEST_F(AddVehicleWindowTest, SpanishCaptionsAndSuccessMessage)
{
    const bool spanish = LanguageSwitch::isSpanish();
    LanguageSwitch::setSpanish(true);
    qevFrmAddVehicleToInventory spanishWindow(*client, CompanionProgram(QString(), {}));
    EXPECT_EQ(spanishWindow.windowTitle(), QStringLiteral("Agregar Vehículo a Inventario"));
    EXPECT_EQ(spanishWindow.findChild<QLabel*>(QStringLiteral("lblVinMake"))->text(),
              QStringLiteral("Marca (BETA):"));
    EXPECT_EQ(spanishWindow.findChild<QLineEdit*>(QStringLiteral("txtDealerName"))->text(),
              QStringLiteral("No Compañía"));
    EXPECT_EQ(spanishWindow.findChild<QPushButton*>(QStringLiteral("cmdExit"))->text(),
              QStringLiteral("Cancelar"));
    LanguageSwitch::setSpanish(spanish);
}

TEST_F(AddVehicleWindowTest, AfterARefusalOnlyTheColoursStillTickedAreStored)
{
    typeVin(QStringLiteral("1HGCM82633A004352"));
    fillRest();
    auto* colors = box<fuvCtlCheckList>("lstColor");
    colors->setSelected(1, true);
    box<QComboBox>("cboSalesLocation")->setCurrentIndex(-1);
    box<QComboBox>("cboSalesLocation")->setEditText(QString());
    QTest::mouseClick(box<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(storedCars(), 0);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("Location")));

    colors->setSelected(0, false);
    typeAndLeave(box<QComboBox>("cboSalesLocation"), QStringLiteral("02"));
    QTest::mouseClick(box<QPushButton>("cmdOK"), Qt::LeftButton);
    ASSERT_EQ(storedCars(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT Colors FROM tblCar")).toString(), colors->list(1));
}

TEST_F(AddVehicleWindowTest, AChooserClosedWithoutAChoiceLeavesNoCompany)
{
    WindowTesting::whenModal("qevFrmChooseCompany", [](QWidget* chooser) { chooser->close(); });
    QTest::mouseClick(box<QPushButton>("cmdFindAuctionSource"), Qt::LeftButton);
    EXPECT_EQ(shown("txtAuctionName"), QStringLiteral("No Company"));
    EXPECT_EQ(window->tCar().auctionSourceId(), 0);
}

// A model the make's list does not hold is no model: the box is emptied,
// nothing is added to the models and OK files the car under pair 399.
TEST_F(AddVehicleWindowTest, AModelNotListedEmptiesTheBoxAndAddsNoModel)
{
    typeVin(QStringLiteral("1HGCM82633A004352"));
    fillRest();
    auto* model = box<QComboBox>("cboModel");
    model->setCurrentIndex(-1);
    model->setEditText(QStringLiteral("Canyon XL"));
    window->TriggerEvents();
    EXPECT_EQ(model->currentText(), QString());
    EXPECT_EQ(model->currentIndex(), -1);
    EXPECT_EQ(window->tCar().Model(), QString());
    QTest::mouseClick(box<QPushButton>("cmdOK"), Qt::LeftButton);

    EXPECT_EQ(count(QStringLiteral("tblModels"), QStringLiteral("Model = ?"),
                    {QStringLiteral("Canyon XL")}),
              0);
    EXPECT_EQ(storedCars(), 1);
    EXPECT_EQ(
        db->connect()->scalar(QStringLiteral("SELECT Make_Model_ID FROM tblCar")).toLongLong(),
        399);
}

// The VIN box shows a whole VIN of its widest characters without scrolling.
TEST_F(AddVehicleWindowTest, LeavingTheYearSetsTheSurchargeRateTextTickedOrNot)
{
    auto* rate = box<QComboBox>("cboSurcharge");
    auto* ticked = box<QCheckBox>("chkAddSurcharge");
    auto* year = box<fuvCtlNumberBox>("numVehicleYear");
    EXPECT_EQ(rate->currentText(), QString()); // until the year is first left
    const struct {
        bool ticked;
        int year;
        const char* text;
    } cases[] = {
        {false, 1997, "2.5"}, {true, 1997, "1.0"}, {false, 2015, "2.5"}, {true, 1996, "2.5"}};
    for (const auto& c : cases) {
        ticked->setChecked(c.ticked);
        year->setValue(c.year);
        typeAndLeave(year->textBox(), QString());
        EXPECT_EQ(rate->currentText(), QString::fromLatin1(c.text)) << c.ticked << " " << c.year;
    }
}

TEST_F(AddVehicleWindowTest, TheWidestVinFitsItsBox)
{
    auto* vin = box<QLineEdit>("mskVin");
    typeVin(QStringLiteral("WWWWWWWWWWWWWWWWW"));
    ASSERT_EQ(shown("mskVin").size(), 17);
    vin->setCursorPosition(17);
    const int middle = vin->height() / 2;
    EXPECT_EQ(vin->cursorPositionAt(QPoint(vin->contentsRect().left() + 4, middle)), 0)
        << vin->width() << " " << vin->fontMetrics().horizontalAdvance(vin->text());
    vin->setCursorPosition(0);
    EXPECT_EQ(vin->cursorPositionAt(QPoint(vin->contentsRect().right() - 4, middle)), 17);
}

TEST_F(AddVehicleWindowTest, PickListsOpenAsTheyAreEnteredAndStillTakeTyping)
{
    activate(*window);
    auto* make = box<QComboBox>("cboMake");
    make->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(eventually([&] { return make->view()->isVisible(); }));
    // Typed into the open list, the name goes into the box; Tab closes the
    // list and leaving the box completes the name.
    QTest::keyClicks(make->view(), QStringLiteral("alpha motors"));
    QTest::keyClick(make->view(), Qt::Key_Tab);
    ASSERT_TRUE(eventually([&] { return !make->view()->isVisible(); }));
    EXPECT_EQ(make->currentText().toLower(), QStringLiteral("alpha motors"));
    EXPECT_GE(make->currentIndex(), 0);
    for (const char* name :
         {"cboModel", "cboBody", "cboTitleType", "cboSalesLocation", "cboBuyer"}) {
        SCOPED_TRACE(name);
        auto* list = box<QComboBox>(name);
        list->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(eventually([&] { return list->view()->isVisible(); }));
        QTest::keyClick(list->view(), Qt::Key_Escape);
        ASSERT_TRUE(eventually([&] { return !list->view()->isVisible(); }));
    }
    auto* colors = box<fuvCtlCheckList>("lstColor");
    colors->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(eventually([&] { return colors->ShowList(); }));
}

// While the auction chooser is open the window is disabled, not busy; while
// the dealer chooser is open it is busy and stays enabled.
TEST_F(AddVehicleWindowTest, TheAuctionChooserDisablesTheWindowTheDealerChooserMarksItBusy)
{
    struct Seen {
        bool enabled = false;
        bool busy = false;
        bool chooserEnabled = false;
    };
    const auto chooseAndSee = [this](const char* button) {
        Seen seen;
        WindowTesting::whenModal("qevFrmChooseCompany", [this, &seen](QWidget* chooser) {
            seen = {window->isEnabled(), modMainForm::isBusy(window.get()), chooser->isEnabled()};
            chooser->close();
        });
        QTest::mouseClick(box<QPushButton>(button), Qt::LeftButton);
        return seen;
    };
    const Seen auction = chooseAndSee("cmdFindAuctionSource");
    EXPECT_FALSE(auction.enabled);
    EXPECT_FALSE(auction.busy);
    EXPECT_TRUE(auction.chooserEnabled);
    EXPECT_TRUE(window->isEnabled());
    // Enabled again, the window gives the keys to the button that opened it.
    EXPECT_EQ(window->focusWidget(), box<QPushButton>("cmdFindAuctionSource"));
    const Seen dealer = chooseAndSee("cmdFindDealerSource");
    EXPECT_TRUE(dealer.enabled);
    EXPECT_TRUE(dealer.busy);
    EXPECT_FALSE(modMainForm::isBusy(window.get()));
    EXPECT_EQ(window->focusWidget(), box<QPushButton>("cmdFindDealerSource"));
}

// A pick list left with the start of an entry takes the first entry that
// begins with it, "*" and "?" standing for any run and any one character.
TEST_F(AddVehicleWindowTest, PickListsCompleteAStartHoldingWildcards)
{
    typeAndLeave(box<QComboBox>("cboMake"), QStringLiteral("alpha motors"));
    const struct {
        const char* box;
        const char* typed;
        const char* taken;
    } cases[] = {{"cboModel", "r*s", "Road Star"},
                 {"cboModel", "tr?i", "Trail"},
                 {"cboBody", "s?d", "Sedan"},
                 {"cboSalesLocation", "0?", "01"}};
    for (const auto& c : cases) {
        auto* list = box<QComboBox>(c.box);
        list->setEditText(QString());
        typeAndLeave(list, QString::fromLatin1(c.typed));
        EXPECT_EQ(list->currentText(), QString::fromLatin1(c.taken)) << c.typed;
        EXPECT_GE(list->currentIndex(), 0) << c.typed;
    }
    EXPECT_EQ(window->tCar().Model(), QStringLiteral("Trail"));
    EXPECT_EQ(window->tCar().body(), QStringLiteral("Sedan"));
}

// The make shown for a VIN's prefix comes from the prefix database in the
// program folder when the installation keeps one.
TEST_F(AddVehicleWindowTest, TheMakeOfThePrefixComesFromThePrefixDatabase)
{
    QTemporaryDir folder;
    writeManufacturerPrefixFile(folder.filePath(QStringLiteral("testdb.db")),
                                {{QStringLiteral("1HG"), QStringLiteral("Honda Motor")},
                                 {QStringLiteral("ZZ"), QStringLiteral("Zeta Works")}});
    DataFolder::setCurrent(folder.path() + QLatin1Char('/'));
    const struct {
        const char* typed;
        const char* make;
    } cases[] = {{"1hg", "Honda Motor"}, {"zz9", "Zeta Works"}, {"4t1", "No Match Found"}};
    for (const auto& c : cases) {
        box<QLineEdit>("mskVin")->clear();
        typeVin(QString::fromLatin1(c.typed));
        EXPECT_EQ(shown("txtMake"), QString::fromLatin1(c.make)) << c.typed;
    }
    DataFolder::setCurrent(QString());
}

// A make or buyer selected in any way, also by the window's own code, acts
// as a click: the make's models are listed, the buyer is taken; a cleared
// selection leaves no models and no buyer.
TEST_F(AddVehicleWindowTest, EverySelectionOfMakeOrBuyerActsAsAClick)
{
    auto* make = box<QComboBox>("cboMake");
    auto* model = box<QComboBox>("cboModel");
    auto* buyers = box<QComboBox>("cboBuyer");
    make->setCurrentIndex(make->findText(QStringLiteral("Alpha Motors")));
    EXPECT_EQ(model->count(), 2);
    EXPECT_NE(model->findText(QStringLiteral("Road Star")), -1);
    buyers->setCurrentIndex(0);
    EXPECT_EQ(window->tCar().boughtById(), buyers->itemData(0).toLongLong());
    make->setCurrentIndex(-1);
    EXPECT_EQ(model->count(), 0);
    buyers->setCurrentIndex(-1);
    EXPECT_EQ(window->tCar().boughtById(), -1);
}

// The window takes a model's name as the make's list holds it, hyphens and
// other marks included: typed in any case, it is stored as listed.
TEST_F(AddVehicleWindowTest, AListedModelIsStoredAsTheListSpellsIt)
{
    const QStringList names{QStringLiteral("F-150"), QStringLiteral("C/K 1500"),
                            QStringLiteral("Grand Cherokee")};
    for (const QString& name : names) {
        qevClsErrorMsgs errors;
        qevClsCar pair;
        pair.setMake(QStringLiteral("Alpha Motors"));
        pair.setMakeid(makeAlpha);
        pair.setModel(name);
        ASSERT_TRUE(pair.addModeltodb(errors)) << errors.Display().toStdString();
        pair.setMakemodelid(-1);
        ASSERT_TRUE(pair.addMakeModelCombo(errors)) << errors.Display().toStdString();
    }
    int car = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        typeVin(QStringLiteral("1HGCM82633A00435%1").arg(++car));
        fillRest();
        activate(*window);
        auto* model = box<QComboBox>("cboModel");
        model->setEditText(QString());
        typeAndLeave(model, name.toLower());
        EXPECT_EQ(model->currentText(), name);
        boxes.clear();
        QTest::mouseClick(box<QPushButton>("cmdOK"), Qt::LeftButton);
        ASSERT_EQ(shownBoxes(), QStringList{QStringLiteral("Success!|Car Added.")});
        qevClsCar stored;
        stored.fromStock(
            value(QStringLiteral("SELECT MAX(Stock_Number) FROM tblDeal")).toLongLong());
        EXPECT_EQ(stored.Model(), name);
    }
}

// The VIN box shows its seventeen empty places as "_"; the text holds only
// what was typed.
TEST_F(AddVehicleWindowTest, TheVinBoxShowsItsEmptyPlacesAsPrompts)
{
    auto* vin = box<QLineEdit>("mskVin");
    EXPECT_EQ(vin->displayText(), QString(17, QLatin1Char('_')));
    EXPECT_EQ(vin->text(), QString());
    typeVin(QStringLiteral("1hgcm"));
    EXPECT_EQ(vin->text(), QStringLiteral("1HGCM"));
    EXPECT_EQ(vin->displayText(), QStringLiteral("1HGCM") + QString(12, QLatin1Char('_')));
}
