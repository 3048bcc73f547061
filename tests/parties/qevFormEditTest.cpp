#include "parties/ui/qevFormEdit.h"

#include "PartyWindowsFixture.h"
#include "common/LanguageSwitch.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "inventory/EditWindowFields.h"
#include "inventory/EditWindowFill.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "support/EmployeeRows.h"
#include "support/StoredSale.h"
#include "support/TextEntryPaths.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString vin = u"1FTEW1E53JFA00001"_s;

class FormEditTest : public PartyWindowsFixture {
protected:
    FormEditTest() : connection(db.connect()), sale(*connection)
    {
        sale.bindEveryPostingRole();
        stock = sale.addCar(vin);
        deal = sale.sellRetail(stock);
    }

    // The window as the results window opens it for the stored deal.
    std::unique_ptr<qevFormEdit> open()
    {
        auto window = std::make_unique<qevFormEdit>(client, admin);
        window->applyFields(EditWindowFill::fromDeal(*deal, false, admin));
        window->setDeal(deal);
        window->show();
        return window;
    }

    QVariant stored(const QString& statement) const
    {
        return connection->scalar(statement, {stock});
    }

    static void confirmReview()
    {
        whenModal("qevFrmConfirmEdit",
                  [](QWidget* review) { review->findChild<QPushButton*>(u"cmdOk"_s)->click(); });
    }

    std::shared_ptr<DbConnection> connection;
    StoredSale sale;
    qint32 stock = -1;
    std::shared_ptr<qevClsDeal> deal;
};

} // namespace

TEST_F(FormEditTest, OkWithNothingChangedSavesNothing)
{
    auto window = open();
    saveScreenshot(*window, u"qevFormEdit.png"_s);
    window->showTab1();
    saveScreenshot(*window, u"qevFormEdit-customers.png"_s);
    EXPECT_TRUE(window->controls().fmeNoBuyer->isHidden());
    EXPECT_FALSE(window->controls().fmenoLateFee->isHidden()); // a retail deal
    EXPECT_EQ(window->controls().customers[0].mskCustomerSocialSecurityNumber->text(),
              u"123-45-6789"_s);

    window->controls().cmdOK->click();
    EXPECT_EQ(shownBoxes(), (QStringList{u"Error.|No Changes to be made."_s,
                                         u"Corrections Required.|Please make corrections and try "
                                         "again."_s}));
    EXPECT_TRUE(window->controls().cmdOK->isEnabled());
}

TEST_F(FormEditTest, AReviewedEditIsStoredAndOkStaysDisabled)
{
    auto window = open();
    window->controls().numMileage->setValue(130000);
    window->controls().customers[0].txtCustomerCity->setText(u"Round Rock"_s);
    confirmReview();
    window->controls().cmdOK->click();

    EXPECT_EQ(shownBoxes(), QStringList{u"Success!|Edit Completed."_s});
    EXPECT_TRUE(window->editCompleted());
    EXPECT_FALSE(window->controls().cmdOK->isEnabled());
    EXPECT_EQ(window->controls().cmdExit->text(), u"Exit"_s);
    EXPECT_TRUE(window->controls().cmdExit->isDefault());
    EXPECT_EQ(sale.load(stock)->car().Mileage(), 130000);
    EXPECT_EQ(sale.load(stock)->buyer().Buyer1().address()->City(), u"Round Rock"_s);
}

TEST_F(FormEditTest, CancellingTheReviewStoresNothing)
{
    auto window = open();
    window->controls().numMileage->setValue(130000);
    whenModal("qevFrmConfirmEdit",
              [](QWidget* review) { review->findChild<QPushButton*>(u"cmdCancel"_s)->click(); });
    window->controls().cmdOK->click();
    EXPECT_EQ(shownBoxes(),
              QStringList{u"Corrections Required.|Please make corrections and try again."_s});
    EXPECT_EQ(sale.load(stock)->car().Mileage(), 123456);
}

TEST_F(FormEditTest, AFailedSaveLeavesCarAndCustomersAsTheyWere)
{
    auto window = open();
    window->controls().numMileage->setValue(130000);
    window->controls().customers[0].txtCustomerCity->setText(u"Round Rock"_s);
    // The customers are written after the car: breaking their table makes
    // the save fail half-way.
    connection->execute(u"ALTER TABLE tblPerson RENAME COLUMN City TO City_Gone"_s);
    confirmReview();
    window->controls().cmdOK->click();
    connection->execute(u"ALTER TABLE tblPerson RENAME COLUMN City_Gone TO City"_s);

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.startsWith(u"An Error Has Occured: "_s));
    EXPECT_TRUE(window->controls().cmdOK->isEnabled());
    EXPECT_FALSE(window->editCompleted());
    EXPECT_EQ(sale.load(stock)->car().Mileage(), 123456);
    EXPECT_EQ(sale.load(stock)->buyer().Buyer1().address()->City(), u"Austin"_s);
}

TEST_F(FormEditTest, WithoutADealerSourceOkRefuses)
{
    auto window = open();
    window->setDealerSource(-1, QString());
    window->controls().cmdOK->click();
    EXPECT_EQ(shownBoxes(), QStringList{u"Error.|Please choose a dealer source"_s});
}

TEST_F(FormEditTest, ChangingCustomerOnesSsnAsksAndNoAddsANewCustomer)
{
    auto window = open();
    window->controls().customers[0].mskCustomerSocialSecurityNumber->setText(u"987-65-4321"_s);
    boxes.answerNext(MessageBoxPort::Answer::No);
    confirmReview();
    window->controls().cmdOK->click();

    ASSERT_GE(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown().first().text,
              u"Do you wish to change Customer 1's SSN from 123-45-6789\r\nto 987-65-4321\r\n\r\n"
              "Please note, this will affect all data with Customer 1.\r\nIf you choose NO, then "
              "a new customer will be added."_s);
    EXPECT_EQ(connection
                  ->scalar(u"SELECT COUNT(*) FROM tblPerson WHERE "
                           "Social_Security_Number = '123-45-6789'"_s)
                  .toInt(),
              1);
    EXPECT_EQ(sale.load(stock)->buyer().Buyer1().SSN(), u"987-65-4321"_s);
}

TEST_F(FormEditTest, VinAndPlateKeysFollowTheirRules)
{
    auto window = open();
    QLineEdit* vinBox = window->controls().mskVin;
    vinBox->clear();
    vinBox->setFocus();
    QTest::keyClicks(vinBox, u"1ftew1e53jfa0000io"_s);
    EXPECT_EQ(vinBox->text(), u"1FTEW1E53JFA00001"_s); // the 18th key is dropped

    QLineEdit* plates = window->controls().mskPlates;
    plates->clear();
    plates->setFocus();
    QTest::keyClicks(plates, u"ab-c1234"_s);
    EXPECT_EQ(plates->text(), u"ABC1234"_s);
    window->controls().txtStockID->setFocus();
    EXPECT_EQ(shownBoxes(), QStringList{});
}

// The VIN and plate rules hold whichever way the text comes: a full box
// takes nothing more, not even over a selection, and a pasted or dropped
// text is entered as its characters would be typed. Ctrl+V and Ctrl+X are
// keys the two rules drop.
TEST_F(FormEditTest, VinAndPlateRulesHoldForPasteDropAndOvertype)
{
    auto window = open();
    QLineEdit* vinBox = window->controls().mskVin;
    QLineEdit* plates = window->controls().mskPlates;
    for (const auto& path : TextEntryPaths::pastesWithoutCtrlV()) {
        SCOPED_TRACE(path.name);
        vinBox->setFocus();
        vinBox->setText(u"1FTEW1E53"_s);
        vinBox->end(false);
        path.enter(vinBox, u"jf-a 0000io99"_s);
        EXPECT_EQ(vinBox->text(), u"1FTEW1E53JFA00001"_s);

        plates->setFocus();
        plates->setText(u"AB"_s);
        plates->end(false);
        path.enter(plates, u"c-d 1234"_s);
        EXPECT_EQ(plates->text(), u"ABCD123"_s);
    }
    struct Full {
        QLineEdit* box;
        QString text;
    };
    for (const Full& full : {Full{vinBox, u"1FTEW1E53JFA00001"_s}, Full{plates, u"ABC1234"_s}}) {
        full.box->setFocus();
        full.box->setText(full.text);
        full.box->selectAll();
        QTest::keyClicks(full.box, u"x"_s);
        EXPECT_EQ(full.box->text(), full.text) << "typed over the selection";
        full.box->setSelection(0, 3);
        TextEntryPaths::pasteByShiftInsert(full.box, u"XYZ"_s);
        EXPECT_EQ(full.box->text(), full.text) << "pasted over the selection";
        full.box->clear();
        TextEntryPaths::pasteByCtrlV(full.box, u"XYZ"_s);
        EXPECT_EQ(full.box->text(), QString()) << "Ctrl+V";
        full.box->setText(full.text);
        full.box->selectAll();
        QTest::keyClick(full.box, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(full.box->text(), full.text) << "Ctrl+X";
    }
}

TEST_F(FormEditTest, ACarInStockShowsNoCustomerAndLocksTheSalesperson)
{
    const qint32 inStock = sale.addCar(u"1HGCM82633A004352"_s);
    EmployeeRows::add(*connection, u"Second Seller"_s, QString(), {});
    auto window = std::make_unique<qevFormEdit>(client, admin);
    const auto car = sale.load(inStock);
    window->applyFields(EditWindowFill::fromDeal(*car, true, admin));
    window->setDeal(car);
    window->show();
    window->showTab1();
    EXPECT_TRUE(window->controls().fmeNoBuyer->isVisible());
    EXPECT_TRUE(window->controls().numBuyAmount->isHidden());
    // Locked: enabled and focusable, but its choice cannot be changed.
    QComboBox* salesperson = window->controls().cboSalesPerson;
    EXPECT_TRUE(salesperson->isEnabled());
    ASSERT_GT(salesperson->count(), 1);
    const int chosen = salesperson->currentIndex();
    const QString shown = salesperson->currentText();
    salesperson->setFocus();
    QWidget* typed = salesperson->lineEdit() ? static_cast<QWidget*>(salesperson->lineEdit())
                                             : static_cast<QWidget*>(salesperson);
    QTest::keyClick(typed, Qt::Key_Down);
    QTest::keyClick(typed, Qt::Key_Up);
    QTest::keyClicks(typed, u"zz"_s);
    QTest::keyClick(typed, Qt::Key_Backspace);
    QTest::mouseClick(salesperson, Qt::LeftButton);
    EXPECT_FALSE(salesperson->view()->isVisible());
    EXPECT_EQ(salesperson->currentIndex(), chosen);
    EXPECT_EQ(salesperson->currentText(), shown);
}

TEST_F(FormEditTest, LeavingAnSsnBoxTakesTheOnePersonWhoseSsnBeginsWithIt)
{
    addCustomer(u"Lee"_s, u"Park"_s, u"555-12-3456"_s, {}, u"Waco"_s);
    addCustomer(u"Ann"_s, u"Twin"_s, u"444-12-3456"_s, {}, u"Tyler"_s);
    addCustomer(u"Bob"_s, u"Twin"_s, u"444-12-3456"_s, {}, u"Tyler"_s);
    addCustomer(u"Cy"_s, u"Nossn"_s, {}, {}, u"Plano"_s);
    struct Case {
        int customer;
        QString typed;
        QStringList shown;
        QString ssnAfter;
        QString cityAfter;
    };
    const QString inUse = u"Error.|This SSN is already in use, please choose a unique SSN"_s;
    const QList<Case> cases{
        // Another person's SSN over customer 1's own: refused, the own one back.
        {0, u"555-12-3456"_s, {inUse}, u"123-45-6789"_s, u"Elsewhere"_s},
        // Customer 1's own SSN: the stored customer's fields come back.
        {0, u"123-45-6789"_s, {}, u"123-45-6789"_s, u"Austin"_s},
        // Two persons share the SSN: nothing changes.
        {0, u"444-12-3456"_s, {}, u"444-12-3456"_s, u"Elsewhere"_s},
        // Customer 2 has no SSN yet: filled from the one person found.
        {1, u"555-12-3456"_s, {}, u"555-12-3456"_s, u"Waco"_s},
        // An emptied box searches by its empty mask "___-__-____", which no
        // stored SSN begins with (a customer without one is stored empty):
        // nothing changes and nothing is told.
        {0, QString(), {}, u"--"_s, u"Elsewhere"_s},
        {1, QString(), {}, u"--"_s, u"Elsewhere"_s},
    };
    for (const Case& c : cases) {
        boxes.clear();
        auto window = open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->showTab1();
        const auto& customer = window->controls().customers.at(size_t(c.customer));
        customer.txtCustomerCity->setText(u"Elsewhere"_s);
        customer.mskCustomerSocialSecurityNumber->setFocus();
        customer.mskCustomerSocialSecurityNumber->setText(c.typed);
        customer.txtCustomerCity->setFocus();
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(shownBoxes(), c.shown);
        EXPECT_EQ(customer.mskCustomerSocialSecurityNumber->text(), c.ssnAfter);
        EXPECT_EQ(customer.txtCustomerCity->text(), c.cityAfter);
    }
}

TEST_F(FormEditTest, LeavingTheSellersSsnBoxTakesTheOnePersonOrEmptiesThePanel)
{
    const qint32 lee = addCustomer(u"Lee"_s, u"Park"_s, u"555-12-3456"_s, {}, u"Waco"_s);
    addCustomer(u"Ann"_s, u"Twin"_s, u"444-12-3456"_s, {}, u"Tyler"_s);
    addCustomer(u"Bob"_s, u"Twin"_s, u"444-12-3456"_s, {}, u"Tyler"_s);
    struct Case {
        QString typed;
        QString cityAfter;
        qint32 idAfter;
    };
    const QList<Case> cases{{u"555-12-3456"_s, u"Waco"_s, lee},
                            {u"444-12-3456"_s, u"Elsewhere"_s, 7},
                            {QString(), QString(), -1}};
    for (const Case& c : cases) {
        auto window = open();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        auto& ui = window->controls();
        ui.mskIndSSN->setFocus();
        ASSERT_TRUE(ui.fmeIndividualSource->isVisible());
        ui.txtCity->setText(u"Elsewhere"_s);
        ui.numIndividualSourceID->setValue(7);
        ui.mskSSN->setFocus();
        ui.mskSSN->setText(c.typed);
        ui.txtCity->setFocus();
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(ui.txtCity->text(), c.cityAfter);
        EXPECT_EQ(qint32(ui.numIndividualSourceID->value()), c.idAfter);
    }
    EXPECT_EQ(shownBoxes(), QStringList{});
}

TEST_F(FormEditTest, AStoredValueSelectsTheFirstEntryItMatchesAsAPattern)
{
    auto window = std::make_unique<qevFormEdit>(client, admin);
    QComboBox* transactions = window->controls().cboTitleTransaction;
    QComboBox* bodies = window->controls().cboBody;
    QComboBox* types = window->controls().cboTitleType;
    ASSERT_GE(transactions->count(), 2);
    ASSERT_GE(bodies->count(), 1);
    const int typeBefore = types->currentIndex();
    EditWindowFields fields;
    // Case is ignored and "?" stands for any one character.
    QString wanted = transactions->itemText(1).toUpper();
    wanted[0] = QLatin1Char('?');
    fields.cboTitleTransaction = wanted;
    fields.cboBody = u"*"_s;
    fields.cboTitleType = u"no such type"_s;
    window->applyFields(fields);
    EXPECT_EQ(transactions->currentText(), transactions->itemText(1));
    EXPECT_EQ(bodies->currentIndex(), 0);
    EXPECT_EQ(types->currentIndex(), typeBefore);
}

TEST_F(FormEditTest, APickListOpensWhenItIsEntered)
{
    auto window = open();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto& ui = window->controls();
    // The seller's state list lies on the individual-source panel.
    ui.mskIndSSN->setFocus();
    ASSERT_TRUE(ui.fmeIndividualSource->isVisible());
    const struct {
        int tab;
        QComboBox* list;
    } cases[] = {{0, ui.cboBody},      {0, ui.cboBuyer},
                 {0, ui.cboMake},      {0, ui.cboModel},
                 {0, ui.cboState},     {0, ui.cboTitleTransaction},
                 {0, ui.cboTitleType}, {1, ui.cboInsuranceCoverage}};
    int opened = 0;
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.list->objectName().toStdString());
        ui.SSTab1->setCurrentIndex(entry.tab);
        if (entry.list->count() == 0 || !entry.list->isVisible())
            continue;
        ui.cmdOK->setFocus();
        QCoreApplication::processEvents();
        entry.list->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(entry.list->view()->isVisible());
        entry.list->hidePopup();
        ++opened;
    }
    EXPECT_GE(opened, 6);

    ui.SSTab1->setCurrentIndex(0);
    ui.txtStockID->setFocus();
    EXPECT_FALSE(ui.lstFeatures->ShowList());
    ui.lstFeatures->box()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(ui.lstFeatures->ShowList());
}

TEST_F(FormEditTest, TheVehicleFieldsStandInTheirCaptionedFrames)
{
    auto window = open();
    const auto& ui = window->controls();
    const struct {
        QWidget* field;
        const char* frame;
        const char* caption;
    } cases[] = {{ui.txtStockID, "fraIdentificationVehicleInfo", "Identification"},
                 {ui.dtpInspectioneXp, "fraIdentificationVehicleInfo", "Identification"},
                 {ui.cboMake, "fraAppearanceVehicleInfo", "Appearance"},
                 {ui.numACV, "fraAppearanceVehicleInfo", "Appearance"},
                 {ui.dtpBuyDate, "fraHistoryVehicleInfo", "History"},
                 {ui.mskIndSSN, "fraHistoryVehicleInfo", "History"},
                 {ui.cboTitleType, "fmeTitleInfo", "Title Info"},
                 {ui.txtRemarks, "fmeTitleInfo", "Title Info"}};
    for (const auto& entry : cases) {
        auto* frame = qobject_cast<QGroupBox*>(entry.field->parentWidget());
        ASSERT_TRUE(frame) << entry.frame;
        EXPECT_EQ(frame->objectName(), QLatin1String(entry.frame));
        EXPECT_EQ(frame->title(), QLatin1String(entry.caption));
    }

    // In Spanish the history and title frames are named in Spanish, the
    // identification and appearance frames keep their English captions.
    LanguageSwitch::setSpanish(true);
    qevFormEdit spanish(client, admin);
    LanguageSwitch::setSpanish(false);
    const std::pair<const char*, QString> titles[] = {
        {"fraIdentificationVehicleInfo", u"Identification"_s},
        {"fraAppearanceVehicleInfo", u"Appearance"_s},
        {"fraHistoryVehicleInfo", u"Historial"_s},
        {"fmeTitleInfo", u"Informacion del Titulo"_s}};
    for (const auto& [name, title] : titles)
        EXPECT_EQ(spanish.findChild<QGroupBox*>(QLatin1String(name))->title(), title) << name;
    EXPECT_EQ(spanish.controls().SSTab1->tabText(0), u"Informacion del Vehiculo"_s);
}

TEST_F(FormEditTest, TheBuyAmountAndSellPriceStandRightAlignedAndSayWhereTheyAreEdited)
{
    auto window = open();
    const auto& ui = window->controls();
    for (fuvCtlNumberBox* box : {ui.numBuyAmount, ui.numSellPrice}) {
        EXPECT_EQ(box->Alignment(), 1) << box->objectName().toStdString();
        EXPECT_EQ(box->toolTip(),
                  u"To edit this field, you must edit the associated check or deal"_s);
    }
}

TEST_F(FormEditTest, ReadOnlyBoxesStandGreyAndAreSkippedByTheTabKey)
{
    auto window = open();
    const auto& ui = window->controls();
    for (QLineEdit* box :
         {ui.txtStatus, ui.txtStatusDate, ui.txtDealer, ui.txtAuction, ui.txtBuyerAuction}) {
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
        EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << box->objectName().toStdString();
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0xE0E0E0))
            << box->objectName().toStdString();
    }
}

TEST_F(FormEditTest, PickingTheShownTitleTypeOrMakeAgainRunsItsClick)
{
    auto window = open();
    const auto& ui = window->controls();
    ASSERT_GE(ui.cboTitleType->currentIndex(), 0);
    ui.dtpTitleDate->setDate(QDate(2026, 5, 1));
    QCoreApplication::processEvents();
    emit ui.cboTitleType->activated(ui.cboTitleType->currentIndex());
    EXPECT_EQ(ui.dtpTitleDate->date(), QDate(1900, 1, 1));

    ASSERT_GE(ui.cboMake->currentIndex(), 0);
    ASSERT_GE(ui.cboModel->currentIndex(), 0);
    QCoreApplication::processEvents();
    emit ui.cboMake->activated(ui.cboMake->currentIndex());
    EXPECT_EQ(ui.cboModel->currentIndex(), -1) << "the models of the make are listed afresh";
}

TEST_F(FormEditTest, AMakeNoLongerChosenLeavesNoModelsOfTheMakeBefore)
{
    auto window = open();
    const auto& ui = window->controls();
    ASSERT_GE(ui.cboMake->currentIndex(), 0);
    ASSERT_GT(ui.cboModel->count(), 0);
    ui.cboMake->setCurrentIndex(-1);
    EXPECT_EQ(ui.cboModel->count(), 0);
}

TEST_F(FormEditTest, TheStateAndCoverageTextsAreSetAsStored)
{
    // Combo boxes whose text is set take the stored text even when no entry
    // reads so, and keep it as written.
    auto window = std::make_unique<qevFormEdit>(client, admin);
    EditWindowFields fields;
    EditWindowFields::Insurance insurance;
    insurance.cboInsuranceCoverage = u"Full and Gap*"_s;
    fields.insurance = insurance;
    fields.cboState = u"tx"_s;
    window->applyFields(fields);
    EXPECT_EQ(window->controls().cboInsuranceCoverage->currentText(), u"Full and Gap*"_s);
    EXPECT_EQ(window->controls().cboState->currentText(), u"tx"_s);
}

TEST_F(FormEditTest, TheCustomersStateIsKeptAsTypedWhenItIsLeft)
{
    // Only the vehicle's lists complete a typed start; a customer's state
    // stays as the clerk typed it.
    auto window = open();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto& ui = window->controls();
    ui.SSTab1->setCurrentIndex(1);
    int typed = 0;
    for (auto& customer : ui.customers) {
        QComboBox* state = customer.cboCustomerState;
        if (!state->isVisible())
            continue;
        ++typed;
        SCOPED_TRACE(state->objectName().toStdString());
        state->setFocus(Qt::TabFocusReason);
        state->lineEdit()->selectAll();
        QTest::keyClicks(state, u"T"_s);
        ui.cmdOK->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(state->currentText(), u"T"_s);
    }
    EXPECT_GE(typed, 1);
}

TEST_F(FormEditTest, TheHiddenIdListsMoveTheirVisibleTwinsAndTheFillTicksByThem)
{
    connection->execute(u"INSERT INTO tblCarColors (ID, Color) VALUES (901, 'Teal'), "
                        u"(902, 'Umber')"_s);
    connection->execute(u"INSERT INTO tblCarFeatures (ID, Feature) VALUES (901, 'Tilt'), "
                        u"(902, 'Towing')"_s);
    auto window = std::make_unique<qevFormEdit>(client, admin);
    const auto& ui = window->controls();
    const struct {
        QListWidget* ids;
        fuvCtlCheckList* names;
    } twins[] = {{ui.lstColorID, ui.lstColors}, {ui.lstFeatureID, ui.lstFeatures}};
    for (const auto& twin : twins) {
        SCOPED_TRACE(twin.ids->objectName().toStdString());
        ASSERT_GE(twin.ids->count(), 2);
        ASSERT_EQ(twin.names->ListCount(), twin.ids->count());
        twin.ids->setCurrentRow(1);
        EXPECT_EQ(twin.names->ListIndex(), 1);
        twin.ids->setCurrentRow(0);
        EXPECT_EQ(twin.names->ListIndex(), 0);
    }
    EditWindowFields fields;
    fields.colorIds = {ui.lstColorID->item(1)->text().toLongLong()};
    fields.featureIds = {ui.lstFeatureID->item(1)->text().toLongLong()};
    window->applyFields(fields);
    for (const auto& twin : twins) {
        SCOPED_TRACE(twin.ids->objectName().toStdString());
        EXPECT_EQ(twin.names->ListIndex(), 1);
        EXPECT_TRUE(twin.names->Selected(1));
        EXPECT_FALSE(twin.names->Selected(0));
    }
}
