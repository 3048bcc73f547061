#include "CashSaleTradeIns.h"
#include "CashSaleWindowsFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "deal/ui/qevFrmBOSSaleInfo.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsPerson.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

// The keystroke, focus and commit rules of the bill of sale that its other
// tests leave out.

namespace {

class BillOfSaleRulesTest : public CashSaleWindowsTest {
protected:
    std::unique_ptr<qevFrmBOSSaleInfo> billOfSale(std::shared_ptr<qevClsDeal> deal)
    {
        qevFrmBOSSaleInfo::Services services;
        services.unsubmittedFolder = folder.path();
        services.currentLocation = QStringLiteral("01");
        services.companion = [this](qint32 stockNumber, QString* reason) {
            companionStarts.append(stockNumber);
            if (!companionStarts.isEmpty() && companionFails)
                *reason = QStringLiteral("The companion program could not be started.");
            return !companionFails;
        };
        auto window = std::make_unique<qevFrmBOSSaleInfo>(client, 1, services);
        window->setDeal(std::move(deal));
        window->fromDeal();
        return window;
    }
    std::shared_ptr<qevClsDeal> sale()
    {
        return saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
    }
    static void enter(QWidget* box)
    {
        box->setFocus();
        QCoreApplication::processEvents();
    }

    qevClsVoreClient client;
    QTemporaryDir folder;
    QList<qint32> companionStarts;
    bool companionFails = false;
};

} // namespace

TEST_F(BillOfSaleRulesTest, TradeInVinAndPlatesSelectTheirTextAndTheNetCreditIsInCents)
{
    auto window = billOfSale(sale());
    activate(*window);
    child<QTabWidget>(*window, "tabVehicalInformation")->setCurrentIndex(2);
    for (const char* name : {"mskTradeInVin", "mskTradeInPlates"}) {
        auto* box = child<QLineEdit>(*window, name);
        box->setText(QStringLiteral("ABC12"));
        box->setCursorPosition(0);
        enter(box);
        // The whole masked text is selected, its blanks included.
        EXPECT_EQ(box->text(), QStringLiteral("ABC12")) << name;
        EXPECT_EQ(box->selectedText(), box->displayText()) << name;
        enter(child<QWidget>(*window, "txtTradeInStockId"));
    }
    takeBoxes();
    child<fuvCtlNumberBox>(*window, "numTradeInCredit")->setValue(1500.30);
    child<fuvCtlNumberBox>(*window, "numTradeInPayoff")->setValue(500.10);
    EXPECT_EQ(child<fuvCtlNumberBox>(*window, "numNetTradeInCredit")->value(), 1000.20);
}

TEST_F(BillOfSaleRulesTest, IAndOTypedIntoTheVinBoxBecomeOneAndZero)
{
    auto window = billOfSale(sale());
    activate(*window);
    child<QTabWidget>(*window, "tabVehicalInformation")->setCurrentIndex(1);
    auto* vin = child<QLineEdit>(*window, "txtVin");
    // The box shows the car sold; the rule is seen once it takes typing.
    vin->setReadOnly(false);
    vin->clear();
    enter(vin);
    QTest::keyClicks(vin, QStringLiteral("iIoOx7"));
    EXPECT_EQ(vin->text(), QStringLiteral("1100x7"));
}

TEST_F(BillOfSaleRulesTest, ACompanionThatCannotStartIsPassedOverInSilence)
{
    companionFails = true;
    auto window = billOfSale(sale());
    boxes.answerNext(MessageBox::Answer::No);
    QTest::mouseClick(child<QPushButton>(*window, "comPrint"), Qt::LeftButton);
    const QStringList shown = takeBoxes();
    ASSERT_EQ(shown.size(), 2) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(shown[1], QStringLiteral("Aborted.|Aborted."));
    EXPECT_EQ(companionStarts.size(), 1);
}

TEST_F(BillOfSaleRulesTest, APersonBuyersTradeInHasTheBuyerItselfAsItsSource)
{
    auto deal = sale();
    addCashSaleTradeIn(*deal, QStringLiteral("2T1BR32E05C000001"), 1000);
    auto window = billOfSale(deal);
    boxes.answerNext(MessageBox::Answer::Yes);
    QTest::mouseClick(child<QPushButton>(*window, "comPrint"), Qt::LeftButton);
    takeBoxes();
    const qevClsCar& car = deal->TradeIn().item(1)->theTradeIn();
    EXPECT_EQ(&car.IndividualSource(), &deal->buyer().Buyer1());
}

TEST_F(BillOfSaleRulesTest, ACompanyNameRetypedOverASelectionIsCompletedAgain)
{
    auto company = std::make_shared<qevClsPerson>();
    company->setCompanyName(QStringLiteral("Best Cars"));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(company->addToDB(errors, false, true)) << errors.Display().toStdString();
    auto window = billOfSale(sale());
    activate(*window);
    auto* page = child<QWidget>(*window, "fmeBuyer1_2");
    auto* name = child<QLineEdit>(*page, "txtCustomerCompanyName");
    name->clear();
    enter(name);
    QTest::keyClicks(name, QStringLiteral("Zzz"));
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("B"));
    EXPECT_EQ(name->text(), QStringLiteral("Best Cars"));
    EXPECT_EQ(name->selectedText(), QStringLiteral("est Cars"));

    // Erasing the completed part keeps what is left.
    QTest::keyClick(name, Qt::Key_Delete);
    EXPECT_EQ(name->text(), QStringLiteral("B"));
}

TEST_F(BillOfSaleRulesTest, TheArrowKeysChooseTheSaleTypeAsAClickDoes)
{
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 0);
    auto window = billOfSale(deal);
    activate(*window);
    child<QTabWidget>(*window, "tabVehicalInformation")->setCurrentIndex(1);
    auto* retail = child<QRadioButton>(*window, "optRetail");
    retail->click();
    ASSERT_EQ(deal->DealTypeID(), 1);
    retail->setFocus();
    QTest::keyClick(retail, Qt::Key_Down);
    ASSERT_TRUE(child<QRadioButton>(*window, "optWholesale")->isChecked());
    EXPECT_EQ(deal->DealTypeID(), 2);
    EXPECT_FALSE(child<QWidget>(*window, "numLicenseFee")->isEnabled());
    QTest::keyClick(child<QRadioButton>(*window, "optWholesale"), Qt::Key_Up);
    EXPECT_EQ(deal->DealTypeID(), 1);
    EXPECT_TRUE(child<QWidget>(*window, "numLicenseFee")->isEnabled());
}

TEST_F(BillOfSaleRulesTest, CancelGoesOnToCheckTheSaleWhenTheTradeInSourceCompanyIsNotStored)
{
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 2);
    addCashSaleTradeIn(*deal, QStringLiteral("2T1BR32E05C000001"), 1000);
    auto window = billOfSale(deal);
    auto* page = child<QWidget>(*window, "fmeBuyer1_2");
    child<QLineEdit>(*page, "mskBuyerSSN")->clear();
    child<QLineEdit>(*page, "txtCustomerCompanyName")->setText(QString(300, QLatin1Char('A')));
    boxes.answerNext(MessageBox::Answer::Yes);
    QTest::mouseClick(child<QPushButton>(*window, "cmdExit"), Qt::LeftButton);
    const QStringList shown = takeBoxes();
    ASSERT_EQ(shown.size(), 3) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Error.|An Error Has Occured: : ")));
    // The sale's own check follows, and finds the name too long.
    EXPECT_TRUE(shown[2].startsWith(QStringLiteral("Error.|"))) << shown[2].toStdString();
    EXPECT_TRUE(shown[2].contains(QStringLiteral("Errors For customer")));
    EXPECT_FALSE(QFile::exists(
        QDir(folder.path()).filePath(QStringLiteral("BOS%1.xml").arg(deal->stocknum()))));
}

TEST_F(BillOfSaleRulesTest, BothCustomerPagesOfferEveryState)
{
    auto window = billOfSale(sale());
    for (const char* page : {"fmeBuyer1_2", "fmeBuyer1_1"}) {
        auto* states = child<QComboBox>(*child<QWidget>(*window, page), "cboBuyerState");
        EXPECT_EQ(states->count(), 50) << page;
        EXPECT_GE(states->findText(QStringLiteral("KS")), 0) << page;
    }
}

TEST_F(BillOfSaleRulesTest, ASaleLockedByHandKeepsThePlainBoxAndCommitOffAfterItIsStored)
{
    auto deal = sale();
    deal->setPrice(3000);
    deal->setTotalDeposits(5000); // nothing to pay at delivery
    auto window = billOfSale(deal);
    auto* readOnly = child<QCheckBox>(*window, "chkReadOnly");
    readOnly->click();
    ASSERT_TRUE(readOnly->isChecked());
    boxes.answerNext(MessageBox::Answer::Yes);
    auto* commit = child<QPushButton>(*window, "comPrint");
    QTest::mouseClick(commit, Qt::LeftButton);
    const QStringList shown = takeBoxes();
    ASSERT_EQ(count(QStringLiteral("tblDeal"), QStringLiteral("Stock_Number = ?"),
                    {deal->stocknum()}),
              1)
        << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(readOnly->text(), QStringLiteral("Read Only"));
    EXPECT_FALSE(commit->isEnabled());
    EXPECT_EQ(child<QPushButton>(*window, "cmdExit")->text(), QStringLiteral("Exit"));
}

TEST_F(BillOfSaleRulesTest, TheTradeInYearIsAYearBox)
{
    auto window = billOfSale(sale());
    activate(*window);
    auto* year = child<fuvCtlNumberBox>(*window, "numTradeInYear");
    EXPECT_EQ(year->DataFormat(), QStringLiteral("yyyy"));
    EXPECT_EQ(year->textBox()->text(), QStringLiteral("2003"));
    year->textBox()->setFocus();
    QCoreApplication::processEvents();
    year->textBox()->selectAll();
    QTest::keyClicks(year->textBox(), QStringLiteral("05"));
    QTest::keyClick(year->textBox(), Qt::Key_Tab);
    EXPECT_EQ(year->value(), 2005);
}

TEST_F(BillOfSaleRulesTest, TheTradeInDetailsCaptionFollowsABlankAsItsLabelsDo)
{
    auto window = billOfSale(sale());
    EXPECT_EQ(child<QGroupBox>(*window, "fraTradeInDetails")->title(),
              QStringLiteral(" Trade-In Details"));
    EXPECT_EQ(child<QLabel>(*window, "lblTradeInYear")->text(), QStringLiteral(" Year"));
}

TEST_F(BillOfSaleRulesTest, AMakeChosenByTheWindowRefillsTheModels)
{
    auto window = billOfSale(sale());
    auto* make = child<QComboBox>(*window, "cboTradeInMake");
    auto* model = child<QComboBox>(*window, "cboTradeInModel");
    const int gamma = make->findText(QStringLiteral("Gamma"));
    ASSERT_GE(gamma, 0);
    make->setCurrentIndex(gamma);
    EXPECT_GE(model->findText(QStringLiteral("Wagon")), 0);
    EXPECT_EQ(model->currentIndex(), -1);
}

TEST_F(BillOfSaleRulesTest, LeavingThePlatesWarnsEveryTimeTheyHoldAnIOrAnO)
{
    auto window = billOfSale(sale());
    activate(*window);
    child<QTabWidget>(*window, "tabVehicalInformation")->setCurrentIndex(2);
    auto* plates = child<QLineEdit>(*window, "mskTradeInPlates");
    auto* stockId = child<QWidget>(*window, "txtTradeInStockId");
    enter(plates);
    QTest::keyClicks(plates, QStringLiteral("o12"));
    enter(stockId);
    enter(plates);
    enter(stockId);
    EXPECT_EQ(takeBoxes(), (QStringList{QStringLiteral("Warning|License plate contains a O"),
                                        QStringLiteral("Warning|License plate contains a O")}));
}

TEST_F(BillOfSaleRulesTest, ReturnInAStateBoxPressesNoButtonAndKeepsTheTypedBuyer)
{
    auto window = billOfSale(sale());
    activate(*window);
    for (const char* pageName : {"fmeBuyer1_2", "fmeBuyer1_1"}) {
        child<QTabWidget>(*window, "SSTab1")
            ->setCurrentIndex(QByteArray(pageName) == "fmeBuyer1_2" ? 0 : 1);
        auto* page = child<QWidget>(*window, pageName);
        child<QLineEdit>(*page, "txtBuyerFirstName")->setText(QStringLiteral("Nobody"));
        child<QLineEdit>(*page, "txtBuyerLastName")->setText(QStringLiteral("Storedyet"));
        auto* state = child<QComboBox>(*page, "cboBuyerState");
        enter(state);
        state->setCurrentText(QStringLiteral("OK"));
        QTest::keyClick(state, Qt::Key_Return);
        QTest::keyClick(state, Qt::Key_Enter);
        EXPECT_EQ(takeBoxes(), QStringList()) << pageName;
        EXPECT_EQ(child<QLineEdit>(*page, "txtBuyerFirstName")->text(), QStringLiteral("Nobody"))
            << pageName;
        EXPECT_EQ(child<QLineEdit>(*page, "txtBuyerLastName")->text(),
                  QStringLiteral("Storedyet"))
            << pageName;
        EXPECT_EQ(state->currentText(), QStringLiteral("OK")) << pageName;
        EXPECT_TRUE(window->isVisible()) << pageName;
    }
}
