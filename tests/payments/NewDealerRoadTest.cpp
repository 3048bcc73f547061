#include "DeskWindowHelpers.h"
#include "FakeDeskNavigator.h"
#include "PaymentFixture.h"
#include "app/ui/MainFormFeatures.h"
#include "app/ui/qevFrmMainForm.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizDb.h"
#include "contract/ui/fuvClsMainFormWizardHost.h"
#include "contractdb/CompleteContract.h"
#include "contractdb/RecordingNoteDealPrintouts.h"
#include "controls/fuvCtlCheckList.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/CashSaleRates.h"
#include "deal/FacadePayoffSource.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/ui/qevFrmBOSSaleInfo.h"
#include "deal/ui/qevFrmPayoff.h"
#include "inventory/CompanionProgram.h"
#include "inventory/qevClsCar.h"
#include "inventory/qevClsColor.h"
#include "inventory/ui/qevFrmAddVehicleToInventory.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "payments/ui/PaymentStateFrames.h"
#include "payments/ui/ReceivePaymentTaker.h"
#include "payments/ui/WayPaidFrame.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "platform/DbConnection.h"
#include "service/LoginOutcome.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"
#include "support/EmployeeRows.h"
#include "support/ScriptedMessageBox.h"
#include "support/TemporaryRegistry.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// The road a new dealer takes on a fresh database, through the windows: two
// cars taken into stock, one sold for cash, the other on a note, a payment
// on the note, its payoff worked out and paid. Each window is checked for
// what it shows at its step, and photographed.

namespace {

using DeskWindowHelpers::buyerOf;
using DeskWindowHelpers::child;
using DeskWindowHelpers::enter;

class NewDealerRoadTest : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        client = std::make_unique<qevClsVoreClient>();
        const auto connection = db->connect();
        clerk = EmployeeRows::add(*connection, QStringLiteral("clerk"), QString(),
                                  EmployeeRows::allPrivileges());
        connection->execute(QStringLiteral("INSERT INTO tblCompanies (ID, Company_Name, isDealer, "
                                           "isAuction, isCurrent) VALUES (?, ?, ?, ?, ?)"),
                            {10, QStringLiteral("Lone Star Wholesale"), true, false, true});
        qevClsErrorMsgs errors;
        qevClsColor white(QStringLiteral("White"), -1);
        ASSERT_TRUE(white.addToDB(errors)) << errors.Display().toStdString();
    }
    void TearDown() override
    {
        client.reset();
        PaymentTest::TearDown();
    }

    static void typeAndLeave(QWidget* widget, const QString& text)
    {
        widget->setFocus();
        QTest::keyClicks(widget, text);
        QTest::keyClick(widget, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    static void press(QWidget& window, const char* button)
    {
        QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
    }
    static QString text(const QWidget& window, const char* name)
    {
        if (auto* line = window.findChild<QLineEdit*>(QString::fromLatin1(name)))
            return line->text();
        return child<QLabel>(window, name)->text();
    }
    // An amount as the windows write it: digits, at most two decimals,
    // never an exponent or a floating remainder.
    static bool isShownAmount(const QString& shown)
    {
        static const QRegularExpression amount(QStringLiteral("^-?[0-9,]*(\\.[0-9]{1,2})?$"));
        return !shown.isEmpty() && amount.match(shown).hasMatch();
    }
    QStringList takeBoxes() { return boxes.take(); }

    // One car typed into the Add Car window as a clerk types it; the stock
    // number it was stored under.
    qint32 stockThroughWindow(qevFrmAddVehicleToInventory& window, const QString& vin,
                              const QString& buyDate, const QString& actualCost)
    {
        DeskWindowHelpers::activate(window); // again after the dealer chooser
        auto* vinBox = child<QLineEdit>(window, "mskVin");
        typeAndLeave(vinBox, vin);
        typeAndLeave(child<QComboBox>(window, "cboMake"), QStringLiteral("gamma"));
        typeAndLeave(child<QComboBox>(window, "cboModel"), QStringLiteral("wagon"));
        typeAndLeave(child<QComboBox>(window, "cboBody"), QStringLiteral("coupe"));
        typeAndLeave(child<fuvCtlNumberBox>(window, "numMileage")->textBox(),
                     QStringLiteral("84210"));
        child<fuvCtlCheckList>(window, "lstColor")->setSelected(0, true);
        typeAndLeave(child<QComboBox>(window, "cboTitleType"), QStringLiteral("clear"));
        typeAndLeave(child<QComboBox>(window, "cboBuyer"), QStringLiteral("clerk"));
        typeAndLeave(child<QComboBox>(window, "cboSalesLocation"), QStringLiteral("01"));
        auto* buyDateBox = child<QDateEdit>(window, "dtpBuyDate");
        auto* buyDateText = buyDateBox->findChild<QLineEdit*>();
        QTest::mouseClick(buyDateText, Qt::LeftButton, {}, QPoint(4, buyDateText->height() / 2));
        QTest::keyClicks(buyDateBox, buyDate);
        QTest::keyClick(buyDateBox, Qt::Key_Tab);
        typeAndLeave(child<fuvCtlNumberBox>(window, "numBuyAmount")->textBox(),
                     QStringLiteral("4000"));
        if (!actualCost.isEmpty())
            typeAndLeave(child<fuvCtlNumberBox>(window, "numACV")->textBox(), actualCost);
        WindowTesting::whenModal("qevFrmChooseCompany", [](QWidget* chooser) {
            auto* grid = chooser->findChild<QTableWidget*>(QStringLiteral("DBGrid1"));
            ASSERT_NE(grid, nullptr);
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Return);
        });
        press(window, "cmdFindDealerSource");
        EXPECT_EQ(text(window, "txtDealerName"), QStringLiteral("Lone Star Wholesale"));
        press(window, "cmdOK");
        const QStringList shown = takeBoxes();
        EXPECT_EQ(shown.value(0), QStringLiteral("Success!|Car Added."))
            << shown.join(u'\n').toStdString();
        return value(QStringLiteral("SELECT Stock_Number FROM tblDeal WHERE "
                                    "Vehicle_Identification_Number = ? AND Sale_Type = 0"),
                     {vin})
            .toInt();
    }

    // Opens Note Deal on the main window, fills the wizard's contract for
    // the stocked car as its pages would, submits it and closes the wizard.
    void sellOnNoteThroughWizard(qint32 stock, const QString& vin)
    {
        execute(QStringLiteral("UPDATE tblInitialValues SET contractPrinter = ''"));
        LoginOutcome login;
        qevClsErrorMsgs errors;
        ASSERT_TRUE(client->logIn(1, QString(), login, errors)) << errors.Display().toStdString();
        const std::unique_ptr<SalePaymentTaker> desk = PaymentDeskWindows::salePayments(*client);
        RecordingNoteDealPrintouts papers;
        fuvClsMainFormWizardHost::Services services{{desk.get(), nullptr}, &papers};
        MainFormFeatures features;
        features.add(QStringLiteral("cmdNoteDeal"), fuvClsMainFormWizardHost::noteDeal(services));
        qevFrmMainForm form(*client, login, features);
        form.show();
        press(form, "cmdNoteDeal");
        auto* host = form.findChild<fuvClsMainFormWizardHost*>();
        ASSERT_NE(host, nullptr) << takeBoxes().join(u'\n').toStdString();
        // The wizard's page, shown in place of the main window.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window != &form)
                saveWindowScreenshot(
                    *window, QStringLiteral("road-3-note-deal-%1.png")
                                 .arg(QString::fromLatin1(window->metaObject()->className())));
        CompleteContract::fill(*host->wizard()->Contract(), stock, vin, 0);
        takeBoxes();
        EXPECT_EQ(host->wizard()->SubmitContractResult(), 1);
        const QStringList shown = takeBoxes();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown.last().startsWith(QStringLiteral("Success!|")))
            << shown.join(u'\n').toStdString();
        boxes.answerNext(MessageBoxPort::Answer::Yes);
        host->wizard()->Cancel();
        QApplication::processEvents();
        takeBoxes();
    }
    ScriptedMessageBox boxes;
    TemporaryRegistry registry;
    FakeDeskNavigator navigator;
    std::unique_ptr<qevClsVoreClient> client;
    qint32 clerk = -1;
};

} // namespace

TEST_F(NewDealerRoadTest, StockSellForCashSellOnANotePayAndPayOff)
{
    const QString cashVin = QStringLiteral("1HGCM82633A004352");
    const QString noteVin = QStringLiteral("1FTRW08L83KA12345");

    // 1. Two cars into stock through one Add Car window.
    QList<qint64> companionStarts;
    qevFrmAddVehicleToInventory addCar(
        *client, CompanionProgram(QStringLiteral("/opt/trevalin/companion/sticker"),
                                  [&](const QString&, const QStringList& arguments, QString&) {
                                      companionStarts.append(arguments.value(1).toLongLong());
                                      return true;
                                  }));
    addCar.setNumUser(clerk);
    DeskWindowHelpers::activate(addCar);
    const qint32 cashStock =
        stockThroughWindow(addCar, cashVin, QStringLiteral("3/10/2026"), QStringLiteral("3500"));
    ASSERT_GT(cashStock, 0);
    saveWindowScreenshot(addCar, QStringLiteral("road-1-add-car-after-save.png"));
    EXPECT_EQ(text(addCar, "mskVin"), QString());
    EXPECT_EQ(child<QPushButton>(addCar, "cmdExit")->text(), QStringLiteral("Exit"));
    // The emptied dates hold "no date", 1/1/1900, and show it.
    for (const char* picker : {"dtpBuyDate", "dtpPlateExpiration", "dtpInspectionExpiration"}) {
        const QDateEdit* box = child<QDateEdit>(addCar, picker);
        EXPECT_EQ(box->date(), QDate(1900, 1, 1)) << picker;
        EXPECT_EQ(box->text(), box->locale().toString(QDate(1900, 1, 1), box->displayFormat()))
            << picker;
    }
    // The window keeps the actual cost for the next car; the purchase date
    // is typed again.
    EXPECT_EQ(qRound64(child<fuvCtlNumberBox>(addCar, "numACV")->value()), 3500);
    const qint32 noteStock =
        stockThroughWindow(addCar, noteVin, QStringLiteral("3/12/2026"), QString());
    ASSERT_GT(noteStock, cashStock);
    EXPECT_EQ(companionStarts, (QList<qint64>{cashStock, noteStock}));
    qevClsCar second;
    second.fromStock(noteStock);
    EXPECT_EQ(second.buyDate(), QDate(2026, 3, 12));
    EXPECT_EQ(second.Make(), QStringLiteral("Gamma"));
    // The actual cash value is stored with the stay; the car's load leaves it out.
    EXPECT_EQ(qRound64(db->connect()
                           ->scalar(QStringLiteral("SELECT acv FROM tblDeal WHERE Stock_Number = ?"),
                                    {noteStock})
                           .toDouble() *
                       100),
              350000);
    addCar.close();

    // 2. The first car sold for cash; the money is taken at the Receive
    // Payment window the bill of sale opens.
    ReceivePaymentTaker paymentDesk(*client);
    QTemporaryDir unsubmitted;
    std::shared_ptr<qevClsDeal> cashDeal = saleOf(cashStock, 1);
    cashDeal->setPrice(5000);
    {
        qevFrmBOSSaleInfo::Services services;
        services.payments = &paymentDesk;
        services.unsubmittedFolder = unsubmitted.path();
        services.companion = [](qint32, QString*) {
            return true;
        };
        qevFrmBOSSaleInfo billOfSale(*client, 1, services);
        CashSaleRates rates;
        rates.salesTaxId = 4;
        rates.salesTaxRate = 0.0625;
        billOfSale.setSettings(rates);
        billOfSale.setDeal(cashDeal);
        billOfSale.fromDeal();
        DeskWindowHelpers::activate(billOfSale);
        typeAndLeave(child<QLineEdit>(billOfSale, "txtBuyerFirstName"), QStringLiteral("Ana"));
        typeAndLeave(child<QLineEdit>(billOfSale, "txtBuyerLastName"), QStringLiteral("Rivera"));
        typeAndLeave(child<QLineEdit>(billOfSale, "txtBuyer1Street1"), QStringLiteral("12 Elm St"));
        typeAndLeave(child<QLineEdit>(billOfSale, "txtBuyerCity"), QStringLiteral("Austin"));
        saveWindowScreenshot(billOfSale, QStringLiteral("road-2-bill-of-sale.png"));
        const double cashOnDelivery = cashDeal->calcCOD();
        ASSERT_GT(cashOnDelivery, 0.005);
        WindowTesting::whenModal("qevFrmMakePayment", [&](QWidget* shown) {
            auto& receive = static_cast<qevFrmMakePayment&>(*shown);
            enter(receive, QStringLiteral("Cash"), cashOnDelivery);
            saveWindowScreenshot(receive, QStringLiteral("road-2-cash-payment.png"));
            press(receive, "cmdMakePayment");
        });
        press(billOfSale, "comPrint");
        const QString shown = takeBoxes().join(u'\n');
        ASSERT_TRUE(child<QCheckBox>(billOfSale, "chkReadOnly")->isChecked())
            << shown.toStdString();
        saveWindowScreenshot(billOfSale, QStringLiteral("road-2-bill-of-sale-committed.png"));
    }
    EXPECT_EQ(stored(cashStock)->DealTypeID(), 1);
    EXPECT_EQ(stored(cashStock)->buyer().Buyer1().LastName(), QStringLiteral("Rivera"));

    // 3. The second car sold on a note through the main window's Note Deal
    // and its wizard: Ana Garza buys it for 6,000.00 in 24 monthly payments.
    sellOnNoteThroughWizard(noteStock, noteVin);
    const std::unique_ptr<qevClsDeal> sold = stored(noteStock);
    ASSERT_EQ(sold->DealTypeID(), 3);
    const QString installment = QString::number(sold->acctTable().paymentPT(), 'f', 2);
    const QDate firstDue = sold->acctTable().firstPaymentDate();
    ASSERT_GT(firstDue, QDate::currentDate());

    // 4. The first installment paid today, a month early.
    QString nextDueShown;
    {
        qevFrmMakePayment receive(*client, navigator, 1);
        ASSERT_TRUE(receive.prepareNote(buyerOf(noteStock), noteStock))
            << takeBoxes().join(u'\n').toStdString();
        DeskWindowHelpers::activate(receive);
        EXPECT_EQ(text(receive, "lblNoteDue"), QStringLiteral("Next Note Payment due"));
        EXPECT_EQ(text(receive, "txtNoteAmountDue"), installment);
        EXPECT_EQ(text(receive, "txtDateDue"), firstDue.toString(QStringLiteral("M/d/yyyy")));
        EXPECT_TRUE(isShownAmount(text(receive, "txtAmountBehind")));
        EXPECT_TRUE(isShownAmount(text(receive, "txtTotaldue")));
        saveWindowScreenshot(receive, QStringLiteral("road-4-payment-due.png"));
        enter(receive, QStringLiteral("Cash"), installment.toDouble());
        takeBoxes();
        press(receive, "cmdMakePayment");
        ASSERT_EQ(receive.visibleFrame(), 3) << takeBoxes().join(u'\n').toStdString();
        saveWindowScreenshot(receive, QStringLiteral("road-4-payment-results.png"));
        for (const char* amount :
             {"txtNextpaymnet", "txtbehindorahead", "txtTotalPayment", "txtBallance"})
            EXPECT_TRUE(isShownAmount(text(receive, amount)))
                << amount << " " << text(receive, amount).toStdString();
        EXPECT_EQ(text(receive, "lblBehindorAhead"), QStringLiteral("Less Prepaid of"));
        nextDueShown = text(receive, "txtDueOn");
        EXPECT_EQ(nextDueShown, firstDue.addMonths(1).toString(QStringLiteral("M/d/yyyy")));
        receive.reject();
    }
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(u'\n').toStdString();

    // 5. Opened again, the window says what the results said.
    {
        qevFrmMakePayment receive(*client, navigator, 1);
        ASSERT_TRUE(receive.prepareNote(buyerOf(noteStock), noteStock));
        DeskWindowHelpers::activate(receive);
        EXPECT_EQ(text(receive, "lblNoteDue"), QStringLiteral("Next Note Payment due"));
        EXPECT_EQ(text(receive, "txtDateDue"), nextDueShown);
        EXPECT_EQ(text(receive, "txtNoteAmountDue"), installment);
        saveWindowScreenshot(receive, QStringLiteral("road-5-payment-due-again.png"));
        receive.reject();
    }

    // 6. The payoff worked out in its window, then paid at the desk.
    double payoff = 0;
    {
        FacadePayoffSource source(*client);
        takeBoxes();
        qevFrmPayoff payoffWindow(source, 1, noteStock);
        DeskWindowHelpers::activate(payoffWindow);
        press(payoffWindow, "cmdCalculate");
        payoff = child<fuvCtlNumberBox>(payoffWindow, "numPayoff")->value();
        EXPECT_EQ(takeBoxes().value(0), QStringLiteral("Success!|Payoff calculated!"));
        saveWindowScreenshot(payoffWindow, QStringLiteral("road-6-payoff.png"));
        payoffWindow.close();
    }
    ASSERT_GT(payoff, installment.toDouble());
    ASSERT_LT(payoff, 6000);
    {
        qevFrmMakePayment receive(*client, navigator, 1);
        ASSERT_TRUE(receive.prepareNote(buyerOf(noteStock), noteStock));
        DeskWindowHelpers::activate(receive);
        enter(receive, QStringLiteral("Cash"), payoff);
        takeBoxes();
        press(receive, "cmdMakePayment");
        ASSERT_EQ(receive.visibleFrame(), 3) << takeBoxes().join(u'\n').toStdString();
        saveWindowScreenshot(receive, QStringLiteral("road-6-paid-off.png"));
        receive.reject();
    }
    EXPECT_EQ(statusOf(noteStock), 5); // paid in full
    EXPECT_TRUE(bookProblems().isEmpty()) << bookProblems().join(u'\n').toStdString();
    EXPECT_NEAR(journalSum(), 0, 0.005);
}
