#include "inventory/ui/qevFrmQueryResults.h"

#include "../printing/PdfText.h"
#include "PickerWindowsFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsBuisnessInvestment.h"
#include "accounting/qevClsBuisnessInvestmentList.h"
#include "accounting/qevClsCashedCheck.h"
#include "accounting/qevClsCashedChecks.h"
#include "accounting/qevClsFee.h"
#include "accounting/qevClsFeeList.h"
#include "accounting/qevClsJournalEntry.h"
#include "accounting/qevClsJournalEntryLineList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevModDealList.h"
#include "inventory/EditWindowFields.h"
#include "inventory/PickedRecords.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/DealListPreview.h"
#include "parties/PersonReceiver.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPhoneNumbers.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/DbConnection.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "support/EmployeeRows.h"
#include "support/FakePreviewPort.h"
#include "support/WindowScreenshot.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QTest>
#include <algorithm>
#include <tuple>
#include <vector>

class QueryResultsWindowTest : public PickerWindowsTest {
protected:
    void SetUp() override
    {
        PickerWindowsTest::SetUp();
        unsold = addCar(QStringLiteral("1HGCM82633A004352"));
        retail = addCar(QStringLiteral("2FTRX18W1XCA00009"));
        sell(retail, 1, QStringLiteral("Dana"), QStringLiteral("Rivera"));
    }

    // Every current deal, as the search lists them.
    std::shared_ptr<qevClsDealList> allDeals()
    {
        qevClsErrorMsgs errors;
        auto deals = search->getDealList(errors, DealSearchArguments{}, nullptr);
        EXPECT_EQ(errors.Count(), 0) << errors.Display().toStdString();
        return deals;
    }

    // The results window over every deal under the action, first row chosen.
    std::unique_ptr<qevFrmQueryResults> resultsFor(qint32 action)
    {
        auto results = std::make_unique<qevFrmQueryResults>(*services);
        results->numUser = buyer;
        const auto deals = allDeals();
        results->setDeallist(deals);
        results->showDealCount(deals->Count(), deals->remainingPrincipal());
        results->setAction(action);
        results->pickfirstInGrid();
        activate(*results);
        return results;
    }

    QString value(const qevFrmQueryResults& results, const char* name) const
    {
        return child<QLabel>(results, name)->text();
    }

    // Moves to the data row (1 for the first) by keyboard.
    static void goToRow(qevFrmQueryResults& results, int row)
    {
        auto* grid = child<QTableWidget>(results, "grdResults");
        grid->setFocus();
        while (results.currentRow() < row)
            QTest::keyClick(grid, Qt::Key_Down);
        while (results.currentRow() > row)
            QTest::keyClick(grid, Qt::Key_Up);
    }

    static void clickOk(qevFrmQueryResults& results)
    {
        QTest::mouseClick(child<QPushButton>(results, "cmdOK"), Qt::LeftButton);
    }

    int rowOf(const qevFrmQueryResults& results, qint64 stock) const
    {
        for (qint32 i = 1; i <= results.deallist()->Count(); ++i) {
            if (results.deallist()->item(i).stocknum() == stock)
                return i;
        }
        return -1;
    }

    qint64 unsold = -1;
    qint64 retail = -1;
};

// The vehicle panel in Spanish: every caption the window's Spanish table
// names, the title's type and date inside their own frame.
TEST_F(QueryResultsWindowTest, TheVehiclePanelSpeaksSpanish)
{
    // The deal list's column headings are made once per run, in the language
    // in force at first use: make them in English here so that switching to
    // Spanish leaves no Spanish headings behind for the tests that follow.
    std::ignore = qevModDealList::getColumnHeadings();
    LanguageSwitch::setSpanish(true);
    auto results = resultsFor(5);
    // The captions go on the window passed in, not on the one asked.
    qevFrmQueryResults asked(*services);
    asked.SetSpanish(*results);
    LanguageSwitch::setSpanish(false);
    EXPECT_EQ(child<QPushButton>(asked, "cmdExit")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(child<QGroupBox>(asked, "fraStatus")->title(), QStringLiteral("Status"));
    EXPECT_EQ(child<QPushButton>(*results, "cmdExit")->text(), QStringLiteral("Cancelar"));
    goToRow(*results, rowOf(*results, retail));
    EXPECT_EQ(value(*results, "lblVVin"), QStringLiteral("2FTRX18W1XCA00009"));

    const std::pair<const char*, const char16_t*> captions[] = {
        {"lblYear", u"Año"},
        {"lblMake", u"Marca"},
        {"lblBody", u"Carroceria"},
        {"lblMileage", u"Millas"},
        {"lblColor", u"Color(es)"},
        {"lblFeatures", u"Caracteristicas"},
        {"lblExcelID", u"Num. de Almacenaje"},
        {"lblLicensePlateNumber", u"Placas"},
        {"lblLicensePlatesExpire", u"Expiracion de Placas"},
        {"lblInspectionExpires", u"Expiracion de Inspeccion"},
        {"lblLocation", u"Locacion"},
        {"lblTitleType", u"Tipo de Título"},
        {"lblTitleDate", u"Fecha del Título"},
        {"lblPurchacePrice", u"Codigo"},
        {"lblAuctionSource", u"Comprado en Subasta"},
        {"lblPurchasedFrom", u"Comprado en Comercio"},
        {"lblIndividualSource", u"Origen Particular"},
        {"lblOwnershipBegan", u"Comienzó de Propiedad "},
        {"lblDateSold", u"Vendido en"},
        {"lblSaleType", u"Tipo de Venta"},
        {"lblBoughtBy", u"Comprado por"},
        {"lblSalesperson", u"Vendido por"},
        {"lblPrice", u"Precio"},
        {"lblNumberOFResults", u"Numo de Resultados"},
        {"lblCurrentStatus", u"Estado Actual"},
        {"lblLastStatusChangeOn", u"Ultimo Cambio en"},
        // Not in the Spanish table: stays English.
        {"lblModel", u"Model"},
        {"lblVinCaption", u"VIN"}};
    for (const auto& [name, text] : captions)
        EXPECT_EQ(child<QLabel>(*results, name)->text(), QString::fromUtf16(text)) << name;
    const std::pair<const char*, const char16_t*> frames[] = {
        {"fraAppearanceVehicleInfo", u"Aspecto"},
        {"fraIdentificationVehicleInfo", u"Identificacion"},
        {"fmeTitleInformation", u"Informacion del Título"},
        {"fraHistoryVehicleInfo", u"Historial"},
        {"fraStatus", u"Estado"}};
    for (const auto& [name, text] : frames)
        EXPECT_EQ(child<QGroupBox>(*results, name)->title(), QString::fromUtf16(text)) << name;

    auto* title = child<QGroupBox>(*results, "fmeTitleInformation");
    EXPECT_EQ(title->parentWidget(), child<QGroupBox>(*results, "fraIdentificationVehicleInfo"));
    EXPECT_EQ(child<QLabel>(*results, "lblTitle")->parentWidget(), title);
    EXPECT_EQ(child<QLabel>(*results, "lblTitleDate")->parentWidget(), title);
    EXPECT_TRUE(title->isVisible());
    // The frames lay the longer captions out before the picture is taken.
    QCoreApplication::processEvents();
    saveWindowScreenshot(*results, QStringLiteral("qevFrmQueryResults-spanish.png"));
}

TEST_F(QueryResultsWindowTest, TheTitleFrameStandsInEnglishUnderTheIdentification)
{
    auto results = resultsFor(5);
    auto* title = child<QGroupBox>(*results, "fmeTitleInformation");
    EXPECT_EQ(title->title(), QStringLiteral("Title Information"));
    EXPECT_EQ(child<QLabel>(*results, "lblTitleType")->text(), QStringLiteral("Title Type"));
    EXPECT_EQ(child<QLabel>(*results, "lblTitleDate")->text(), QStringLiteral("Title Date"));
    EXPECT_EQ(child<QLabel>(*results, "lblYear")->text(), QStringLiteral("Year"));
}

TEST_F(QueryResultsWindowTest, ThePanelShowsTheChosenRow)
{
    auto results = resultsFor(5);
    goToRow(*results, rowOf(*results, unsold));
    EXPECT_EQ(value(*results, "lblVVin"), QStringLiteral("1HGCM82633A004352"));
    EXPECT_EQ(value(*results, "lblVYear"), QStringLiteral("2003"));
    EXPECT_EQ(value(*results, "lblVSellDate"), QStringLiteral("1/1/2075"));
    EXPECT_EQ(value(*results, "lblVbuyDate"), QStringLiteral("3/15/2024"));
    EXPECT_EQ(value(*results, "lblVIndvidualSource"), QStringLiteral(" "));
    EXPECT_EQ(value(*results, "lblVSaleType"), QStringLiteral("No Deal"));
    EXPECT_EQ(results->numStockNum(), double(unsold));
    goToRow(*results, rowOf(*results, retail));
    EXPECT_EQ(value(*results, "lblVSellDate"), QStringLiteral("2/10/2025"));
    EXPECT_EQ(value(*results, "lblVPrice"), QStringLiteral("10000"));
    EXPECT_TRUE(value(*results, "lblCustInfo").contains(QStringLiteral("Rivera")));
    EXPECT_EQ(results->numStockNum(), double(retail));
    saveWindowScreenshot(*results, QStringLiteral("qevFrmQueryResults.png"));
}

// Every column is wide enough for its heading and for its widest cell,
// counting the room the style keeps around a heading and around a cell's text.
TEST_F(QueryResultsWindowTest, EveryColumnShowsItsHeadingAndItsCellsWhole)
{
    auto results = resultsFor(5);
    auto* grid = child<QTableWidget>(*results, "grdResults");
    const QHeaderView* header = grid->horizontalHeader();
    const int cellPadding =
        2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) +
        (grid->showGrid() ? 1 : 0);
    const int headingPadding =
        2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const auto expectWhole = [&](const char* view) {
        const QFontMetrics cellFont(grid->font());
        const QFontMetrics headingFont(header->font());
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QString heading = grid->horizontalHeaderItem(column)->text();
            int needed = headingFont.horizontalAdvance(heading) + headingPadding;
            for (int row = 0; row < grid->rowCount(); ++row) {
                if (const QTableWidgetItem* cell = grid->item(row, column))
                    needed =
                        std::max(needed, cellFont.horizontalAdvance(cell->text()) + cellPadding);
            }
            EXPECT_GE(grid->columnWidth(column), needed) << view << ": " << heading.toStdString();
        }
    };
    expectWhole("starting columns");
    for (const char* item : {"mnuShowTitle", "mnuDealType", "mnuBuyDate", "mnuSellPrice"})
        results->findChild<QAction*>(QString::fromLatin1(item))->trigger();
    expectWhole("more columns");
    saveWindowScreenshot(*results, QStringLiteral("qevFrmQueryResults-columns.png"));
}

TEST_F(QueryResultsWindowTest, HiddenPricesShowTheActualCashValueUnderItsOwnCaption)
{
    auto results = std::make_unique<qevFrmQueryResults>(*services);
    results->hidePrices = true;
    results->setDeallist(allDeals());
    results->setAction(5);
    results->pickfirstInGrid();
    EXPECT_EQ(child<QLabel>(*results, "lblPurchacePrice")->text(), QStringLiteral("ACV"));
    EXPECT_EQ(value(*results, "lblVPurchasePrice"), QStringLiteral("0"));
}

// The price setting is the program's: a window that opens the results
// itself (the Receive Payment note list) shows the ACV as well.
TEST_F(QueryResultsWindowTest, HiddenPricesAreTheProgramsSettingWhoeverOpensTheResults)
{
    qevClsDeal::setHidePrices(true);
    auto results = resultsFor(5);
    qevClsDeal::setHidePrices(false);
    EXPECT_EQ(child<QLabel>(*results, "lblPurchacePrice")->text(), QStringLiteral("ACV"));
    EXPECT_EQ(value(*results, "lblVPurchasePrice"), QStringLiteral("0"));
    auto shown = resultsFor(5);
    EXPECT_EQ(child<QLabel>(*shown, "lblPurchacePrice")->text(), QStringLiteral("Code"));
}

TEST_F(QueryResultsWindowTest, ShowSystemIdKeepsItsMarkWhenClicked)
{
    auto results = resultsFor(5);
    auto* systemId = results->findChild<QAction*>(QStringLiteral("mnuXL"));
    ASSERT_NE(systemId, nullptr);
    EXPECT_TRUE(systemId->isChecked());
    const int columns = child<QTableWidget>(*results, "grdResults")->columnCount();
    for (int click = 1; click <= 2; ++click) {
        systemId->trigger();
        EXPECT_TRUE(systemId->isChecked()) << click;
        EXPECT_EQ(child<QTableWidget>(*results, "grdResults")->columnCount(), columns) << click;
    }
}

TEST_F(QueryResultsWindowTest, VinSixSortsByTheLastSixCharacters)
{
    addCar(QStringLiteral("3VWFE21C04M000001"));
    auto results = resultsFor(5);
    results->findChild<QAction*>(QStringLiteral("mnuVin"))->trigger();
    QStringList vins;
    for (qint32 i = 1; i <= results->deallist()->Count(); ++i)
        vins.append(results->deallist()->item(i).car().Vin().right(6));
    EXPECT_EQ(vins, (QStringList{QStringLiteral("000001"), QStringLiteral("004352"),
                                 QStringLiteral("A00009")}));
    EXPECT_EQ(child<QTableWidget>(*results, "grdResults")->rowCount(), 3);
}

TEST_F(QueryResultsWindowTest, ControlAThenControlCCopiesTheGridWithItsHeadings)
{
    auto results = resultsFor(5);
    auto* grid = child<QTableWidget>(*results, "grdResults");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    QStringList expected;
    QStringList headings;
    for (int column = 0; column < grid->columnCount(); ++column)
        headings.append(grid->horizontalHeaderItem(column)->text());
    expected.append(headings.join(QLatin1Char('\t')));
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column)
            cells.append(grid->item(row, column) ? grid->item(row, column)->text() : QString());
        expected.append(cells.join(QLatin1Char('\t')));
    }
    EXPECT_EQ(QApplication::clipboard()->text(),
              expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_EQ(headings.at(0), QStringLiteral("Stock ID"));
}

TEST_F(QueryResultsWindowTest, OkHandsTheChosenRecordToTheReceiverOfItsAction)
{
    DealCatcher deals;
    SaleCatcher billOfSale;
    RecordPickerTargets::program().deals.insert(5, &deals);
    RecordPickerTargets::program().billOfSale = &billOfSale;
    const struct {
        qint32 action;
        std::function<qint64()> handed;
    } cases[] = {
        {5,
         [&] {
             return deals.deals.isEmpty() ? -1 : deals.deals.last()->stocknum();
         }},
        {11,
         [&] {
             return billOfSale.stocks.isEmpty() ? -1 : billOfSale.stocks.last();
         }},
        {32,
         [] {
             const auto& picked = PickedRecords::program().pickedSaleDeal;
             return picked ? picked->stocknum() : -1;
         }},
        {52,
         [] {
             const auto& picked = PickedRecords::program().pickedSplitDeal;
             return picked ? picked->stocknum() : -1;
         }},
    };
    for (const auto& c : cases) {
        auto results = resultsFor(c.action);
        goToRow(*results, rowOf(*results, retail));
        clickOk(*results);
        EXPECT_FALSE(results->isVisible()) << c.action;
        EXPECT_EQ(c.handed(), retail) << c.action;
    }
    EXPECT_TRUE(shownBoxes().isEmpty());
    // The bill of sale gets the vehicle object of the listed deal itself.
    EXPECT_EQ(billOfSale.cars.last()->Vin(), QStringLiteral("2FTRX18W1XCA00009"));
}

TEST_F(QueryResultsWindowTest, OkWithoutAChosenVehicleSaysSoAndStaysOpen)
{
    auto results = std::make_unique<qevFrmQueryResults>(*services);
    results->setAction(5);
    results->pickfirstInGrid();
    activate(*results);
    clickOk(*results);
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral("Error.|Please choose a vehicle")});
    EXPECT_TRUE(results->isVisible());
    EXPECT_FALSE(results->disabled);
}

TEST_F(QueryResultsWindowTest, DepositsOfACarWithNoneSayWhichCar)
{
    auto results = resultsFor(7);
    goToRow(*results, rowOf(*results, unsold));
    clickOk(*results);
    EXPECT_EQ(shownBoxes(),
              QStringList{QStringLiteral(
                  "No Deposits|No deposits found for car with Vin 1HGCM82633A004352")});
    EXPECT_FALSE(results->isVisible());
}

TEST_F(QueryResultsWindowTest, TwoDepositsTurnTheWindowIntoADepositChooser)
{
    DepositCatcher transfer;
    RecordPickerTargets::program().depositTransfer = &transfer;
    addDeposit(unsold, 501, 1234.5);
    addDeposit(unsold, 502, 200);
    // The dealer's own stock id shows on the chosen vehicle, not on the
    // deposit's car.
    db->connect()->execute(QStringLiteral("UPDATE tblDeal SET Old_System_ID = 'LOT-7' WHERE "
                                          "Stock_Number = ?"),
                           {unsold});
    auto results = resultsFor(7);
    goToRow(*results, rowOf(*results, unsold));
    clickOk(*results);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(results->action(), 8);
    EXPECT_EQ(results->ToShow(), 4);
    EXPECT_FALSE(results->disabled);
    EXPECT_TRUE(child<QGroupBox>(*results, "fmeDeposit")->isVisible());
    EXPECT_EQ(value(*results, "txtAmount"), QStringLiteral("1234.5"));
    EXPECT_EQ(value(*results, "txtDate"), QStringLiteral("3/12/2026"));
    EXPECT_EQ(value(*results, "txtDepositedBy"), QStringLiteral("Lee Park"));
    // The panel describes the car of the chosen deposit, as its grid row does.
    auto* grid = child<QTableWidget>(*results, "grdResults");
    ASSERT_GE(grid->rowCount(), 1);
    EXPECT_EQ(child<QLineEdit>(*results, "txtCarDescription")->text(), grid->item(0, 0)->text());
    EXPECT_TRUE(
        child<QLineEdit>(*results, "txtCarDescription")->text().endsWith(QStringLiteral("004352")));
    // The deposits are written into the grid by the list itself.
    ASSERT_EQ(grid->columnCount(), 4);
    QStringList headings;
    for (int column = 0; column < 4; ++column)
        headings.append(grid->horizontalHeaderItem(column)->text());
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Car description"), QStringLiteral("Date"),
                                     QStringLiteral("Amount"), QStringLiteral("Payer")}));
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_TRUE(grid->item(0, 0)->text().endsWith(QStringLiteral("004352")));
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("1234.5"));
    EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("Lee Park"));
    EXPECT_TRUE(transfer.deposits.isEmpty());
    goToRow(*results, 2);
    clickOk(*results);
    ASSERT_EQ(transfer.deposits.size(), 1);
    EXPECT_EQ(transfer.deposits.at(0)->id, 502);
    EXPECT_FALSE(results->isVisible());
}

TEST_F(QueryResultsWindowTest, AConfirmedDealRemovalTakesTheSaleBack)
{
    auto results = resultsFor(14);
    goToRow(*results, rowOf(*results, retail));
    boxes.answerNext(MessageBox::Answer::No);
    EXPECT_FALSE(results->confirmed);
    clickOk(*results);
    EXPECT_TRUE(results->isVisible());
    EXPECT_FALSE(results->disabled);
    // Set before the question, where the answer decides; a No leaves it set.
    EXPECT_TRUE(results->confirmed);
    EXPECT_EQ(count(QStringLiteral("tblBuyerDeals"), QStringLiteral("Stock_Number = ?"), {retail}),
              1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).text,
              QStringLiteral("You are about to remove the deal Dana Rivera ") +
                  results->deallist()->item(QString::number(retail)).car().carInfo() +
                  QStringLiteral(" Correct?"));
    boxes.clear();
    clickOk(*results);
    EXPECT_EQ(shownBoxes().last(), QStringLiteral("Success|Deal removed!"));
    EXPECT_EQ(count(QStringLiteral("tblBuyerDeals"), QStringLiteral("Stock_Number = ?"), {retail}),
              0);
    EXPECT_FALSE(results->isVisible());
}

TEST_F(QueryResultsWindowTest, AnUnsoldCarIsRemovedFromInventory)
{
    auto results = resultsFor(14);
    goToRow(*results, rowOf(*results, unsold));
    clickOk(*results);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(boxes.shown().at(0).text.startsWith(
        QStringLiteral("You are about to remove the car from inventory: Unsold ")));
    EXPECT_EQ(shownBoxes().at(1), QStringLiteral("Success|Car removed!"));
    EXPECT_EQ(count(QStringLiteral("tblDeal"), QStringLiteral("Stock_Number = ?"), {unsold}), 0);
}

TEST_F(QueryResultsWindowTest, ACheckNamingTheCarKeepsItUntilTheCheckIsAltered)
{
    const auto connection = db->connect();
    connection->execute(
        QStringLiteral("INSERT INTO tblTransactionRegister (ID, AccountID, Check_Number, "
                       "transaction_Date, void) VALUES (?, ?, ?, ?, ?)"),
        {7, 102, QStringLiteral("1001"), QDate(2025, 1, 5), false});
    connection->execute(QStringLiteral("INSERT INTO tblTransactionLines (transactionID, stockNum, "
                                       "amount, accountid) VALUES (?, ?, ?, ?)"),
                        {7, unsold, 2500.5, 1});
    auto results = resultsFor(14);
    goToRow(*results, rowOf(*results, unsold));
    clickOk(*results);
    // No confirmation window to alter the check in: nothing is removed.
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(count(QStringLiteral("tblDeal"), QStringLiteral("Stock_Number = ?"), {unsold}), 1);
}

TEST_F(QueryResultsWindowTest, ARefusedRemovalIsShownBehindItsLeadIn)
{
    // The removal acts for the logged-in employee, who no longer works here.
    const qint32 clerk = EmployeeRows::add(*db->connect(), QStringLiteral("former"), QString(),
                                           EmployeeRows::allPrivileges(), false);
    auto results = resultsFor(14);
    results->numUser = clerk;
    goToRow(*results, rowOf(*results, retail));
    clickOk(*results);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown().at(1).title, QStringLiteral("Error."));
    EXPECT_TRUE(boxes.shown().at(1).text.startsWith(
        QStringLiteral("Deal not removed error encountered: ")));
    EXPECT_GT(boxes.shown().at(1).text.size(),
              QStringLiteral("Deal not removed error encountered: ").size());
    EXPECT_EQ(count(QStringLiteral("tblBuyerDeals"), QStringLiteral("Stock_Number = ?"), {retail}),
              1);
}

TEST_F(QueryResultsWindowTest, ACompanyBuyerIsNamedByItsCompanyName)
{
    const qint64 fleet = addCar(QStringLiteral("1FTEW1E50JFA00077"));
    sell(fleet, 2, QString(), QString(), QStringLiteral("Acme Fleet"));
    auto results = resultsFor(14);
    goToRow(*results, rowOf(*results, fleet));
    boxes.answerNext(MessageBox::Answer::No);
    clickOk(*results);
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxes.shown().at(0).text.startsWith(
        QStringLiteral("You are about to remove the deal Acme Fleet ")));
}

TEST_F(QueryResultsWindowTest, ADoubleClickIsOkExceptForTheShowOnlyCode)
{
    DealCatcher deals;
    RecordPickerTargets::program().deals.insert(5, &deals);
    // The heading row belongs to the grid: a double click there is OK too,
    // for the row that is current.
    for (const bool onHeading : {false, true}) {
        for (const qint32 action : {10, 5}) {
            auto results = resultsFor(action);
            auto* grid = child<QTableWidget>(*results, "grdResults");
            QHeaderView* heading = grid->horizontalHeader();
            QWidget* place = onHeading ? heading->viewport() : grid->viewport();
            const QPoint point =
                onHeading ? QPoint(heading->sectionViewportPosition(0) +
                                       heading->sectionSize(0) / 2,
                                   heading->height() / 2)
                          : grid->visualRect(grid->model()->index(0, 0)).center();
            QTest::mouseClick(place, Qt::LeftButton, {}, point);
            QTest::mouseDClick(place, Qt::LeftButton, {}, point);
            EXPECT_EQ(results->isVisible(), action == 10) << action << " " << onHeading;
        }
    }
    EXPECT_EQ(deals.deals.size(), 2);
}

TEST_F(QueryResultsWindowTest, EnterInTheListChoosesTheRowItStandsOn)
{
    DealCatcher deals;
    RecordPickerTargets::program().deals.insert(5, &deals);
    auto results = resultsFor(5);
    goToRow(*results, rowOf(*results, retail));
    QTest::keyClick(child<QTableWidget>(*results, "grdResults"), Qt::Key_Return);
    EXPECT_FALSE(results->isVisible());
    ASSERT_EQ(deals.deals.size(), 1);
    EXPECT_EQ(deals.deals.last()->stocknum(), retail);
}

TEST_F(QueryResultsWindowTest, TheListPrintsInTheColumnsItShows)
{
    const QString path = PdfText::outputFolder() + QStringLiteral("/deal-list.pdf");
    QFile::remove(path);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    auto results = resultsFor(10);
    DealListPreview preview(*results->deallist());
    fuvFrmPrintPreview& window = preview.window();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Print Preview - Deal List"));
    qint16 last = 0;
    window.PrintDocument(1, last);
    printer.setOutputFileName(QString());
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString text = PdfText::text(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Deal List")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stock ID")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rivera")));
}

TEST_F(QueryResultsWindowTest, PrintListShowsTheListsOwnPreviewWithNoOwner)
{
    FakePreviewPort previews;
    auto results = resultsFor(10);
    // A preview of the window's own would wait modally: close it so the
    // test goes on and fails on what it finds.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    QTest::mouseClick(child<QPushButton>(*results, "cmdPrintLIst"), Qt::LeftButton);
    ASSERT_EQ(previews.windows().size(), 1);
    const FakePreviewPort::Record& shown = *previews.windows().first();
    EXPECT_EQ(shown.document.caption, QStringLiteral("Print Preview - Deal List"));
    EXPECT_TRUE(shown.modal);
    EXPECT_EQ(shown.owner, nullptr);
    EXPECT_EQ(shown.displays, 1);
}

TEST_F(QueryResultsWindowTest, ViewItemsSwitchTheirColumnExceptWhileLoading)
{
    auto results = resultsFor(5);
    auto* grid = child<QTableWidget>(*results, "grdResults");
    auto* buyAmount = results->findChild<QAction*>(QStringLiteral("mnuBuyAmount"));
    const auto headings = [grid] {
        QStringList texts;
        for (int column = 0; column < grid->columnCount(); ++column)
            texts.append(grid->horizontalHeaderItem(column)->text());
        return texts;
    };
    const QStringList before = headings();
    results->loading = true;
    buyAmount->trigger();
    EXPECT_FALSE(buyAmount->isChecked());
    EXPECT_EQ(headings(), before);
    results->loading = false;
    buyAmount->trigger();
    EXPECT_TRUE(buyAmount->isChecked());
    EXPECT_EQ(headings(), (QStringList{QStringLiteral("Stock ID"), QStringLiteral("Customer Name"),
                                       QStringLiteral("Vehicle"), QStringLiteral("ACV"),
                                       QStringLiteral("Deal Status")}));
    buyAmount->trigger();
    EXPECT_FALSE(buyAmount->isChecked());
    EXPECT_EQ(headings(), before);
}

TEST_F(QueryResultsWindowTest, TheOtherNameLayoutShowsAnOtherNameAndPicksIt)
{
    auto others = std::make_shared<qevClsOtherNameList>();
    auto phone = std::make_shared<qevClsPhoneNumbers>();
    phone->setNumber(QStringLiteral("(512) 555-0142"));
    others->Add(QStringLiteral("Stone"), QStringLiteral("Ray"), {}, phone, {}, {}, QString(),
                QStringLiteral("0"), QString(), 31, QStringLiteral("31"));
    auto fax = std::make_shared<qevClsPhoneNumbers>();
    fax->setNumber(QStringLiteral("(512) 555-0199"));
    others->Add(QStringLiteral("Vance"), QStringLiteral("Ida"), {}, phone, fax, {}, QString(),
                QStringLiteral("0"), QStringLiteral("Vance Hauling"), 32, QStringLiteral("32"));
    qevFrmQueryResults results(*services);
    results.setOtherlist(others);
    results.setAction(62);
    results.pickfirstInGrid();
    activate(results);
    // A company's name and search join the personal information, its phone
    // and fax the contact information, once a company has been shown.
    auto* companyName = child<QGroupBox>(results, "fmeCustomerIsCompany_0");
    auto* companyContact = child<QGroupBox>(results, "fmeCustomerIsCompany_1");
    EXPECT_FALSE(companyName->isVisible());
    EXPECT_FALSE(companyContact->isVisible());
    EXPECT_EQ(companyName->parentWidget(), child<QGroupBox>(results, "fraPersonalInfo"));
    EXPECT_EQ(companyContact->parentWidget(), child<QGroupBox>(results, "fraContactInfo"));
    EXPECT_EQ(child<QLabel>(results, "txtCustomerFax")->parentWidget(), companyContact);
    goToRow(results, 2);
    EXPECT_TRUE(companyName->isVisible());
    EXPECT_TRUE(companyContact->isVisible());
    EXPECT_EQ(value(results, "txtCustomerCompanyName"), QStringLiteral("Vance Hauling"));
    EXPECT_EQ(value(results, "txtCustomerFax"), QStringLiteral("(512) 555-0199"));
    goToRow(results, 1);
    EXPECT_EQ(results.ToShow(), 14);
    EXPECT_EQ(value(results, "lblPLastName"), QStringLiteral("Stone"));
    EXPECT_EQ(value(results, "lblPHomephone"), QStringLiteral("(512) 555-0142"));
    EXPECT_EQ(child<QLabel>(results, "lblStaticHomePhone")->text(), QStringLiteral("Phone"));
    for (const char* hidden : {"lblStaticDOB", "lblPSSN", "lblStaticWorkPhone"})
        EXPECT_FALSE(child<QLabel>(results, hidden)->isVisible()) << hidden;
    clickOk(results);
    ASSERT_TRUE(PickedRecords::program().pickedOtherName);
    EXPECT_EQ(PickedRecords::program().pickedOtherName->LastName(), QStringLiteral("Stone"));
}

TEST_F(QueryResultsWindowTest, ThePersonLayoutSearchesByNameAndHandsThePersonOn)
{
    struct Catcher final : PersonReceiver {
        void receivePerson(qint32 passTo, std::shared_ptr<qevClsPerson> person) override
        {
            codes.append(passTo);
            people.append(std::move(person));
        }
        QList<qint32> codes;
        QList<std::shared_ptr<qevClsPerson>> people;
    } billOfSale;
    RecordPickerTargets::program().persons.insert(50, &billOfSale);
    qevFrmQueryResults results(*services);
    results.setAction(50);
    results.pickfirstInGrid();
    activate(results);
    clickOk(results);
    EXPECT_EQ(shownBoxes(), QStringList{QStringLiteral("Error.|Please choose a person.")});
    child<QLineEdit>(results, "txtSearchLastName")->setText(QStringLiteral("Riv"));
    QTest::mouseClick(child<QPushButton>(results, "cmdSearchName"), Qt::LeftButton);
    EXPECT_EQ(child<QTableWidget>(results, "grdResults")->rowCount(), 1);
    EXPECT_EQ(value(results, "lblPLastName"), QStringLiteral("Rivera"));
    EXPECT_EQ(value(results, "lblPzip"), QStringLiteral("78701"));
    clickOk(results);
    ASSERT_EQ(billOfSale.people.size(), 1);
    EXPECT_EQ(billOfSale.codes.at(0), 50);
    EXPECT_EQ(billOfSale.people.at(0)->LastName(), QStringLiteral("Rivera"));
}

TEST_F(QueryResultsWindowTest, EditingHandsTheEditWindowTheDealAndItsFieldValues)
{
    struct Catcher final : EditWindowReceiver {
        bool editDeal(const EditWindowFields& fields, std::shared_ptr<qevClsDeal> deal) override
        {
            stock = fields.numStockNum.value_or(-1);
            user = fields.numEnteredBy.value_or(-1);
            handed = std::move(deal);
            // The edit window is worked in alone, with the ordinary pointer.
            resultsShown = results->isVisible();
            overrideCursor = QApplication::overrideCursor() != nullptr;
            return true;
        }
        double stock = -1;
        double user = -1;
        std::shared_ptr<qevClsDeal> handed;
        const QWidget* results = nullptr;
        bool resultsShown = true;
        bool overrideCursor = true;
    } edit;
    RecordPickerTargets::program().editWindow = &edit;
    auto results = resultsFor(2);
    edit.results = results.get();
    goToRow(*results, rowOf(*results, retail));
    clickOk(*results);
    EXPECT_EQ(edit.stock, double(retail));
    EXPECT_EQ(edit.user, double(buyer));
    EXPECT_FALSE(edit.resultsShown);
    EXPECT_FALSE(edit.overrideCursor);
    // The very deal the list holds, not a copy.
    EXPECT_EQ(edit.handed.get(), &results->deallist()->item(QString::number(retail)));
    EXPECT_FALSE(results->isVisible());
    EXPECT_TRUE(results->editSuccesful);
}

TEST_F(QueryResultsWindowTest, TheAccountingListsShowTheirRowAndHandItToTheAccountingSearch)
{
    using namespace Qt::Literals::StringLiterals;
    struct Catcher final : AccountingRecordReceiver {
        void receiveTransaction(qint32 action, std::shared_ptr<qevClsTransaction> chosen) override
        {
            handed << u"%1: transaction %2"_s.arg(action).arg(chosen->id);
        }
        void receiveFee(std::shared_ptr<qevClsFee> chosen) override
        {
            handed << u"54: fee %1"_s.arg(chosen->id);
        }
        void receiveInvestment(std::shared_ptr<qevClsBuisnessInvestment> chosen) override
        {
            handed << u"55: investment %1"_s.arg(chosen->id);
        }
        QStringList handed;
    } catcher;
    RecordPickerTargets::program().findAccounting = &catcher;

    const auto account = [](qint32 id, const QString& name) {
        auto made = std::make_shared<qevClsAccount>();
        made->id = id;
        made->acctName = name;
        return made;
    };
    auto transactions = std::make_shared<qevClsTransactionList>();
    for (const qint32 id : {41, 42}) {
        qevClsTransaction transfer;
        transfer.id = id;
        transfer.transactiondate = QDate(2024, 5, id - 40).startOfDay();
        transfer.list().Add(100.0 * id, u"fund transfer"_s, account(2, u"Savings"_s), -1);
        transactions->addTransaction(transfer)->id = id;
    }
    auto fees = std::make_shared<qevClsFeeList>();
    for (const auto& [id, text, amount] :
         {std::tuple{7, u"Service charge"_s, 25.0}, std::tuple{8, u"Wire fee"_s, 4500.0}}) {
        auto entry = std::make_shared<qevClsJournalEntry>();
        entry->tDate = QDate(2024, 6, id);
        entry->list()->Add(-1, amount, true, account(1, u"Checking"_s), {}, {}, {});
        entry->list()->Add(-1, amount, false, account(3, u"Bank Charges"_s), {}, {}, {});
        fees->Add(id, text, entry);
    }
    auto investments = std::make_shared<qevClsBuisnessInvestmentList>();
    for (const auto& [id, name, amount] :
         {std::tuple{3, u"Lee Holdings"_s, 500.0}, std::tuple{4, u"Ray Stone Ltd"_s, 12500.5}}) {
        auto company = std::make_shared<qevClsCompany>();
        company->companyid = id;
        company->companyName = name;
        investments->Add(amount, QDate(2024, 7, id), id, account(1, u"Checking"_s), {}, company,
                         QString(), account(4, u"Owner Investment"_s));
    }

    const struct {
        qint32 action;
        qint32 layout;
        std::vector<std::pair<const char*, QString>> panel; // the second row's fields
        QString handed;
    } cases[] = {
        {29, 10, {}, u"29: transaction 42"_s},
        {53, 10, {}, u"53: transaction 42"_s},
        {54,
         11,
         {{"txtFeedescription", u"Wire fee"_s},
          {"txtFeeDate", u"6/8/2024"_s},
          {"txtfeeAmount", u"4500"_s},
          {"txtFeeAccount", u"Bank Charges"_s}},
         u"54: fee 8"_s},
        {55,
         7,
         {{"txtAccountName", u"Checking"_s},
          {"txtInvestor", u"Ray Stone Ltd"_s},
          {"txtInvestmentDate", u"7/4/2024"_s}},
         u"55: investment 4"_s},
    };
    for (const auto& c : cases) {
        qevFrmQueryResults results(*services);
        results.setTransactionList(transactions);
        results.setFeeList(fees);
        results.setInvestmentList(investments);
        results.setAction(c.action);
        results.pickfirstInGrid();
        activate(results);
        EXPECT_EQ(results.ToShow(), c.layout) << c.action;
        auto* grid = child<QTableWidget>(results, "grdResults");
        EXPECT_EQ(grid->rowCount(), 2) << c.action;
        goToRow(results, 2);
        for (const auto& [name, text] : c.panel)
            EXPECT_EQ(value(results, name), text) << c.action << name;
        if (c.action == 55) {
            EXPECT_DOUBLE_EQ(child<fuvCtlNumberBox>(results, "numInvestmentAmount")->value(),
                             12500.5);
            EXPECT_TRUE(grid->isColumnHidden(0));
            saveWindowScreenshot(results, u"qevFrmQueryResults-investments.png"_s);
        }
        if (c.action == 54)
            saveWindowScreenshot(results, u"qevFrmQueryResults-fees.png"_s);
        clickOk(results);
        EXPECT_FALSE(results.isVisible()) << c.action;
        ASSERT_FALSE(catcher.handed.isEmpty()) << c.action;
        EXPECT_EQ(catcher.handed.takeLast(), c.handed);
    }
    EXPECT_TRUE(shownBoxes().isEmpty());
}

TEST_F(QueryResultsWindowTest, AFeeOrInvestmentMustBeShownBeforeItIsChosen)
{
    const struct {
        qint32 action;
        const char* message;
    } cases[] = {{54, "Error.|Please choose a fee."}, {55, "Error.|Please choose an investment."}};
    for (const auto& c : cases) {
        qevFrmQueryResults results(*services);
        results.setAction(c.action);
        results.pickfirstInGrid();
        activate(results);
        clickOk(results);
        EXPECT_EQ(shownBoxes(), QStringList{QString::fromLatin1(c.message)}) << c.action;
        EXPECT_TRUE(results.isVisible()) << c.action;
        EXPECT_FALSE(results.disabled);
        boxes.clear();
    }
}

TEST_F(QueryResultsWindowTest, TheCashedCheckPanelShowsTheCheckAndItsAccount)
{
    using namespace Qt::Literals::StringLiterals;
    struct Catcher final : CashedCheckReceiver {
        void receiveCashedCheck(std::shared_ptr<qevClsCashedCheck> check) override
        {
            handed = std::move(check);
        }
        std::shared_ptr<qevClsCashedCheck> handed;
    } catcher;
    RecordPickerTargets::program().cashedCheck = &catcher;
    auto checks = std::make_shared<qevClsCashedChecks>();
    for (const auto& [id, first, number] :
         {std::tuple{5, u"Lee"_s, u"1001"_s}, std::tuple{6, u"Ray"_s, u"1002"_s}}) {
        qevClsCashedCheck check;
        check.id = id;
        check.CheckNumber = number;
        auto person = std::make_shared<qevClsPerson>();
        person->setFirstName(first);
        person->setLastName(u"Stone"_s);
        check.setCustCasher(person);
        check.setCashedCheckDate(QDateTime(QDate(2024, 8, id), QTime(0, 0)));
        auto account = std::make_shared<qevClsAccount>();
        account->id = 1;
        account->acctName = u"Checking"_s;
        auto transaction = std::make_shared<qevClsTransaction>();
        transaction->setAccount(account);
        transaction->list().Add(20.0 * id, u"cashed check"_s, account, -1);
        check.setTransaction(transaction);
        checks->addCashedCheck(check);
    }
    qevFrmQueryResults results(*services);
    results.setCashedCheckList(checks);
    results.setAction(58);
    results.pickfirstInGrid();
    activate(results);
    goToRow(results, 2);
    EXPECT_EQ(value(results, "txtTransactionCustomer"), u"Ray Stone"_s);
    EXPECT_EQ(value(results, "txtCheckNumber"), u"1002"_s);
    EXPECT_EQ(value(results, "txtCheckDate"), u"8/6/2024"_s);
    EXPECT_EQ(value(results, "txtTransactionAccount"), u"Checking"_s);
    clickOk(results);
    ASSERT_NE(catcher.handed, nullptr);
    EXPECT_EQ(catcher.handed->id, 6);
    RecordPickerTargets::program().cashedCheck = nullptr;
}

// The bank deposit and receipt frames name their boxes as the dealer has
// always read them, in their order.
TEST_F(QueryResultsWindowTest, TheDepositAndReceiptFramesCarryTheirCaptions)
{
    qevFrmQueryResults results(*services);
    const auto captionsOf = [&results](const char* frameName) {
        QStringList captions;
        auto* frame = results.findChild<QGroupBox*>(QString::fromLatin1(frameName));
        auto* form = frame ? qobject_cast<QFormLayout*>(frame->layout()) : nullptr;
        for (int row = 0; form && row < form->rowCount(); ++row) {
            if (auto* item = form->itemAt(row, QFormLayout::LabelRole))
                captions.append(qobject_cast<QLabel*>(item->widget())->text());
        }
        return captions.join(u'|');
    };
    EXPECT_EQ(captionsOf("fmeAccountDeposits"),
              QStringLiteral("Deposit Date|Deposit Number|Deposit Location|Actual Cash Deposited"));
    EXPECT_EQ(captionsOf("fmeReciept"),
              QStringLiteral("Payment By|Payment Date|Info|Payment For|Amount|Way Paid"));
}

TEST_F(QueryResultsWindowTest, TheReceiptTotalFollowsTheLayoutEachTimeTheWindowBecomesActive)
{
    qevFrmQueryResults results(*services);
    results.setToShow(0);
    activate(results);
    auto* total = child<QWidget>(results, "nbxTotal");
    EXPECT_TRUE(total->isHidden());
    results.setReciepts(nullptr, 12.5);
    results.setToShow(9);
    QWidget other;
    activate(other);
    activate(results);
    EXPECT_FALSE(total->isHidden());
    EXPECT_FALSE(child<QWidget>(results, "lblTotalrec")->isHidden());
}

// Ctrl+A reaches from the cell where the button went down, not from the far
// corner of the selection, and copying it twice copies it twice alike.
TEST_F(QueryResultsWindowTest, ControlASelectsFromThePressedCellOfAnExtendedSelection)
{
    auto results = resultsFor(5);
    auto* grid = child<QTableWidget>(*results, "grdResults");
    ASSERT_GE(grid->rowCount(), 2);
    const auto press = [grid](int row, int column, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers,
                          grid->visualRect(grid->model()->index(row, column)).center());
    };
    press(0, 1);
    press(1, 2, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QStringList expected;
    QStringList headings;
    for (int column = 1; column < grid->columnCount(); ++column)
        headings.append(grid->horizontalHeaderItem(column)->text());
    expected.append(headings.join(QLatin1Char('\t')));
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 1; column < grid->columnCount(); ++column)
            cells.append(grid->item(row, column) ? grid->item(row, column)->text() : QString());
        expected.append(cells.join(QLatin1Char('\t')));
    }
    const QString all = expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    for (int copy = 1; copy <= 2; ++copy) {
        QApplication::clipboard()->clear();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), all) << "copy " << copy;
    }
}

// The right button opens the Remove Other pop-up wherever it goes down on the
// grid, heading row included, whatever the layout.
TEST_F(QueryResultsWindowTest, TheRightButtonOpensRemoveOtherOnTheWholeGridInEveryLayout)
{
    for (const qint32 action : {5, 1, 29, 10}) {
        auto results = resultsFor(action);
        auto* grid = child<QTableWidget>(*results, "grdResults");
        auto* popup = results->findChild<QMenu*>(QStringLiteral("mnuRemoveOtherPopup"));
        ASSERT_NE(popup, nullptr);
        QHeaderView* heading = grid->horizontalHeader();
        ASSERT_GE(grid->columnCount(), 1) << action;
        const QPoint onHeading(heading->sectionViewportPosition(0) + heading->sectionSize(0) / 2,
                               heading->height() / 2);
        QTest::mousePress(heading->viewport(), Qt::RightButton, {}, onHeading);
        EXPECT_TRUE(popup->isVisible()) << "heading row, action " << action;
        popup->hide();
        QTest::mouseRelease(heading->viewport(), Qt::RightButton, {}, onHeading);
        if (grid->rowCount() == 0)
            continue;
        const QPoint onCell = grid->visualRect(grid->model()->index(0, 0)).center();
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, onCell);
        EXPECT_TRUE(popup->isVisible()) << "first row, action " << action;
        popup->hide();
        QTest::mouseRelease(grid->viewport(), Qt::RightButton, {}, onCell);
    }
}
