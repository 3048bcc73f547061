#include "../contract/FakeContractPrinters.h"
#include "DeskWindowHelpers.h"
#include "PaymentFixture.h"
#include "accounting/qevClsBucket.h"
#include "accounting/ui/VoreDepositServices.h"
#include "accounting/ui/qevCtrlAcctListCombo.h"
#include "accounting/ui/qevFrmDepositMoney.h"
#include "admin/ui/qevFrmEditPreferences.h"
#include "app/DatabaseBootstrap.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/CashSaleDealPrintouts.h"
#include "deal/CashSaleRates.h"
#include "deal/qevClsDeal.h"
#include "deal/ui/qevFrmBOSSaleInfo.h"
#include "inventory/qevClsCar.h"
#include "payments/ui/ReceivePaymentTaker.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "platform/DbConnection.h"
#include "service/LoginOutcome.h"
#include "service/qevClsVoreClient.h"
#include "support/FakePreviewPort.h"
#include "support/ScriptedMessageBox.h"
#include "support/TemporaryRegistry.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// A dealer's first day on a database the program has just created, through
// the windows: the dealer's own location (name, address, tax jurisdiction)
// and a car sales tax rate set up in the preferences, a cash sale whose bill
// of sale charges that tax and names the dealer, and the cash banked to the
// cent.

namespace {

using DeskWindowHelpers::child;

const TestDatabase::Builder walkStartsEmpty = [](DbConnection&) {
};

class NewDealerSetUpWalkTest : public PaymentTest {
protected:
    void SetUp() override
    {
        db = std::make_unique<TestDatabase>(walkStartsEmpty);
        DatabaseBootstrap bootstrap;
        ASSERT_EQ(bootstrap.prepare(db->config()), DatabaseBootstrap::Outcome::Ready)
            << bootstrap.message().toStdString();
        // The make, model and body of the car sold, as the classification
        // lists would hold them.
        qevClsCar reference;
        reference.setMake(QStringLiteral("Gamma"));
        reference.setModel(QStringLiteral("Wagon"));
        reference.setBody(QStringLiteral("Coupe"));
        qevClsErrorMsgs stored;
        ASSERT_TRUE(reference.addMaketodb(stored) && reference.addModeltodb(stored))
            << stored.Display().toStdString();
        reference.setMakemodelid(-1);
        ASSERT_TRUE(reference.addMakeModelCombo(stored) && reference.addbodytoDB(stored))
            << stored.Display().toStdString();
        makeId = reference.makeid();
        modelId = reference.modelid();
        bodyId = reference.bodyid();
        client = std::make_unique<qevClsVoreClient>();
        LoginOutcome login;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(client->logIn(1, QString(), login, errors)) << errors.Display().toStdString();
    }
    void TearDown() override
    {
        client.reset();
        PaymentTest::TearDown();
    }

    static void press(QWidget& window, const char* button)
    {
        auto* found = child<QPushButton>(window, button);
        found->setFocus();
        QTest::mouseClick(found, Qt::LeftButton);
    }
    // Empties the box and types the text as a user does, then leaves it.
    static void typeInto(QWidget& window, const char* name, const QString& text)
    {
        auto* line = child<QLineEdit>(window, name);
        line->setFocus();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        line->setCursorPosition(0);
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Tab);
    }
    static void typeNumber(QWidget& window, const char* name, const QString& text)
    {
        QLineEdit* line = child<fuvCtlNumberBox>(window, name)->textBox();
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Tab);
    }
    // Picks the entry as the user does: typed into the box, completed when
    // the focus leaves it.
    static void choose(QWidget& window, const char* name, const QString& entry)
    {
        auto* combo = child<QComboBox>(window, name);
        const int at = combo->findText(entry);
        ASSERT_GE(at, 0) << name << " " << entry.toStdString();
        combo->setFocus();
        combo->setCurrentIndex(at);
        emit combo->activated(at);
    }
    QStringList takeBoxes() { return boxes.take(); }

    // Default Values and Location tabs of the preferences window.
    void setUpTheDealership()
    {
        FakeContractPrinters printers;
        qevFrmEditPreferences window(*client, printers, 1);
        DeskWindowHelpers::activate(window);
        takeBoxes();
        auto* tabs = child<QTabWidget>(window, "tabCategories");

        tabs->setCurrentIndex(2);
        typeNumber(window, "numAddCarSalesTax", QStringLiteral("0.0625"));
        press(window, "cmdUpdateFees");
        QStringList shown = takeBoxes();
        ASSERT_EQ(shown.value(1), QStringLiteral("Success!|Updated Added."))
            << shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown.value(0).contains(QStringLiteral("Add Car Sales Tax Rate of 0.0625")));
        typeInto(window, "txtTaxJurisdiction", QStringLiteral("Nueces County"));
        choose(window, "cboTaxJurisdictionInventoryTax", QStringLiteral("0"));
        press(window, "cmdTaxJurisdiction");
        shown = takeBoxes();
        ASSERT_EQ(shown.value(1), QStringLiteral("Success!|Tax Jurisdiction Added."))
            << shown.join(u'\n').toStdString();
        saveWindowScreenshot(window, QStringLiteral("walk-1-default-values.png"));

        tabs->setCurrentIndex(3);
        auto* locations = child<QListWidget>(window, "lstCurrentLocations");
        ASSERT_EQ(locations->count(), 1);
        locations->setFocus();
        QTest::keyClick(locations, Qt::Key_Down);
        ASSERT_EQ(child<QLineEdit>(window, "txtLocationID")->text(), QStringLiteral("01"));
        typeInto(window, "txtCompanyNAme", QStringLiteral("Harbor Auto Sales"));
        typeInto(window, "txtLocationName", QStringLiteral("Harbor Main"));
        typeInto(window, "txtCompanyOwner", QStringLiteral("Pat Harbor"));
        typeInto(window, "txtStreet", QStringLiteral("400 Harbor Dr"));
        typeInto(window, "txtCity", QStringLiteral("Corpus Christi"));
        choose(window, "cboState", QStringLiteral("TX"));
        typeInto(window, "mskZip", QStringLiteral("78401"));
        typeInto(window, "mskPhone0", QStringLiteral("3615550123"));
        typeInto(window, "txtDealerNumber", QStringLiteral("P77001"));
        typeInto(window, "txtTaxNumber", QStringLiteral("32-1234567"));
        typeInto(window, "txtLocationPassword", QStringLiteral("harbor-lot"));
        typeNumber(window, "numPort", QStringLiteral("9000"));
        choose(window, "cboCounty", QStringLiteral("None"));
        choose(window, "cboTaxJurisdiction", QStringLiteral("Nueces County"));
        choose(window, "cboCarSalesTax", QStringLiteral("0.0625"));
        choose(window, "cboLocationSalesTax", QStringLiteral("0"));
        saveWindowScreenshot(window, QStringLiteral("walk-2-location.png"));
        WindowTesting::whenModal("qevFrmConfirmEdit", [](QWidget* review) {
            saveWindowScreenshot(*review, QStringLiteral("walk-2-location-review.png"));
            QTest::mouseClick(review->findChild<QPushButton*>(QStringLiteral("cmdOk")),
                              Qt::LeftButton);
        });
        press(window, "cmdAddLocation");
        shown = takeBoxes();
        ASSERT_EQ(shown, QStringList{QStringLiteral("Success!|Location edited!")})
            << shown.join(u'\n').toStdString();
        window.close();
    }

    ScriptedMessageBox boxes;
    TemporaryRegistry registry;
    std::unique_ptr<qevClsVoreClient> client;
};

} // namespace

TEST_F(NewDealerSetUpWalkTest, OwnLocationAndCarSalesTaxThenACashSaleChargingItAndCentsBanked)
{
    // 1. The dealer's own location and tax, set up in the preferences.
    setUpTheDealership();
    const qint32 rateId =
        value(QStringLiteral("SELECT ID FROM tblCarSalesTax WHERE Tax_Rate > 0.06")).toInt();
    ASSERT_GT(rateId, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT Current_Car_Sales_Tax_ID FROM tblLocation WHERE "
                                   "Location_ID = '01'"))
                  .toInt(),
              rateId);

    // 2. A cash sale: the bill of sale starts with the location's rate.
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004352"));
    ASSERT_GT(stock, 0);
    std::shared_ptr<qevClsDeal> deal = saleOf(stock, 1);
    deal->setPrice(5000.90);
    const CashSaleRates rates = CashSaleRates::load();
    EXPECT_EQ(rates.salesTaxId, rateId);
    rates.applyTo(*deal);
    ReceivePaymentTaker paymentDesk(*client);
    QTemporaryDir unsubmitted;
    FakePreviewPort previews;
    CashSaleDealPrintouts papers;
    double cashOnDelivery = 0;
    {
        qevFrmBOSSaleInfo::Services services;
        services.payments = &paymentDesk;
        services.printouts = &papers;
        services.unsubmittedFolder = unsubmitted.path();
        services.companion = [](qint32, QString*) {
            return true;
        };
        qevFrmBOSSaleInfo billOfSale(*client, 1, services);
        billOfSale.setSettings(rates);
        billOfSale.setDeal(deal);
        billOfSale.fromDeal();
        DeskWindowHelpers::activate(billOfSale);
        child<QRadioButton>(billOfSale, "optRetail")->click();
        // 5,000.90 at 6.25 %.
        EXPECT_EQ(child<fuvCtlNumberBox>(billOfSale, "numSalesTax")->value(), 312.56);
        saveWindowScreenshot(billOfSale, QStringLiteral("walk-3-bill-of-sale.png"));

        // The preview names the dealer with the address typed in step 1.
        press(billOfSale, "cmdPrintPreview");
        ASSERT_FALSE(previews.windows().isEmpty()) << takeBoxes().join(u'\n').toStdString();
        const QString page = FakePreviewPort::pageText(previews.windows().first()->document,
                                                       QStringLiteral("walk-bill-of-sale.pdf"))
                                 .simplified();
        if (!page.isEmpty()) {
            for (const char* expected :
                 {"Harbor Auto Sales", "400 Harbor Dr", "Corpus Christi", "78401", "$312.56"})
                EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected;
        }

        cashOnDelivery = deal->calcCOD();
        ASSERT_GT(cashOnDelivery, 5313);
        WindowTesting::whenModal("qevFrmMakePayment", [&](QWidget* shown) {
            auto& receive = static_cast<qevFrmMakePayment&>(*shown);
            DeskWindowHelpers::enter(receive, QStringLiteral("Cash"), cashOnDelivery);
            press(receive, "cmdMakePayment");
        });
        takeBoxes();
        press(billOfSale, "comPrint");
        const QString shown = takeBoxes().join(u'\n');
        ASSERT_TRUE(child<QCheckBox>(billOfSale, "chkReadOnly")->isChecked())
            << shown.toStdString();
        saveWindowScreenshot(billOfSale, QStringLiteral("walk-3-bill-of-sale-committed.png"));
    }
    const std::unique_ptr<qevClsDeal> sold = stored(stock);
    EXPECT_EQ(sold->salestaxid(), rateId);
    EXPECT_NEAR(sold->SalesTaxRate(), 0.0625, 1e-12);
    EXPECT_NEAR(sold->calcSalesTax(), 312.56, 0.005);

    // 3. The cash banked to the cent through Make a Deposit's tally.
    const double collected = cashOnDelivery;
    const QString typed = QString::number(collected, 'f', 2);
    ASSERT_NE(typed.right(2), QStringLiteral("00"));
    {
        VoreDepositServices services(*client, 1);
        qevFrmDepositMoney window(services);
        DeskWindowHelpers::activate(window);
        auto* location = child<QComboBox>(window, "cboLocation");
        location->setCurrentIndex(location->findText(QStringLiteral("01")));
        child<QRadioButton>(window, "optOther")->setChecked(true);
        press(window, "cmdLoadUndepositedPayments");
        ASSERT_NEAR(child<fuvCtlNumberBox>(window, "numTotalCash")->value(), collected, 0.005)
            << takeBoxes().join(u'\n').toStdString();
        auto* tabs = child<QTabWidget>(window, "SSTab1");
        for (int index = 0; index < tabs->count(); ++index)
            if (tabs->tabText(index) == QStringLiteral("Deposit"))
                tabs->setCurrentIndex(index);
        typeNumber(window, "numOtherMoney", typed);
        EXPECT_NEAR(child<fuvCtlNumberBox>(window, "numTotalDepositedCash")->value(), collected,
                    0.005);
        child<qevCtrlAcctListCombo>(window, "cboBankAccount")
            ->selectItem(qevClsBucket::allRoles + 1, true, false);
        saveWindowScreenshot(window, QStringLiteral("walk-4-deposit.png"));
        takeBoxes();
        boxes.answerNext(ScriptedMessageBox::Answer::Yes);
        press(window, "cmdUpdateDeposit");
        const QStringList shown = takeBoxes();
        ASSERT_EQ(shown.size(), 2) << shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown.first().contains(QStringLiteral("cash = ") + typed))
            << shown.first().toStdString();
        EXPECT_EQ(shown.last(), QStringLiteral("Success!|Deposit complete!"));
        window.close();
    }
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(u'\n').toStdString();
    EXPECT_NEAR(journalSum(), 0, 0.005);
}
