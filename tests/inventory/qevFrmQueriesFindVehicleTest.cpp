#include "inventory/ui/qevFrmQueriesFindVehicle.h"

#include "PickerWindowsFixture.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/LanguageSwitch.h"
#include "common/RaisedError.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "platform/MessageBox.h"
#include "service/LoginOutcome.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest-spi.h>

class FindVehicleWindowTest : public PickerWindowsTest {
protected:
    void SetUp() override
    {
        PickerWindowsTest::SetUp();
        window = std::make_unique<qevFrmQueriesFindVehicle>(*search, *services);
        activate(*window);
    }

    void clickSearch()
    {
        QTest::mouseClick(child<QPushButton>(*window, "cmdSearch"), Qt::LeftButton);
    }

    // A list of deals on cars in stock, as the facade would answer.
    static std::shared_ptr<qevClsDealList> dealsOf(const QList<qint32>& stocks)
    {
        auto list = std::make_shared<qevClsDealList>();
        for (const qint32 stock : stocks) {
            auto deal = std::make_unique<qevClsDeal>();
            deal->setStocknum(stock);
            deal->car().setVin(QStringLiteral("VIN%1").arg(stock));
            deal->setDealType(QStringLiteral("No Deal"));
            list->addDeal(*deal, QString::number(stock));
        }
        return list;
    }

    // What the results window looked like when it showed.
    struct Seen {
        bool shown = false;
        qint32 action = -1;
        qint32 toShow = -1;
        bool debtLabelVisible = false;
    };
    Seen closeResultsWhenShown()
    {
        auto seen = std::make_shared<Seen>();
        WindowTesting::whenModal("qevFrmQueryResults", [seen](QWidget* widget) {
            auto* results = static_cast<qevFrmQueryResults*>(widget);
            seen->shown = true;
            seen->action = results->action();
            seen->toShow = results->ToShow();
            seen->debtLabelVisible =
                results->findChild<QLabel*>(QStringLiteral("lblVDebtAtPurchaseTime"))->isVisible();
            results->close();
        });
        m_seen = seen;
        return *seen;
    }
    Seen seen() const { return m_seen ? *m_seen : Seen{}; }

    std::unique_ptr<qevFrmQueriesFindVehicle> window;
    std::shared_ptr<Seen> m_seen;
};

TEST_F(FindVehicleWindowTest, FiveTypedVinCharactersSearchForThoseFive)
{
    search->answer = [](qevClsErrorMsgs&) {
        return dealsOf({});
    };
    auto* vin = child<QLineEdit>(*window, "mskVin");
    vin->setFocus();
    vin->setCursorPosition(0);
    QTest::keyClicks(vin, QStringLiteral("a io2"));
    EXPECT_EQ(vin->displayText(), QStringLiteral("A102_____________"));
    clickSearch();
    ASSERT_EQ(search->calls.size(), 1);
    EXPECT_EQ(search->calls.at(0).Vin, QStringLiteral("A102"));
    // Nothing found: the window stays open with its criteria.
    EXPECT_EQ(shownBoxes(),
              QStringList{QStringLiteral(
                  "Please Try Again|Your search produced 0 records.  Please try again.")});
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->disabled);
}

TEST_F(FindVehicleWindowTest, TheDepositCodeAsksForCarsInStockWithADeposit)
{
    search->answer = [](qevClsErrorMsgs&) {
        return dealsOf({});
    };
    window->setAction(5);
    child<QLineEdit>(*window, "txtExcelID")->setText(QStringLiteral("A-1"));
    clickSearch();
    ASSERT_EQ(search->calls.size(), 1);
    EXPECT_TRUE(search->calls.at(0).hasDeposit);
    EXPECT_TRUE(search->calls.at(0).inInventory);
    EXPECT_FALSE(search->calls.at(0).isSold);
}

TEST_F(FindVehicleWindowTest, NoteDealsOnlyWinsOverRetail)
{
    search->answer = [](qevClsErrorMsgs&) {
        return dealsOf({});
    };
    window->options.optShowNoteDealsOnly = true;
    window->options.optRetail = true;
    clickSearch();
    ASSERT_EQ(search->calls.size(), 1);
    EXPECT_EQ(search->calls.at(0).DealType, QStringLiteral("Note"));
    EXPECT_TRUE(search->calls.at(0).showNoteDealsOnly);
}

TEST_F(FindVehicleWindowTest, AnUnlimitedSearchWarnsAndCancelChangesNothing)
{
    boxes.answerNext(MessageBox::Answer::Cancel);
    clickSearch();
    EXPECT_TRUE(search->calls.isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Warning!"));
    EXPECT_EQ(boxes.shown().at(0).text,
              QStringLiteral("No search parameters are selected.\r\nThis will cause the entire "
                             "database to be displayed. \r\nThis may take several minutes to "
                             "display "));
    EXPECT_TRUE(window->isVisible());
    // A caller that fixes the ownership never gets the warning.
    boxes.clear();
    search->answer = [](qevClsErrorMsgs&) {
        return dealsOf({});
    };
    window->allowSoldVehiclesOnly();
    clickSearch();
    ASSERT_EQ(search->calls.size(), 1);
    EXPECT_TRUE(search->calls.at(0).isSold);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Please Try Again"));
}

TEST_F(FindVehicleWindowTest, ACashSaleWithOneMatchFillsTheBillOfSaleWithoutResults)
{
    SaleCatcher billOfSale;
    RecordPickerTargets::program().billOfSale = &billOfSale;
    const auto list = dealsOf({41});
    search->answer = [list](qevClsErrorMsgs&) {
        return list;
    };
    window->setAction(19);
    window->allowUnSoldVehiclesOnly(false);
    // A results window shown here would wait for a user and fail the test.
    clickSearch();
    ASSERT_EQ(billOfSale.stocks, QList<qint32>{41});
    // The same vehicle object, not a copy.
    EXPECT_EQ(billOfSale.cars.at(0).get(), &list->item(1).car());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FindVehicleWindowTest, ACashSaleWithTwoMatchesListsThemForTheBillOfSale)
{
    SaleCatcher billOfSale;
    RecordPickerTargets::program().billOfSale = &billOfSale;
    search->answer = [](qevClsErrorMsgs&) {
        return dealsOf({41, 42});
    };
    window->setAction(19);
    window->allowUnSoldVehiclesOnly(false);
    closeResultsWhenShown();
    clickSearch();
    EXPECT_TRUE(seen().shown);
    EXPECT_EQ(seen().action, 11);
    EXPECT_EQ(seen().toShow, 0);
    EXPECT_TRUE(billOfSale.stocks.isEmpty());
}

TEST_F(FindVehicleWindowTest, TheShowOnlyCodeListsInTheVehicleLayoutUnderCodeTen)
{
    search->answer = [](qevClsErrorMsgs&) {
        return dealsOf({41, 42});
    };
    window->setAction(31);
    window->allowSoldVehiclesOnly();
    closeResultsWhenShown();
    clickSearch();
    EXPECT_TRUE(seen().shown);
    EXPECT_EQ(seen().action, 10);
    EXPECT_EQ(seen().toShow, 0);
}

TEST_F(FindVehicleWindowTest, AFailedSearchShowsTheFacadeMessagesNotTheEmptyResult)
{
    search->answer = [](qevClsErrorMsgs& errors) {
        errors.Add(QStringLiteral("The database cannot be reached."));
        return dealsOf({});
    };
    window->allowSoldVehiclesOnly();
    clickSearch();
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral("Error.|The database cannot be reached.")});
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->disabled);
}

TEST_F(FindVehicleWindowTest, ASearchThatFailsOutrightLeavesTheWindowNoLongerBusy)
{
    search->answer = [](qevClsErrorMsgs&) -> std::shared_ptr<qevClsDealList> {
        throw RaisedError(RaisedError::InvalidArgument, QStringLiteral("The search broke off."));
    };
    window->allowSoldVehiclesOnly();
    EXPECT_NONFATAL_FAILURE(clickSearch(), "A failure escaped an event handler");
    shownBoxes();
    EXPECT_FALSE(window->disabled);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The clerk can leave the window.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FindVehicleWindowTest, TheDebtLabelsShowForTheTradeInSearchOnly)
{
    search->answer = [](qevClsErrorMsgs&) {
        return dealsOf({41});
    };
    window->allowSoldVehiclesOnly();
    closeResultsWhenShown();
    clickSearch();
    EXPECT_FALSE(seen().debtLabelVisible);

    qevFrmQueriesFindVehicle tradeIns(*search, *services);
    tradeIns.options.optTradeIn = true;
    activate(tradeIns);
    closeResultsWhenShown();
    QTest::mouseClick(child<QPushButton>(tradeIns, "cmdSearch"), Qt::LeftButton);
    EXPECT_TRUE(seen().debtLabelVisible);
}

TEST_F(FindVehicleWindowTest, NamesWithWildcardCharactersFindExactlyThoseNames)
{
    const qint64 plain = addCar(QStringLiteral("1HGCM82633A004352"));
    const qint64 apostrophe = addCar(QStringLiteral("1HGCM82633A004353"));
    const qint64 percent = addCar(QStringLiteral("1HGCM82633A004354"));
    const qint64 underscore = addCar(QStringLiteral("1HGCM82633A004355"));
    sell(plain, 1, QStringLiteral("Ann"), QStringLiteral("OBrien"));
    sell(apostrophe, 1, QStringLiteral("Ann"), QStringLiteral("O'Brien"));
    sell(percent, 1, QStringLiteral("Ann"), QStringLiteral("O%Brien"));
    sell(underscore, 1, QStringLiteral("Ann"), QStringLiteral("O_Brien"));
    const struct {
        const char* name;
        qint64 stock;
    } cases[] = {{"O'Brien", apostrophe}, {"O%Brien", percent}, {"O_Brien", underscore}};
    for (const auto& c : cases) {
        qevFrmQueriesFindVehicle picker(*search, *services);
        activate(picker);
        child<QLineEdit>(picker, "txtBuyerLastName")->setText(QString::fromLatin1(c.name));
        auto listed = std::make_shared<QStringList>();
        WindowTesting::whenModal("qevFrmQueryResults", [listed](QWidget* widget) {
            auto* results = static_cast<qevFrmQueryResults*>(widget);
            for (qint32 i = 1; i <= results->deallist()->Count(); ++i)
                listed->append(QString::number(results->deallist()->item(i).stocknum()));
            results->close();
        });
        QTest::mouseClick(child<QPushButton>(picker, "cmdSearch"), Qt::LeftButton);
        EXPECT_EQ(*listed, QStringList{QString::number(c.stock)}) << c.name;
    }
}

TEST_F(FindVehicleWindowTest, TheWindowLooksAsLoaded)
{
    EXPECT_EQ(child<QLineEdit>(*window, "mskVin")->displayText(), QString(17, QLatin1Char('_')));
    saveWindowScreenshot(*window, QStringLiteral("qevFrmQueriesFindVehicle.png"));
}

TEST_F(FindVehicleWindowTest, TheYearBoxStartsOverOnEntryAndLooksEmptyAtZero)
{
    search->answer = [](qevClsErrorMsgs&) {
        return dealsOf({});
    };
    auto* year = child<fuvCtlNumberBox>(*window, "numYear");
    auto* plates = child<QLineEdit>(*window, "mskPlates");
    year->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(year->textBox()->hasFocus());
    QTest::keyClicks(year->textBox(), QStringLiteral("2004"));
    plates->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->criteria().year, 2004);
    year->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(year->value(), 0);
    plates->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(year->ShowText());
    EXPECT_EQ(window->criteria().year, 0);
}

TEST_F(FindVehicleWindowTest, PlatesTakeSixLettersOrDigitsAndTheDateRangesFollowAllDates)
{
    auto* plates = child<QLineEdit>(*window, "mskPlates");
    plates->setFocus();
    plates->setCursorPosition(0);
    QTest::keyClicks(plates, QStringLiteral("ab-12*34x"));
    EXPECT_EQ(plates->displayText(), QStringLiteral("AB1234"));
    auto* allSold = child<QCheckBox>(*window, "chkSold");
    auto* soldAfter = child<QDateEdit>(*window, "dtpSoldAfter");
    EXPECT_FALSE(soldAfter->isEnabled());
    QTest::mouseClick(allSold, Qt::LeftButton);
    EXPECT_TRUE(soldAfter->isEnabled());
    EXPECT_EQ(soldAfter->date(), QDate(1900, 1, 1));
    search->answer = [](qevClsErrorMsgs&) {
        return dealsOf({});
    };
    // An unchecked range counts as a criterion even at 1/1/1900, which limits nothing.
    clickSearch();
    ASSERT_EQ(search->calls.size(), 1);
    EXPECT_EQ(search->calls.at(0).soldAfter, QDate(1900, 1, 1));
    EXPECT_EQ(shownBoxes().at(0).left(16), QStringLiteral("Please Try Again"));
}

TEST_F(FindVehicleWindowTest, TheInventoryLimitLocksOwnershipAndCustomerNames)
{
    window->allowUnSoldVehiclesOnly(false);
    EXPECT_EQ(child<QComboBox>(*window, "cboOwnership")->currentText(),
              QStringLiteral("In Inventory"));
    EXPECT_FALSE(child<QComboBox>(*window, "cboOwnership")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(*window, "chkSold")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>(*window, "chkSold")->isChecked());
    EXPECT_TRUE(child<QLineEdit>(*window, "txtBuyerLastName")->isReadOnly());
    qevFrmQueriesFindVehicle buyers(*search, *services);
    buyers.allowUnSoldVehiclesOnly(true);
    EXPECT_FALSE(child<QLineEdit>(buyers, "txtBuyerLastName")->isReadOnly());
}

// The location limit reads the main window's current-location box.
TEST_F(FindVehicleWindowTest, TheLocationLimitTakesTheMainWindowsCurrentLocation)
{
    LoginOutcome login;
    login.isAdmin = true;
    login.numUserID = 1;
    qevFrmMainForm form(*client, login, MainFormFeatures());
    auto* current = form.findChild<QLineEdit*>(QStringLiteral("txtCurrentLocation"));
    ASSERT_NE(current, nullptr);
    const struct {
        const char* current;
        const char* chosen;
    } cases[] = {
        // A current location that is not active leaves "Any", locked all
        // the same.
        {"99", "Any"},
        // The text is matched as a pattern, case ignored.
        {"0#", "01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        current->setText(QString::fromLatin1(c.current));
        qevFrmQueriesFindVehicle finder(*search, *services, &form);
        finder.allowCurrLocationOnly();
        EXPECT_EQ(child<QComboBox>(finder, "cboLocation")->currentText(),
                  QString::fromLatin1(c.chosen));
        EXPECT_FALSE(child<QComboBox>(finder, "cboLocation")->isEnabled());
    }
}

TEST_F(FindVehicleWindowTest, ChoosingAMakeListsItsModels)
{
    auto* make = child<QComboBox>(*window, "cboMake");
    auto* model = child<QComboBox>(*window, "cboModel");
    EXPECT_EQ(model->count(), 4); // the empty entry and the three models
    make->setFocus();
    const int beta = make->findText(QStringLiteral("Beta"));
    ASSERT_GE(beta, 0);
    make->setCurrentIndex(beta);
    emit make->activated(beta);
    EXPECT_EQ(model->count(), 1);
    EXPECT_EQ(model->itemText(0), QStringLiteral("Cruiser"));
    EXPECT_EQ(model->currentText(), QString());
}

// Server enables the purchase-date pickers while "All Dates" is still
// checked; a click into either picker's date then clears that box.
TEST_F(FindVehicleWindowTest, AClickIntoAnEnabledPurchasePickerClearsAllDates)
{
    auto* all = child<QCheckBox>(*window, "chkPurchased");
    for (const char* name : {"dtpPurchasedAfter", "dtpPurchasedBefore"}) {
        window->chooseServer();
        all->setChecked(true);
        auto* picker = child<QDateEdit>(*window, name);
        ASSERT_TRUE(picker->isEnabled()) << name;
        auto* date = picker->findChild<QLineEdit*>();
        ASSERT_NE(date, nullptr) << name;
        QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(4, date->height() / 2));
        EXPECT_FALSE(all->isChecked()) << name;
        EXPECT_TRUE(picker->isEnabled()) << name;
    }
}

// The model list follows the make however the make box changes: a typed
// start completed when the box is left, the arrow keys, or the empty entry.
TEST_F(FindVehicleWindowTest, TheModelsFollowTheMakeHoweverItIsChosen)
{
    auto* make = child<QComboBox>(*window, "cboMake");
    auto* model = child<QComboBox>(*window, "cboModel");
    auto* plates = child<QLineEdit>(*window, "mskPlates");
    window->showCombo = false;
    make->setFocus(Qt::TabFocusReason);
    make->lineEdit()->selectAll();
    QTest::keyClicks(make->lineEdit(), QStringLiteral("be"));
    plates->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(make->currentText(), QStringLiteral("Beta"));
    ASSERT_EQ(model->count(), 1);
    EXPECT_EQ(model->itemText(0), QStringLiteral("Cruiser"));
    make->setFocus(Qt::TabFocusReason);
    make->setCurrentIndex(make->findText(QStringLiteral("Alpha Motors")));
    ASSERT_EQ(model->count(), 2);
    EXPECT_EQ(model->itemText(0), QStringLiteral("Road Star"));
    make->setCurrentIndex(0);
    EXPECT_EQ(model->count(), 0);
}

// A text typed into a pick list is matched as a pattern when the box is left.
TEST_F(FindVehicleWindowTest, ATypedPatternSelectsTheEntryItMatches)
{
    auto* make = child<QComboBox>(*window, "cboMake");
    auto* plates = child<QLineEdit>(*window, "mskPlates");
    window->showCombo = false;
    const std::pair<const char*, const char*> cases[] = {
        {"al*", "Alpha Motors"}, {"B?ta", "Beta"}, {"*motors", "Alpha Motors"}, {"zz*", ""}};
    for (const auto& [typed, selected] : cases) {
        make->setFocus(Qt::TabFocusReason);
        make->lineEdit()->selectAll();
        QTest::keyClicks(make->lineEdit(), QString::fromLatin1(typed));
        plates->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(make->currentText(), QString::fromLatin1(selected)) << typed;
    }
}

TEST_F(FindVehicleWindowTest, SpanishCaptionsLeaveTheOthersInEnglish)
{
    LanguageSwitch::setSpanish(true);
    qevFrmQueriesFindVehicle spanish(*search, *services);
    qevFrmQueryResults results(*services);
    results.SetSpanish(results);
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(child<QLabel>(spanish, "lblVinNumber")->text(), QStringLiteral("Identificación VIN"));
    EXPECT_TRUE(child<QLabel>(spanish, "lblVinNumber")->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(child<QLabel>(*window, "lblVinNumber")->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(child<QLabel>(spanish, "lblModel")->text(), QStringLiteral("Model"));
    EXPECT_EQ(child<QPushButton>(spanish, "cmdSearch")->text(), QStringLiteral("Buscar"));
    EXPECT_EQ(child<QRadioButton>(spanish, "optLocal")->text(), QStringLiteral("Local"));
    EXPECT_EQ(spanish.windowTitle(), QStringLiteral("Find Using Vehicle Description"));
    EXPECT_EQ(child<QPushButton>(results, "cmdExit")->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(child<QPushButton>(results, "cmdOK")->text(), QStringLiteral("OK"));
    EXPECT_EQ(results.findChild<QAction*>(QStringLiteral("mnuVin"))->text(),
              QStringLiteral("&VIN6"));
    EXPECT_EQ(results.findChild<QAction*>(QStringLiteral("mnuyear"))->text(),
              QStringLiteral("Año"));
    EXPECT_EQ(child<QLabel>(results, "lblPurchacePrice")->text(), QStringLiteral("Codigo"));
}

// Entering the filled VIN or plates box selects its whole text, so that
// what is typed replaces it.
TEST_F(FindVehicleWindowTest, EnteringAFilledVinOrPlatesBoxSelectsItsWholeText)
{
    for (const char* name : {"mskVin", "mskPlates"}) {
        auto* box = child<QLineEdit>(*window, name);
        box->setText(QStringLiteral("AB12"));
        child<QWidget>(*window, "cmdSearch")->setFocus();
        QCoreApplication::processEvents();
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(box->hasSelectedText()) << name;
        EXPECT_EQ(box->selectionStart(), 0) << name;
        EXPECT_EQ(box->selectionLength(), box->text().size()) << name;
        QTest::keyClicks(box, QStringLiteral("Z"));
        EXPECT_EQ(box->text(), QStringLiteral("Z")) << name;
    }
}
