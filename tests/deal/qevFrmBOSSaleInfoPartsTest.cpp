#include "CashSaleTradeIns.h"
#include "CashSaleWindowsFixture.h"
#include "common/LanguageSwitch.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "controls/fuvModControls.h"
#include "db/fuvModVersion.h"
#include "deal/CashSaleEntry.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "deal/ui/qevFrmBOSSaleInfo.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/qevClsTitle.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/qevClsAddress.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "parties/ui/qevFrmChooseCompany.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

// Trade-ins, customers and the Spanish captions of the bill of sale.

namespace {

class BillOfSalePartsTest : public CashSaleWindowsTest {
protected:
    void SetUp() override
    {
        CashSaleWindowsTest::SetUp();
        qevClsColor red(QStringLiteral("Red"), -1);
        qevClsErrorMsgs errors;
        ASSERT_TRUE(red.addToDB(errors)) << errors.Display().toStdString();
    }
    void TearDown() override
    {
        LanguageSwitch::setSpanish(false);
        CashSaleWindowsTest::TearDown();
    }
    std::unique_ptr<qevFrmBOSSaleInfo> billOfSale(std::shared_ptr<qevClsDeal> deal,
                                                  qevFrmBOSSaleInfo::CustomerChooser chooser = {},
                                                  const QString& location = QStringLiteral("01"))
    {
        qevFrmBOSSaleInfo::Services services;
        services.unsubmittedFolder = folder.path();
        services.currentLocation = location;
        services.chooseCustomer = std::move(chooser);
        auto window = std::make_unique<qevFrmBOSSaleInfo>(client, 1, services);
        window->setDeal(std::move(deal));
        window->fromDeal();
        return window;
    }
    static void pick(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text, Qt::MatchFixedString);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // Types one trade-in into the detail fields.
    void enterTradeIn(qevFrmBOSSaleInfo& window, const QString& vin, double credit,
                      const QString& title = QStringLiteral("Clear Title"))
    {
        child<fuvCtlNumberBox>(window, "numTradeInYear")->setValue(2020);
        pick(child<QComboBox>(window, "cboTradeInMake"), QStringLiteral("Gamma"));
        pick(child<QComboBox>(window, "cboTradeInModel"), QStringLiteral("Wagon"));
        pick(child<QComboBox>(window, "cboTradeInBody"), QStringLiteral("Coupe"));
        pick(child<QComboBox>(window, "cboTradeInTitle"), title);
        child<QLineEdit>(window, "mskTradeInVin")->setText(vin);
        child<fuvCtlCheckList>(window, "lstTradeInColors")->setSelected(0, true);
        child<fuvCtlNumberBox>(window, "numTradeInMileage")->setValue(42000);
        child<fuvCtlNumberBox>(window, "numTradeInCredit")->setValue(credit);
        child<fuvCtlNumberBox>(window, "numTradeInPayoff")->setValue(200);
    }
    static QString cell(const qevFrmBOSSaleInfo& window, int row, int column)
    {
        const QTableWidgetItem* item =
            child<QTableWidget>(window, "flxTradeInList")->item(row, column);
        return item ? item->text() : QString();
    }
    // Enters the box and leaves it for the next trade-in field.
    void leave(qevFrmBOSSaleInfo& window, const char* box)
    {
        activate(window);
        child<QTabWidget>(window, "tabVehicalInformation")->setCurrentIndex(2);
        child<QWidget>(window, box)->setFocus();
        QCoreApplication::processEvents();
        child<QWidget>(window, "txtTradeInStockId")->setFocus();
        QCoreApplication::processEvents();
    }
    void click(const qevFrmBOSSaleInfo& window, const char* button)
    {
        QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
    }
    std::shared_ptr<qevClsDeal> sale()
    {
        return saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
    }
    std::shared_ptr<qevClsDeal> saleThroughAuctionWithTradeIn()
    {
        auto deal = sale();
        addCashSaleTradeIn(*deal, QStringLiteral("2T1BR32E05C000001"), 100);
        auto auction = std::make_shared<qevClsCompany>();
        auction->companyid = 5;
        auction->companyName = QStringLiteral("Lone Star Auto Auction");
        deal->buyer().setAuction(auction);
        return deal;
    }

    qevClsVoreClient client;
    QTemporaryDir folder;
};

} // namespace

TEST_F(BillOfSalePartsTest, TradeInsAreAddedListedAndMovedWithTheirOwnFigures)
{
    auto window = billOfSale(sale());
    const QStringList vins{QStringLiteral("2T1BR32E05C000001"), QStringLiteral("2T1BR32E05C000002"),
                           QStringLiteral("2T1BR32E05C000003")};
    for (int n = 0; n < 3; ++n) {
        enterTradeIn(*window, vins[n], 1500.5 + n,
                     n == 0 ? QStringLiteral("No Title") : QStringLiteral("Clear Title"));
        click(*window, "cmdAddTradeIn");
    }
    EXPECT_TRUE(takeBoxes().isEmpty());
    ASSERT_EQ(window->deal()->TradeIn().Count(), 3);
    EXPECT_EQ(cell(*window, 0, 6), QStringLiteral("1500.5"));
    EXPECT_EQ(cell(*window, 0, 7), QStringLiteral("200"));
    EXPECT_EQ(cell(*window, 0, 3), QStringLiteral("Red"));
    const qevClsTitle& noTitle = window->deal()->TradeIn().item(1)->theTradeIn().Title();
    EXPECT_EQ(noTitle.TitleCompleteDate(), QDate::currentDate().addDays(6));
    EXPECT_EQ(window->deal()->TradeIn().item(2)->theTradeIn().Title().TitleCompleteDate(),
              QDate::currentDate());
    EXPECT_NEAR(child<fuvCtlNumberBox>(*window, "numNetCredit")->value(), 3904.50, 0.005);
    EXPECT_NEAR(child<fuvCtlNumberBox>(*window, "numTradeInAllowance")->value(), 3904.50, 0.005);

    child<QTableWidget>(*window, "flxTradeInList")->setCurrentCell(2, 0);
    click(*window, "cmdMoveUp");
    EXPECT_EQ(cell(*window, 1, 5), vins[2]);
    EXPECT_EQ(cell(*window, 1, 6), QStringLiteral("1502.5"));
    EXPECT_EQ(cell(*window, 2, 5), vins[1]);
    EXPECT_EQ(cell(*window, 2, 6), QStringLiteral("1501.5"));
    EXPECT_EQ(child<QTableWidget>(*window, "flxTradeInList")->currentRow(), 2);
    child<QTableWidget>(*window, "flxTradeInList")->setCurrentCell(0, 0);
    click(*window, "cmdMoveUp");
    EXPECT_EQ(takeBoxes(), (QStringList{QStringLiteral("|This trade in is at the top of the list "
                                                       "and cannot be moved up.")}));
    window->show();
    child<QTabWidget>(*window, "tabVehicalInformation")->setCurrentIndex(2);
    saveWindowScreenshot(*window, QStringLiteral("qevFrmBOSSaleInfo-tradein.png"));
}

TEST_F(BillOfSalePartsTest, AnAddedTradeInStandsAtTheLocationTheMainWindowShows)
{
    // The main window's location, not one read again from the database
    // (whose current location is "01").
    execute(QStringLiteral("INSERT INTO tblLocation (Location_ID, Name_of_Company, "
                           "isActiveLocation) VALUES ('02', 'North Lot', TRUE)"));
    auto window = billOfSale(sale(), {}, QStringLiteral("02"));
    enterTradeIn(*window, QStringLiteral("2T1BR32E05C000011"), 900);
    click(*window, "cmdAddTradeIn");
    const QStringList boxesShown = takeBoxes();
    EXPECT_TRUE(boxesShown.isEmpty()) << boxesShown.join(u'\n').toStdString();
    ASSERT_EQ(window->deal()->TradeIn().Count(), 1);
    EXPECT_EQ(window->deal()->TradeIn().item(1)->theTradeIn().location(), QStringLiteral("02"));
}

TEST_F(BillOfSalePartsTest, AMovedTradeInKeepsEveryFieldItHeld)
{
    auto window = billOfSale(sale());
    for (const char* vin : {"2T1BR32E05C000021", "2T1BR32E05C000022"}) {
        enterTradeIn(*window, QString::fromLatin1(vin), 700);
        click(*window, "cmdAddTradeIn");
    }
    qevClsTradeIn& second = *window->deal()->TradeIn().item(2);
    second.setPaymentID(41);
    second.setOldStatusID(3);
    second.setRemoveCode(2);
    child<QTableWidget>(*window, "flxTradeInList")->setCurrentCell(1, 0);
    click(*window, "cmdMoveUp");
    const qevClsTradeIn& moved = *window->deal()->TradeIn().item(1);
    EXPECT_EQ(moved.theTradeIn().Vin(), QStringLiteral("2T1BR32E05C000022"));
    EXPECT_EQ(moved.paymentID(), 41);
    EXPECT_EQ(moved.oldStatusID(), 3);
    EXPECT_EQ(moved.removeCode(), 2);
}

TEST_F(BillOfSalePartsTest, TheRefreshLetsNoInputInWhileItRuns)
{
    auto window = billOfSale(sale());
    activate(*window);
    QCoreApplication::processEvents();
    // Input waiting in the queue is handled after the refresh, so its own
    // refresh is not skipped and the boxes show the deal as it is.
    bool ranInside = false;
    bool refreshing = false;
    QTimer::singleShot(0, window.get(), [&] {
        ranInside = refreshing;
        child<fuvCtlNumberBox>(*window, "numPrice")->setValue(7000);
    });
    refreshing = true;
    window->deal_NumberChange();
    refreshing = false;
    EXPECT_FALSE(ranInside);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
    QCoreApplication::processEvents();
    EXPECT_NEAR(window->deal()->Price(), 7000.00, 0.005);
    EXPECT_NEAR(child<fuvCtlNumberBox>(*window, "numCashOnDelivery")->value(),
                window->deal()->calcCOD(), 0.005);
}

TEST_F(BillOfSalePartsTest, AnEmptyListAsksForAChoiceAndAnUnaddedVinIsRemindedOf)
{
    auto window = billOfSale(sale());
    for (const char* button : {"cmdEditTradeIn", "cmdRemoveTradeIn", "cmdMoveUp", "cmdMoveDown"})
        click(*window, button);
    const QStringList shown = takeBoxes();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Please Choose.|")));
    EXPECT_EQ(shown[1], QStringLiteral("Please Choose.|Please choose a trade in to remove."));
    EXPECT_EQ(shown[2], QStringLiteral("Please Choose.|Please choose a trade in to move up."));
    EXPECT_EQ(shown[3], QStringLiteral("Please Choose.|Please choose a trade in to move down."));

    auto* tabs = child<QTabWidget>(*window, "tabVehicalInformation");
    tabs->setCurrentIndex(2);
    child<QLineEdit>(*window, "mskTradeInVin")->setText(QStringLiteral("2T1BR32E05C000009"));
    tabs->setCurrentIndex(1);
    EXPECT_EQ(takeBoxes(), (QStringList{QStringLiteral("|Trade In not added!\r\nPlease click the "
                                                       "'Add Trade In Button' on the Trade In "
                                                       "Tab.")}));
    EXPECT_EQ(tabs->currentIndex(), 1);
    child<QLineEdit>(*window, "mskTradeInPlates")->setText(QStringLiteral("OI1234"));
    leave(*window, "mskTradeInPlates");
    EXPECT_EQ(takeBoxes(), (QStringList{QStringLiteral("Warning|License plate contains a I\r\n"
                                                       "License plate contains a O")}));
}

TEST_F(BillOfSalePartsTest, ANameSearchWithSeveralHitsAsksTheChooserUnderAction50)
{
    qevClsErrorMsgs errors;
    for (const QString& ssn : {QStringLiteral("111-22-3333"), QStringLiteral("444-55-6666")}) {
        auto person = customer(QStringLiteral("Rivera"), ssn);
        ASSERT_TRUE(person->addToDB(errors, false, true)) << errors.Display().toStdString();
    }
    int askedAction = 0;
    auto window =
        billOfSale(sale(), [&](QWidget*, std::shared_ptr<qevClsPersonList> persons, int action) {
            askedAction = action;
            return persons->item(2);
        });
    auto* page = child<QWidget>(*window, "fmeBuyer1_2");
    child<QLineEdit>(*page, "txtBuyerFirstName")->clear();
    child<QLineEdit>(*page, "txtBuyerLastName")->setText(QStringLiteral("Riv"));
    child<QPushButton>(*page, "cmdSearch")->click();
    EXPECT_EQ(askedAction, qevFrmBOSSaleInfo::customerAction1);
    EXPECT_EQ(child<QLineEdit>(*page, "txtBuyerLastName")->text(), QStringLiteral("Rivera"));
    EXPECT_TRUE(child<QCheckBox>(*page, "chkEditSSN")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*page, "chkEditCompName")->isChecked());

    child<QLineEdit>(*page, "txtBuyerLastName")->setText(QStringLiteral("Nobody"));
    child<QLineEdit>(*page, "txtBuyerFirstName")->setText(QStringLiteral("Jo"));
    child<QPushButton>(*page, "cmdSearch")->click();
    EXPECT_EQ(takeBoxes(),
              (QStringList{QStringLiteral("|No Customer Found with name:  Jo Nobody")}));
    EXPECT_EQ(child<QLineEdit>(*page, "mskBuyerSSN")->displayText(), QStringLiteral("___-__-____"));
    EXPECT_EQ(child<QComboBox>(*page, "cboBuyerState")->currentText(), QStringLiteral("TX"));
    EXPECT_EQ(child<QLineEdit>(*page, "mskBuyerZip")->displayText(), QStringLiteral("00000"));
}

TEST_F(BillOfSalePartsTest, TypingTheLastDigitOfAStoredSsnFillsThePage)
{
    qevClsErrorMsgs errors;
    auto person = customer(QStringLiteral("Okafor"), QStringLiteral("987-65-4321"));
    ASSERT_TRUE(person->addToDB(errors, false, true)) << errors.Display().toStdString();
    auto window = billOfSale(sale());
    activate(*window);
    auto* page = child<QWidget>(*window, "fmeBuyer1_1");
    auto* ssn = child<QLineEdit>(*page, "mskBuyerSSN");
    ssn->setFocus();
    ssn->setCursorPosition(0);
    QTest::keyClicks(ssn, QStringLiteral("987654321"));
    EXPECT_EQ(child<QLineEdit>(*page, "txtBuyerLastName")->text(), QStringLiteral("Okafor"));
    EXPECT_TRUE(child<QCheckBox>(*window, "chkBuyer2")->isChecked());
}

TEST_F(BillOfSalePartsTest, AChosenCustomerWithoutAStateShowsNoneInsteadOfTheOneBefore)
{
    qevClsErrorMsgs errors;
    auto fromOklahoma = customer(QStringLiteral("Okafor"), QStringLiteral("987-65-4321"));
    fromOklahoma->address()->setState(QStringLiteral("OK"));
    ASSERT_TRUE(fromOklahoma->addToDB(errors, false, true)) << errors.Display().toStdString();
    auto noState = customer(QStringLiteral("Nakamura"), QStringLiteral("123-45-6789"));
    noState->address()->setState(QString());
    ASSERT_TRUE(noState->addToDB(errors, false, true)) << errors.Display().toStdString();
    auto window = billOfSale(sale());
    activate(*window);
    auto* page = child<QWidget>(*window, "fmeBuyer1_1");
    auto* ssn = child<QLineEdit>(*page, "mskBuyerSSN");
    auto* state = child<QComboBox>(*page, "cboBuyerState");
    const auto typeSsn = [&](const QString& digits) {
        ssn->setFocus();
        ssn->selectAll();
        ssn->setCursorPosition(0);
        QTest::keyClicks(ssn, digits);
    };
    typeSsn(QStringLiteral("987654321"));
    ASSERT_EQ(child<QLineEdit>(*page, "txtBuyerLastName")->text(), QStringLiteral("Okafor"));
    ASSERT_EQ(state->currentText(), QStringLiteral("OK"));
    child<QCheckBox>(*page, "chkEditSSN")->setChecked(false);
    typeSsn(QStringLiteral("123456789"));
    ASSERT_EQ(child<QLineEdit>(*page, "txtBuyerLastName")->text(), QStringLiteral("Nakamura"));
    EXPECT_EQ(state->currentText(), QString());
}

TEST_F(BillOfSalePartsTest, GetAuctionListsEveryAuctionCompanyWithAnEmptyNameFilter)
{
    execute(QStringLiteral("INSERT INTO tblCompanies (ID, Company_Name, City, isCurrent, isAuction) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {41, QStringLiteral("Lone Star Auto Auction"), QStringLiteral("Austin"), true, true});
    auto window = billOfSale(sale());
    activate(*window);
    child<QTabWidget>(*window, "tabVehicalInformation")->setCurrentIndex(1);
    QString filter = QStringLiteral("(not shown)");
    QStringList listed;
    // The chooser is modal: look at it once it is up, then close it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<qevFrmChooseCompany*>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        watch.stop();
        filter = chooser->findChild<QLineEdit*>(QStringLiteral("txtNameLike"))->text();
        for (const auto& row : chooser->rows())
            listed.append(row.name);
        chooser->reject();
    });
    watch.start(0);
    QTest::mouseClick(child<QPushButton>(*window, "cmdChooseAuction"), Qt::LeftButton);
    EXPECT_EQ(filter, QString());
    EXPECT_TRUE(listed.contains(QStringLiteral("Lone Star Auto Auction"))) << listed.join(u',').toStdString();
}

TEST_F(BillOfSalePartsTest, ACommitAsksWhetherAStoredCustomersNewSsnReplacesTheOld)
{
    qevClsErrorMsgs errors;
    auto stored = customer(QStringLiteral("Okafor"), QStringLiteral("987-65-4321"));
    ASSERT_TRUE(stored->addToDB(errors, false, true)) << errors.Display().toStdString();
    auto deal = sale();
    deal->buyer().setBuyer1(stored);
    auto window = billOfSale(deal);
    auto* page = child<QWidget>(*window, "fmeBuyer1_2");
    child<QLineEdit>(*page, "mskBuyerSSN")->setText(QStringLiteral("987-65-4329"));
    boxes.answerNext(MessageBox::Answer::Yes); // sell the car
    boxes.answerNext(MessageBox::Answer::No);  // keep the stored customer's SSN
    QTest::mouseClick(child<QPushButton>(*window, "comPrint"), Qt::LeftButton);
    const QStringList shown = takeBoxes();
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[1], MessageBox::programTitle() + QLatin1Char('|') +
                            CashSaleEntry::ssnQuestion(1, QStringLiteral("987-65-4321"),
                                                       QStringLiteral("987-65-4329")));
    EXPECT_EQ(window->deal()->buyer().Buyer1().id(), -1);
}

TEST_F(BillOfSalePartsTest, SpanishCaptionsOpenOnTheFirstTabs)
{
    LanguageSwitch::setSpanish(true);
    auto window = billOfSale(sale());
    auto* tabs = child<QTabWidget>(*window, "tabVehicalInformation");
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Cliente"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Intercambio"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(child<QTabWidget>(*window, "SSTab1")->tabText(0), QStringLiteral("Cliente 1"));
    EXPECT_EQ(child<QTabWidget>(*window, "SSTab1")->currentIndex(), 0);
    EXPECT_EQ(child<QTabWidget>(*window, "SSTab1")->tabText(1), QStringLiteral("Cliente 2"));
    EXPECT_EQ(child<QPushButton>(*window, "comPrint")->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(child<QTableWidget>(*window, "flxTradeInList")->horizontalHeaderItem(0)->text(),
              QStringLiteral("Año"));
    EXPECT_EQ(child<QCheckBox>(*window, "chkReadOnly")->text(), QStringLiteral("Read Only"));
}

TEST_F(BillOfSalePartsTest, APaymentDueBeyondFourteenDaysIsToldAndCut)
{
    auto window = billOfSale(sale());
    child<QDateEdit>(*window, "calPaymentDate")->setDate(QDate::currentDate().addDays(15));
    EXPECT_EQ(takeBoxes(), (QStringList{QStringLiteral("Error.|Payment must be made within 14 "
                                                       "Days.")}));
    EXPECT_EQ(child<QDateEdit>(*window, "calPaymentDate")->date(),
              QDate::currentDate().addDays(14));
}

TEST_F(BillOfSalePartsTest, ATradeInTitleIsDatedFromTheSaleDate)
{
    auto deal = sale();
    deal->setSellDate(QDate(2026, 3, 1));
    addCashSaleTradeIn(*deal, QStringLiteral("2T1BR32E05C000001"), 100, 0,
                       QStringLiteral("No Title"));
    CashSaleEntry::dateTradeInTitles(*deal);
    const qevClsTitle& title = deal->TradeIn().item(1)->theTradeIn().Title();
    EXPECT_EQ(title.TitleCompleteDate(), QDate(2026, 3, 7));
    EXPECT_EQ(title.DateEntered(), QDate(2026, 3, 1));
}

TEST_F(BillOfSalePartsTest, AnAddedTradeInIsTitledInOrNotByItsTitleType)
{
    struct Case {
        QString type;
        QString transaction;
        qint64 transactionId;
        qint64 titleId;
        int daysToComplete;
    };
    const QDate today(2026, 3, 1);
    const QList<Case> cases{{QStringLiteral("No Title"), QStringLiteral("No Title"), 0, 4, 6},
                            {QStringLiteral("Clear"), QStringLiteral("Title in"), 1, 2, 0},
                            {QString(), QStringLiteral("Title in"), 1, -1, 0}};
    for (const Case& c : cases) {
        qevClsTitle title;
        title.setTitleType(c.type);
        CashSaleEntry::titleTradeIn(title, c.titleId == -1 ? 9 : c.titleId, today);
        SCOPED_TRACE(c.type.toStdString());
        EXPECT_EQ(title.Transaction(), c.transaction);
        EXPECT_EQ(title.transactionID(), c.transactionId);
        EXPECT_EQ(title.Title_ID(), c.titleId);
        EXPECT_EQ(title.TitleCompleteDate(), today.addDays(c.daysToComplete));
        EXPECT_EQ(title.DateEntered(), today);
    }
    // The sale's commit dates the titles again and keeps the transaction.
    auto deal = sale();
    deal->setSellDate(QDate(2026, 4, 1));
    addCashSaleTradeIn(*deal, QStringLiteral("2T1BR32E05C000001"), 100, 0, QStringLiteral("Clear"));
    qevClsTitle& added = deal->TradeIn().item(1)->theTradeIn().Title();
    CashSaleEntry::titleTradeIn(added, 2, today);
    CashSaleEntry::dateTradeInTitles(*deal);
    EXPECT_EQ(added.Transaction(), QStringLiteral("Title in"));
    EXPECT_EQ(added.TitleCompleteDate(), QDate(2026, 4, 1));
}

TEST_F(BillOfSalePartsTest, ATradeInOrSalespersonPickListOpensWhenItIsEntered)
{
    auto window = billOfSale(sale());
    activate(*window);
    const struct {
        int tab;
        const char* list;
        const char* before;
    } cases[] = {
        {2, "cboTradeInMake", "txtTradeInStockId"},
        {2, "cboTradeInModel", "txtTradeInStockId"},
        {2, "cboTradeInBody", "txtTradeInStockId"},
        {2, "cboTradeInTitle", "txtTradeInStockId"},
        {1, "cboSalesperson", "txtVin"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.list);
        child<QTabWidget>(*window, "tabVehicalInformation")->setCurrentIndex(entry.tab);
        auto* list = child<QComboBox>(*window, entry.list);
        // The models are listed once a make is chosen: an empty list has
        // nothing to open.
        if (list->count() == 0)
            continue;
        child<QLineEdit>(*window, entry.before)->setFocus();
        QCoreApplication::processEvents();
        list->hidePopup();
        list->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(list->view()->isVisible());
        list->hidePopup();
    }
}

TEST_F(BillOfSalePartsTest, NoToTheAuctionQuestionWithdrawsTheAuctionAndKeepsTheTradeIns)
{
    auto deal = saleThroughAuctionWithTradeIn();
    boxes.answerNext(MessageBox::Answer::No);
    auto window = billOfSale(deal);
    const QStringList asked = takeBoxes();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith(
        QStringLiteral("|A car sold through an auction CANNOT have any trade-ins")));
    EXPECT_EQ(deal->buyer().Auction().companyid, -1);
    EXPECT_TRUE(child<QLineEdit>(*window, "txtAuction")->text().isEmpty());
    EXPECT_FALSE(child<QCheckBox>(*window, "chkSoldThroughAuction")->isChecked());
    EXPECT_EQ(deal->TradeIn().Count(), 1);
    EXPECT_TRUE(child<QPushButton>(*window, "cmdAddTradeIn")->isEnabled());
}

TEST_F(BillOfSalePartsTest, YesToTheAuctionQuestionEmptiesTheTradeIns)
{
    auto deal = saleThroughAuctionWithTradeIn();
    auto window = billOfSale(deal);
    EXPECT_EQ(takeBoxes().size(), 1);
    EXPECT_EQ(deal->TradeIn().Count(), 0);
    EXPECT_EQ(deal->buyer().Auction().companyid, 5);
    EXPECT_FALSE(child<QPushButton>(*window, "cmdAddTradeIn")->isEnabled());
    EXPECT_EQ(child<QTableWidget>(*window, "flxTradeInList")->rowCount(), 0);
}

TEST_F(BillOfSalePartsTest, ASalespersonTypedInLowerCaseIsChosenOnLeavingAndEtagFollowsItsBox)
{
    auto deal = sale();
    deal->setSalespersonID(-1);
    auto window = billOfSale(deal);
    activate(*window);
    child<QTabWidget>(*window, "tabVehicalInformation")->setCurrentIndex(1);
    auto* salesperson = child<QComboBox>(*window, "cboSalesperson");
    ASSERT_GT(salesperson->count(), 0);
    const QString displayId = salesperson->itemText(0);
    ASSERT_GE(displayId.size(), 2);
    // Typed as it is listed in lower case, or as a pattern.
    const QStringList typings{displayId.toLower(),
                              QStringLiteral("?") + displayId.mid(1).toLower(),
                              QStringLiteral("*") + displayId.right(1),
                              displayId.left(1) + QStringLiteral("*")};
    for (const QString& typed : typings) {
        SCOPED_TRACE(typed.toStdString());
        salesperson->setCurrentIndex(-1);
        deal->setSalespersonID(-1);
        typeAndLeave(salesperson->lineEdit(), typed);
        EXPECT_EQ(salesperson->currentText(), displayId);
        EXPECT_EQ(deal->salespersonID(), salesperson->itemData(0).toInt());
        EXPECT_EQ(deal->SalesPerson(), displayId);
    }

    auto* etag = child<QCheckBox>(*window, "chkEtagFee");
    etag->click();
    EXPECT_NEAR(deal->itemized().EtagFee(), 0.00, 0.005);
    EXPECT_NEAR(child<fuvCtlNumberBox>(*window, "numEtagFee")->value(), 0.00, 0.005);
    etag->click();
    EXPECT_NEAR(deal->itemized().EtagFee(), 5.00, 0.005);
}

TEST_F(BillOfSalePartsTest, DepositsAreListedAndAVinNeverSoldLeavesThePayoffToBeTyped)
{
    auto window = billOfSale(sale());
    EXPECT_FALSE(child<QWidget>(*window, "fmeNoDeposit")->isHidden());
    EXPECT_TRUE(child<QWidget>(*window, "grdDepositHistory")->isHidden());

    auto* payoff = child<fuvCtlNumberBox>(*window, "numTradeInPayoff");
    payoff->setValue(250);
    child<QLineEdit>(*window, "mskTradeInVin")->setText(QStringLiteral("2T1BR32E05C000001"));
    leave(*window, "mskTradeInVin");
    EXPECT_TRUE(payoff->isEnabled());
    EXPECT_NEAR(payoff->value(), 250.00, 0.005);
    EXPECT_TRUE(child<QPushButton>(*window, "cmdAddTradeIn")->isEnabled());
    EXPECT_TRUE(takeBoxes().isEmpty());
}

TEST_F(BillOfSalePartsTest, ANewSaleOpensOnTheCustomerTabWithTodayAndTheEtagFee)
{
    auto deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 0);
    deal->setSellDate(QDate(2075, 1, 1));
    deal->itemized().setAmount(qevClsItemizedCharges::EtagFeeCode, 5);
    auto window = billOfSale(std::move(deal));
    EXPECT_EQ(child<QTabWidget>(*window, "tabVehicalInformation")->currentIndex(), 0);
    EXPECT_FALSE(child<QRadioButton>(*window, "optRetail")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(*window, "optWholesale")->isChecked());
    EXPECT_EQ(child<QDateEdit>(*window, "dtpSellDate")->date(), QDate::currentDate());
    EXPECT_EQ(child<QDateEdit>(*window, "calPaymentDate")->date(), QDate::currentDate());
    EXPECT_TRUE(child<QCheckBox>(*window, "chkEtagFee")->isChecked());
    EXPECT_NEAR(child<fuvCtlNumberBox>(*window, "numEtagFee")->value(), 5.00, 0.005);
    EXPECT_EQ(window->deal()->SellDate(), QDate::currentDate());
    // The bill of sale prints the payment due date: a new sale's is today.
    EXPECT_EQ(window->deal()->miscTable().cashDealPaymentDueDate(), QDate::currentDate());
}

TEST_F(BillOfSalePartsTest, ASaleWithATradeInIsStoredAndTheTradeInEntersStock)
{
    auto deal = sale();
    deal->setPrice(3000);
    deal->setTotalDeposits(5000); // nothing to pay at delivery
    auto window = billOfSale(deal);
    enterTradeIn(*window, QStringLiteral("2T1BR32E05C000001"), 1000, QStringLiteral("No Title"));
    click(*window, "cmdAddTradeIn");
    ASSERT_EQ(deal->TradeIn().Count(), 1) << takeBoxes().join(QLatin1Char('\n')).toStdString();
    const qint64 staysBefore = count(QStringLiteral("tblDeal"));
    QTest::mouseClick(child<QPushButton>(*window, "comPrint"), Qt::LeftButton);
    const QStringList shown = takeBoxes();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown[0].contains(QStringLiteral("With trade in: 2T1BR32E05C000001")));
    EXPECT_TRUE(child<QCheckBox>(*window, "chkReadOnly")->isChecked())
        << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(count(QStringLiteral("tblDeal")), staysBefore + 1);
    const qevClsCar& tradeIn = deal->TradeIn().item(1)->theTradeIn();
    EXPECT_EQ(tradeIn.Title().TitleCompleteDate(), QDate::currentDate().addDays(6));
    EXPECT_EQ(tradeIn.IndividualSource().SSN(), QStringLiteral("123-45-6789"));
}

TEST_F(BillOfSalePartsTest, EnteringThePriceOrTheSecondSsnBringsItsTabToTheFront)
{
    auto window = billOfSale(sale());
    activate(*window);
    auto* tabs = child<QTabWidget>(*window, "tabVehicalInformation");
    child<fuvCtlNumberBox>(*window, "numPrice")->textBox()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs->currentIndex(), 1);
    child<QLineEdit>(*child<QWidget>(*window, "fmeBuyer1_1"), "mskBuyerSSN")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(child<QTabWidget>(*window, "SSTab1")->currentIndex(), 1);
}

TEST_F(BillOfSalePartsTest, TheResultsWindowHandsThePickedCustomerToTheSecondTab)
{
    qevClsErrorMsgs errors;
    for (const QString& ssn : {QStringLiteral("111-22-3333"), QStringLiteral("444-55-6666")}) {
        auto person = customer(QStringLiteral("Okafor"), ssn);
        ASSERT_TRUE(person->addToDB(errors, false, true)) << errors.Display().toStdString();
    }
    auto window = billOfSale(
        sale(), [this](QWidget* parent, std::shared_ptr<qevClsPersonList> persons, int action) {
            RecordPickerServices services(client);
            qevFrmQueryResults results(services, parent);
            results.setPersonList(std::move(persons));
            results.setAction(action);
            results.pickfirstInGrid();
            results.ok();
            return std::shared_ptr<qevClsPerson>();
        });
    auto* page = child<QWidget>(*window, "fmeBuyer1_1");
    child<QLineEdit>(*page, "txtBuyerLastName")->setText(QStringLiteral("Okafor"));
    child<QPushButton>(*page, "cmdSearch")->click();
    EXPECT_EQ(child<QLineEdit>(*page, "txtBuyerLastName")->text(), QStringLiteral("Okafor"));
    EXPECT_EQ(child<QLineEdit>(*page, "mskBuyerSSN")->displayText(), QStringLiteral("111-22-3333"));
    EXPECT_TRUE(child<QCheckBox>(*page, "chkEditSSN")->isChecked());
}

TEST_F(BillOfSalePartsTest, TheDueDateOfTheDealIsShownWithoutALaterPayment)
{
    auto deal = sale();
    deal->miscTable().setCashDealPaymentDueDate(QDate::currentDate().addDays(9));
    auto window = billOfSale(std::move(deal));
    EXPECT_EQ(child<QDateEdit>(*window, "calPaymentDate")->date(),
              QDate::currentDate().addDays(9));
    EXPECT_EQ(window->deal()->miscTable().cashDealPaymentDueDate(),
              QDate::currentDate().addDays(9));
}

TEST_F(BillOfSalePartsTest, ReadOnlyTradeInFieldsTakeTheButtonFaceAndFreedOnesTheWindowColour)
{
    auto window = billOfSale(sale());
    const char* numbers[] = {"numTradeInYear", "numTradeInMileage", "numTradeInBlueBook",
                             "numTradeInCredit", "numTradeInPayoff"};
    const char* others[] = {"cboTradeInMake",   "cboTradeInModel",        "cboTradeInBody",
                            "cboTradeInTitle",  "lstTradeInColors",       "lstTradeInFeatures",
                            "mskTradeInPlates", "mskTradeInVin",          "txtTradeInTitleRemarks",
                            "txtTradeInStockId"};
    for (const bool readOnly : {true, false}) {
        window->setTiReadOnly(readOnly);
        const quint32 colour = readOnly ? fuvModControls::SystemButtonFace
                                        : fuvModControls::SystemWindowBackground;
        for (const char* name : numbers)
            EXPECT_EQ(child<fuvCtlNumberBox>(*window, name)->BackColor(), colour) << name;
        for (const char* name : others)
            EXPECT_EQ(child<QWidget>(*window, name)->palette().color(QPalette::Base),
                      fuvModControls::colorOf(colour))
                << name << readOnly;
    }
}

TEST_F(BillOfSalePartsTest, TheCarsBodyAndMileageAreKeptInHiddenBoxes)
{
    auto deal = sale();
    deal->car().setMileage(84210);
    const QString body = deal->car().body();
    auto window = billOfSale(std::move(deal));
    auto* savedBody = child<QLineEdit>(*window, "txtSavedBody");
    auto* savedMiles = child<QLineEdit>(*window, "txtSavedMiles");
    ASSERT_NE(savedBody, nullptr);
    ASSERT_NE(savedMiles, nullptr);
    EXPECT_EQ(savedBody->text(), body);
    EXPECT_EQ(savedMiles->text(), QStringLiteral("84210"));
    EXPECT_TRUE(savedBody->isHidden());
    EXPECT_TRUE(savedMiles->isHidden());
}

// A trade-in pick list left with a pattern in it takes the first entry the
// pattern fits, case ignored; the make only an entry it fits whole.
TEST_F(BillOfSalePartsTest, ATradeInPickListTakesTheTypedTextAsAPattern)
{
    auto window = billOfSale(sale());
    const struct {
        const char* box;
        const char* typed;
        const char* chosen;
    } cases[] = {{"cboTradeInBody", "C*e", "Coupe"},
                 {"cboTradeInBody", "c[o]u", "Coupe"},
                 {"cboTradeInMake", "G?MMA", "Gamma"}};
    for (const auto& c : cases) {
        auto* combo = child<QComboBox>(*window, c.box);
        combo->setEditText(QString::fromLatin1(c.typed));
        leave(*window, c.box);
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(c.chosen)) << c.box << " " << c.typed;
    }
}

// The trade-in VIN and plates are masked boxes: "_" in every place not
// typed yet, letters shown in upper case.
TEST_F(BillOfSalePartsTest, TheTradeInVinAndPlatesShowTheirBlanksAndTypeInUpperCase)
{
    auto window = billOfSale(sale());
    activate(*window);
    child<QTabWidget>(*window, "tabVehicalInformation")->setCurrentIndex(2);
    auto* vin = child<QLineEdit>(*window, "mskTradeInVin");
    auto* plates = child<QLineEdit>(*window, "mskTradeInPlates");
    EXPECT_EQ(vin->displayText(), QString(17, QLatin1Char('_')));
    EXPECT_EQ(plates->displayText(), QString(6, QLatin1Char('_')));
    plates->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClicks(plates, QStringLiteral("kx4a"));
    EXPECT_EQ(plates->text(), QStringLiteral("KX4A"));
    EXPECT_EQ(plates->displayText(), QStringLiteral("KX4A__"));
}

// The trade-in colours and features are drop-down check lists: entering one
// opens its list, and its box shows the ticked entries.
TEST_F(BillOfSalePartsTest, TheTradeInColoursAndFeaturesAreCheckListsThatOpenWhenEntered)
{
    auto window = billOfSale(sale());
    activate(*window);
    child<QTabWidget>(*window, "tabVehicalInformation")->setCurrentIndex(2);
    for (const char* name : {"lstTradeInColors", "lstTradeInFeatures"}) {
        auto* list = child<fuvCtlCheckList>(*window, name);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->ShowList()) << name;
        list->box()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(list->ShowList()) << name;
        list->setShowList(false);
        child<QWidget>(*window, "txtTradeInStockId")->setFocus();
        QCoreApplication::processEvents();
    }
    auto* colors = child<fuvCtlCheckList>(*window, "lstTradeInColors");
    ASSERT_GT(colors->ListCount(), 0);
    colors->setSelected(0, true);
    EXPECT_EQ(colors->Text(), colors->list(0));
}
