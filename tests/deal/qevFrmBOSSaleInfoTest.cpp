#include "deal/ui/qevFrmBOSSaleInfo.h"

#include "CashSaleTradeIns.h"
#include "CashSaleWindowsFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsCompanionProgram.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/CashSaleDealPrintouts.h"
#include "deal/CashSaleFile.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealPrintouts.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "payments/qevClsWayPaid.h"
#include "payments/ui/ReceivePaymentTaker.h"
#include "payments/ui/WayPaidFrame.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"
#include "support/EmployeeRows.h"
#include "support/FakePreviewPort.h"
#include "support/WindowScreenshot.h"
#include "support/WindowTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

// The bill of sale on a fresh database through the real facade; the
// payment desk is stood in for by a fake that pays what it is asked.

namespace {

class PayingDesk : public SalePaymentTaker {
public:
    bool takePayment(const Request& request, qevClsPaymentGroup& group) override
    {
        amounts.append(request.amount);
        group.paymentType->setId(qevClsPaymentType::retail);
        group.paymentDate = request.paymentDate;
        group.paymentList->addTendered(qevClsWayPaid::cash, request.amount);
        return true;
    }
    QList<double> amounts;
};

class BillOfSaleWindowTest : public CashSaleWindowsTest {
protected:
    // The settings' rates of the tests: a sales tax of 6.25 % (id 4).
    static CashSaleRates salesTaxRates()
    {
        CashSaleRates rates;
        rates.salesTaxId = 4;
        rates.salesTaxRate = 0.0625;
        return rates;
    }
    std::unique_ptr<qevFrmBOSSaleInfo> billOfSale(std::shared_ptr<qevClsDeal> deal,
                                                  const CashSaleRates& rates = salesTaxRates())
    {
        qevFrmBOSSaleInfo::Services services;
        services.payments = payments ? payments : &desk;
        services.printouts = printouts;
        services.unsubmittedFolder = folder.path();
        services.currentLocation = QStringLiteral("01");
        services.companion = [this](qint32 stockNumber, QString*) {
            companionStarts.append(stockNumber);
            return true;
        };
        auto window = std::make_unique<qevFrmBOSSaleInfo>(client, 1, services);
        window->setSettings(rates);
        window->setDeal(std::move(deal));
        window->fromDeal();
        return window;
    }
    // The worked example: a retail sale with a trade-in, a later payment,
    // fees and deposits.
    std::shared_ptr<qevClsDeal> workedExample()
    {
        std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
        deal->setPrice(10000);
        deal->setSalestaxid(4);
        deal->setSalesTaxRate(0.0625);
        qevClsItemizedCharges& itemized = deal->itemized();
        itemized.setAmount(qevClsItemizedCharges::OptionalEquipmentCode, 500);
        itemized.setAmount(qevClsItemizedCharges::DocumentaryFeeCode, 125);
        itemized.setAmount(qevClsItemizedCharges::LicenseFeeCode, 65);
        itemized.setAmount(qevClsItemizedCharges::TitleFeeCode, 33);
        itemized.setAmount(qevClsItemizedCharges::LienCode, 1000);
        itemized.setAmount(qevClsItemizedCharges::EtagFeeCode, 5);
        deal->miscTable().setCashDealPayment(-1000);
        deal->setTotalDeposits(300);
        addCashSaleTradeIn(*deal, QStringLiteral("2T1BR32E05C000001"), 2000, 500);
        return deal;
    }
    static double shown(const qevFrmBOSSaleInfo& window, const char* box)
    {
        return child<fuvCtlNumberBox>(window, box)->value();
    }

    qevClsVoreClient client;
    PayingDesk desk;
    QTemporaryDir folder;
    QList<qint32> companionStarts;
    CashSalePrintouts* printouts = nullptr;
    // The payment taker instead of the paying fake.
    SalePaymentTaker* payments = nullptr;
};

// The same with the program's printouts, whose previews are recorded.
class BillOfSalePrintTest : public BillOfSaleWindowTest {
protected:
    void SetUp() override
    {
        BillOfSaleWindowTest::SetUp();
        ASSERT_TRUE(dataFolder.isValid());
        DataFolder::setCurrent(dataFolder.path());
        printouts = &programPrintouts;
    }
    // "caption|owner is the window|modal" of every preview so far.
    QStringList previewsOf(const QObject* window)
    {
        QStringList shown;
        for (const auto& record : previews.windows())
            shown.append(QStringLiteral("%1|%2|%3")
                             .arg(record->document.caption)
                             .arg(record->owner == window)
                             .arg(record->modal));
        return shown;
    }
    void closePreviews()
    {
        for (const auto& record : previews.windows())
            FakePreviewPort::close(*record);
    }

    QTemporaryDir dataFolder;
    FakePreviewPort previews;
    CashSaleDealPrintouts programPrintouts;
};

} // namespace

TEST_F(BillOfSaleWindowTest, TheWorkedExampleShowsItsFiguresRetailThenWholesale)
{
    auto window = billOfSale(workedExample());
    const struct {
        const char* box;
        double retail;
        double wholesale;
    } figures[] = {
        {"numTradeInAllowance", 1500.00, 1500.00},
        {"numBalance", 8000.00, 8500.00},
        {"numSalesTax", 500.00, 0.00},
        {"numTotal", 8728.00, 8505.00},
        {"numCashOnDelivery", 8428.00, 8205.00},
        {"numLessLien", 1000.00, 0.00},
        {"numPayment", 1000.00, 0.00},
        {"numEtagFee", 5.00, 5.00},
    };
    for (const auto& figure : figures)
        EXPECT_NEAR(shown(*window, figure.box), figure.retail, 0.005) << figure.box;
    EXPECT_FALSE(child<QWidget>(*window, "numPayment")->isHidden());
    window->show();
    saveWindowScreenshot(*window, QStringLiteral("qevFrmBOSSaleInfo.png"));
    child<QTabWidget>(*window, "tabVehicalInformation")->setCurrentIndex(1);
    saveWindowScreenshot(*window, QStringLiteral("qevFrmBOSSaleInfo-vehicle.png"));
    // A VIN longer than its box reads from its first character.
    EXPECT_EQ(child<QLineEdit>(*window, "txtVin")->cursorPosition(), 0);

    child<QRadioButton>(*window, "optWholesale")->click();
    for (const auto& figure : figures)
        EXPECT_NEAR(shown(*window, figure.box), figure.wholesale, 0.005) << figure.box;
    EXPECT_FALSE(child<QWidget>(*window, "numLicenseFee")->isEnabled());
    EXPECT_TRUE(child<QWidget>(*window, "numPayment")->isHidden());
}

TEST_F(BillOfSaleWindowTest, InventoryTaxShowsInCentsAndBigTotalsStopAtTheBoxesEnd)
{
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
    deal->car().setChargeInvTax(true);
    deal->setChargeInvTaxToCust(true);
    deal->setPrice(10001);
    // The retail sale takes the settings' inventory tax as it is shown.
    CashSaleRates inventoryTax;
    inventoryTax.inventoryTaxId = 7;
    inventoryTax.inventoryTaxRate = 0.0125;
    auto window = billOfSale(deal, inventoryTax);
    EXPECT_NEAR(shown(*window, "numINVTax"), 125.01, 0.005);
    EXPECT_NEAR(shown(*window, "numTotal"), 10126.01, 0.005); // 10001 + 125.0125
    // A total of 120,000.00 shows as 99,999.99, the end of the box's range;
    // the refresh never writes a figure back, so the deal keeps its own.
    deal->setInvTaxRate(0);
    deal->setPrice(120000);
    EXPECT_NEAR(deal->calcBOSTotal(), 120000.00, 0.005);
    EXPECT_NEAR(shown(*window, "numTotal"), 99999.99, 0.005);
    EXPECT_NEAR(deal->Price(), 120000.00, 0.005);
    EXPECT_NEAR(deal->calcBOSTotal(), 120000.00, 0.005);
}

TEST_F(BillOfSaleWindowTest, CommitWithoutSalespersonAndSaleTypeTellsBoth)
{
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 0);
    deal->setSalespersonID(-1);
    auto window = billOfSale(deal);
    child<QComboBox>(*window, "cboSalesperson")->setCurrentIndex(-1);
    QTest::mouseClick(child<QPushButton>(*window, "comPrint"), Qt::LeftButton);
    EXPECT_EQ(takeBoxes(), (QStringList{QStringLiteral("Error.|Please choose a salesperson.\r\n"
                                                       "Please choose Wholesale or Retail deal "
                                                       "type.")}));
    EXPECT_TRUE(companionStarts.isEmpty());
}

TEST_F(BillOfSaleWindowTest, ACommittedSaleIsStoredShownReadOnlyAndStartsTheCompanion)
{
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
    deal->setPrice(1000);
    auto window = billOfSale(deal);
    const qint32 stock = deal->stocknum();
    QFile saved(CashSaleFile(folder.path()).path(stock));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.close();

    boxes.answerNext(MessageBox::Answer::No);
    QTest::mouseClick(child<QPushButton>(*window, "comPrint"), Qt::LeftButton);
    const QStringList aborted = takeBoxes();
    ASSERT_EQ(aborted.size(), 2);
    EXPECT_TRUE(aborted[0].endsWith(QStringLiteral("\r\nWith NO trade in], Correct?")));
    EXPECT_TRUE(
        aborted[0].startsWith(QStringLiteral("Confirmation Required.|You wish to sell car [")));
    EXPECT_EQ(aborted[1], QStringLiteral("Aborted.|Aborted."));
    EXPECT_EQ(companionStarts, QList<qint32>{stock});
    EXPECT_FALSE(QFile::exists(saved.fileName()));

    QTest::mouseClick(child<QPushButton>(*window, "comPrint"), Qt::LeftButton);
    EXPECT_EQ(desk.amounts.size(), 1);
    qevClsDeal stored;
    qevClsErrorMsgs errors;
    stored.fromStock(stock, errors, false);
    EXPECT_EQ(stored.DealTypeID(), 1) << takeBoxes().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(child<QCheckBox>(*window, "chkReadOnly")->isChecked());
    EXPECT_EQ(child<QCheckBox>(*window, "chkReadOnly")->text(),
              QStringLiteral("Read Only (Uncheck to remove deal and return vehicle to inventory)"));
    EXPECT_EQ(child<QPushButton>(*window, "cmdExit")->text(), QStringLiteral("Exit"));
    EXPECT_FALSE(child<QWidget>(*window, "numPrice")->isEnabled());
    EXPECT_EQ(companionStarts, (QList<qint32>{stock, stock}));
    // The companion is given "blue" and the stock number, never an SSN.
    EXPECT_EQ(fuvClsCompanionProgram::arguments(1234),
              (QStringList{QStringLiteral("blue"), QStringLiteral("1234")}));
}

TEST_F(BillOfSaleWindowTest, TheBuyersLicenceAndBirthDateKeepWhatWasTyped)
{
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
    auto window = billOfSale(deal);
    activate(*window);
    child<QTabWidget>(*window, "tabVehicalInformation")->setCurrentIndex(0);
    auto* licence = child<QLineEdit>(*window, "mskBuyerDL");
    licence->setFocus();
    QCoreApplication::processEvents(); // the box selects its whole text
    QTest::keyClicks(licence, QStringLiteral("D1234567"));
    EXPECT_EQ(licence->text(), QStringLiteral("D1234567"));
    auto* birth = child<QDateEdit>(*window, "calDateOfBirth");
    auto* birthText = birth->findChild<QLineEdit*>();
    QTest::mouseClick(birthText, Qt::LeftButton, {}, QPoint(4, birthText->height() / 2));
    QTest::keyClicks(birth, QStringLiteral("6/3/1990"));
    QTest::keyClick(birth, Qt::Key_Tab);
    EXPECT_EQ(birth->date(), QDate(1990, 6, 3));
}

TEST_F(BillOfSaleWindowTest, ATradeInWithoutCreditAndAListedVinIsRefusedInOneBox)
{
    auto window = billOfSale(workedExample());
    child<QLineEdit>(*window, "mskTradeInVin")->setText(QStringLiteral("2T1BR32E05C000001"));
    QTest::mouseClick(child<QPushButton>(*window, "cmdAddTradeIn"), Qt::LeftButton);
    EXPECT_EQ(takeBoxes(), (QStringList{QStringLiteral("Error.|Trade In credit must be greater "
                                                       "than 0.\r\nThis trade in already "
                                                       "exists.")}));
    EXPECT_EQ(window->deal()->TradeIn().Count(), 1);
}

TEST_F(BillOfSaleWindowTest, CancelSavesTheUnfinishedSaleAsItsFile)
{
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 2);
    auto window = billOfSale(deal);
    boxes.answerNext(MessageBox::Answer::Yes);
    QTest::mouseClick(child<QPushButton>(*window, "cmdExit"), Qt::LeftButton);
    const QString path =
        QDir(folder.path()).filePath(QStringLiteral("BOS%1.xml").arg(deal->stocknum()));
    EXPECT_TRUE(QFile::exists(path)) << takeBoxes().join(QLatin1Char('\n')).toStdString();
    qevClsDeal back;
    QString reason;
    ASSERT_TRUE(CashSaleFile::read(path, back, &reason)) << reason.toStdString();
    EXPECT_EQ(back.DealType(), QStringLiteral("Wholesale"));
    EXPECT_EQ(back.buyer().Buyer1().LastName(), QStringLiteral("Rivera"));
    EXPECT_EQ(back.buyer().Buyer1().SSN(), QStringLiteral("123-45-6789"));
}

TEST_F(BillOfSaleWindowTest, EscapeAsksWhatCancelAsksBeforeTheSaleIsDropped)
{
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 2);
    auto window = billOfSale(deal);
    activate(*window);
    boxes.answerNext(MessageBox::Answer::Yes);
    QTest::keyClick(child<QLineEdit>(*window, "txtBuyerCity"), Qt::Key_Escape);
    EXPECT_EQ(takeBoxes(),
              QStringList{MessageBox::programTitle() +
                          QStringLiteral("|Would you like to save this deal as an unsubmitted "
                                         "cash deal?")});
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(QFile::exists(
        QDir(folder.path()).filePath(QStringLiteral("BOS%1.xml").arg(deal->stocknum()))));
}

TEST_F(BillOfSaleWindowTest, UncheckingReadOnlyRemovesTheStoredSaleSoItCanBeSoldAnew)
{
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
    deal->setPrice(1000);
    auto window = billOfSale(deal);
    QTest::mouseClick(child<QPushButton>(*window, "comPrint"), Qt::LeftButton);
    takeBoxes();
    auto* readOnly = child<QCheckBox>(*window, "chkReadOnly");
    ASSERT_TRUE(readOnly->isChecked());

    boxes.answerNext(MessageBox::Answer::No);
    readOnly->click();
    EXPECT_TRUE(readOnly->isChecked());
    EXPECT_FALSE(child<QWidget>(*window, "numPrice")->isEnabled());
    EXPECT_EQ(takeBoxes(), (QStringList{QStringLiteral("A Response Is Required.|REMOVE DEAL FROM "
                                                       "DATABASE?\r\n(Note: It is necessary to "
                                                       "remove deal if you wish to edit deal.)")}));

    readOnly->click();
    EXPECT_FALSE(readOnly->isChecked()) << takeBoxes().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(readOnly->text(), QStringLiteral("Read Only"));
    // The removal changes no caption: the button still reads as the commit
    // left it.
    EXPECT_EQ(child<QPushButton>(*window, "cmdExit")->text(), QStringLiteral("Exit"));
    EXPECT_TRUE(child<QWidget>(*window, "numPrice")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(*window, "comPrint")->isEnabled());
    qevClsDeal after;
    qevClsErrorMsgs errors;
    after.fromStock(deal->stocknum(), errors, false);
    EXPECT_EQ(after.DealTypeID(), 0);
}

TEST_F(BillOfSaleWindowTest, TheCashOnDeliveryIsTakenAtTheReceivePaymentWindowAndStored)
{
    ReceivePaymentTaker paymentDesk(client);
    payments = &paymentDesk;
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
    deal->setPrice(1000);
    deal->setTotalDeposits(200);
    auto window = billOfSale(deal);
    const double cashOnDelivery = deal->calcCOD();
    ASSERT_GT(cashOnDelivery, 0.005);
    QString asked;
    WindowTesting::whenModal("qevFrmMakePayment", [&](QWidget* shown) {
        auto& receive = static_cast<qevFrmMakePayment&>(*shown);
        asked = child<QLabel>(receive, "lblInfo")->text();
        WayPaidFrame& frame = *receive.wayPaid();
        frame.cboWayPaid()->setCurrentIndex(frame.cboWayPaid()->findText(QStringLiteral("Cash")));
        frame.numAmount()->setValue(cashOnDelivery);
        QTest::mouseClick(child<QPushButton>(frame, "cmdAdd"), Qt::LeftButton);
        saveWindowScreenshot(receive, QStringLiteral("qevFrmBOSSaleInfo-payment.png"));
        QTest::mouseClick(child<QPushButton>(receive, "cmdMakePayment"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(*window, "comPrint"), Qt::LeftButton);
    const QString shownBoxes = takeBoxes().join(QLatin1Char('\n'));
    EXPECT_TRUE(asked.contains(QStringLiteral("%1").arg(cashOnDelivery, 0, 'f', 2)))
        << asked.toStdString();
    ASSERT_TRUE(child<QCheckBox>(*window, "chkReadOnly")->isChecked()) << shownBoxes.toStdString();
    const qint32 stock = deal->stocknum();
    qevClsDeal stored;
    qevClsErrorMsgs errors;
    stored.fromStock(stock, errors, false);
    EXPECT_EQ(stored.DealTypeID(), 1);
    EXPECT_EQ(count(QStringLiteral("tblPaymentGroup"), QStringLiteral("stocknum = ?"), {stock}), 1);
    EXPECT_NEAR(
        value(QStringLiteral("SELECT SUM(p.totalPayment) FROM tblPaymentGroup g JOIN "
                             "tblPayment p ON p.paymentGroupID = g.id WHERE g.stocknum = ?"),
              {stock})
            .toDouble(),
        cashOnDelivery, 0.005);
}

TEST_F(BillOfSalePrintTest, PrintPreviewShowsTheBillOfSaleOverTheWindowAndStoresNothing)
{
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
    deal->setPrice(1000);
    auto window = billOfSale(deal);
    auto* preview = child<QPushButton>(*window, "cmdPrintPreview");
    EXPECT_TRUE(preview->isEnabled());
    QTest::mouseClick(preview, Qt::LeftButton);
    EXPECT_EQ(previewsOf(window.get()),
              QStringList{QStringLiteral("Print Preview - Bill of Sale|1|1")});
    const QString page =
        FakePreviewPort::pageText(previews.windows()[0]->document, QStringLiteral("bos.pdf"));
    if (!page.isEmpty()) {
        EXPECT_TRUE(page.contains(QStringLiteral("1HGCM82633A004352"))) << page.toStdString();
    }
    qevClsDeal stored;
    qevClsErrorMsgs errors;
    stored.fromStock(deal->stocknum(), errors, false);
    EXPECT_EQ(stored.DealTypeID(), 0);
    EXPECT_TRUE(takeBoxes().isEmpty());
}

TEST_F(BillOfSalePrintTest, ACommitPrintsTheReceiptAndBillOfSaleAndReadOnlyCommitReprintsThem)
{
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
    deal->setPrice(1000);
    auto window = billOfSale(deal);
    auto* commit = child<QPushButton>(*window, "comPrint");
    QTest::mouseClick(commit, Qt::LeftButton);
    ASSERT_EQ(desk.amounts.size(), 1) << takeBoxes().join(QLatin1Char('\n')).toStdString();
    const QStringList papers{QStringLiteral("Print Preview - Receipt|0|1"),
                             QStringLiteral("Print Preview - Bill of Sale|1|1")};
    EXPECT_EQ(previewsOf(window.get()), papers);
    const qevClsDealPrintouts& kept = window->deal()->printouts();
    EXPECT_EQ(kept.receiptPurpose, QStringLiteral("Cash deal Payment"));
    EXPECT_FALSE(kept.receiptNonRefund);
    ASSERT_TRUE(kept.receiptGroup);
    EXPECT_NEAR(kept.receiptGroup->total(), desk.amounts[0], 0.005);
    EXPECT_TRUE(QFile::exists(DataFolder::current().receiptsFolder() +
                              QStringLiteral("/savedOtherREC%1").arg(deal->stocknum())));
    EXPECT_TRUE(commit->isEnabled());

    // Read-only, Commit prints the same papers again and stays disabled.
    takeBoxes();
    closePreviews();
    QTest::mouseClick(commit, Qt::LeftButton);
    EXPECT_EQ(previewsOf(window.get()), papers + papers);
    EXPECT_EQ(desk.amounts.size(), 1);
    EXPECT_FALSE(commit->isEnabled());
    EXPECT_EQ(companionStarts.size(), 2);
    EXPECT_TRUE(takeBoxes().isEmpty());
}

TEST_F(BillOfSalePrintTest, AStoredSaleReopenedReprintsItsBillOfSaleAndKeepsItsReceipt)
{
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
    deal->setPrice(1000);
    const qint32 stock = deal->stocknum();
    {
        auto first = billOfSale(deal);
        QTest::mouseClick(child<QPushButton>(*first, "comPrint"), Qt::LeftButton);
        ASSERT_EQ(desk.amounts.size(), 1) << takeBoxes().join(QLatin1Char('\n')).toStdString();
    }
    QFile receipt(DataFolder::current().receiptsFolder() +
                  QStringLiteral("/savedOtherREC%1").arg(stock));
    ASSERT_TRUE(receipt.open(QIODevice::ReadOnly));
    const QByteArray kept = receipt.readAll();
    receipt.close();
    takeBoxes();
    previews.windows().clear();

    // The stored sale as the program loads it knows nothing of the payment
    // taken at delivery: its receipt is not printed again over the kept one.
    auto stored = std::make_shared<qevClsDeal>();
    qevClsErrorMsgs errors;
    stored->fromStock(stock, errors, false);
    auto window = billOfSale(stored);
    window->showStored();
    QTest::mouseClick(child<QPushButton>(*window, "comPrint"), Qt::LeftButton);
    EXPECT_EQ(previewsOf(window.get()),
              QStringList{QStringLiteral("Print Preview - Bill of Sale|1|1")});
    ASSERT_TRUE(receipt.open(QIODevice::ReadOnly));
    EXPECT_TRUE(receipt.readAll() == kept);
    EXPECT_TRUE(takeBoxes().isEmpty());
}

TEST_F(BillOfSaleWindowTest, PrintPreviewOpensTheRealPreviewOverTheWindow)
{
    fuvClsPreviewWindowPort port;
    fuvClsPreviewPort::install(&port);
    CashSaleDealPrintouts programPrintouts;
    printouts = &programPrintouts;
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
    deal->setPrice(1000);
    {
        auto window = billOfSale(deal);
        activate(*window);
        QString shownTitle;
        QWidget* shownParent = nullptr;
        WindowTesting::whenModal("fuvFrmPrintPreview", [&](QWidget* preview) {
            shownTitle = preview->windowTitle();
            shownParent = preview->parentWidget();
            saveWindowScreenshot(*preview, QStringLiteral("qevFrmBOSSaleInfo-preview.png"));
            preview->close();
        });
        QTest::mouseClick(child<QPushButton>(*window, "cmdPrintPreview"), Qt::LeftButton);
        EXPECT_EQ(shownTitle, QStringLiteral("Print Preview - Bill of Sale"));
        EXPECT_EQ(shownParent, window.get());
    }
    fuvClsPreviewPort::install(nullptr);
    EXPECT_TRUE(takeBoxes().isEmpty());
}

// The salesperson list's choice reaches the deal however it is made: the
// arrow keys, typing or the window setting the index; ticking Read Only by
// code locks the fields as a click does.
TEST_F(BillOfSaleWindowTest, TheSalespersonAndReadOnlyFollowKeysAndCode)
{
    const qint32 ann = EmployeeRows::add(*db->connect(), QStringLiteral("ann"), QString(), {});
    const qint32 bob = EmployeeRows::add(*db->connect(), QStringLiteral("bob"), QString(), {});
    auto window = billOfSale(saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1));
    activate(*window);
    auto* salesperson = child<QComboBox>(*window, "cboSalesperson");
    const int annRow = salesperson->findData(ann);
    const int bobRow = salesperson->findData(bob);
    ASSERT_GE(annRow, 0);
    ASSERT_GE(bobRow, 0);
    salesperson->setCurrentIndex(annRow);
    EXPECT_EQ(window->deal()->salespersonID(), ann);
    EXPECT_EQ(window->deal()->SalesPerson(), salesperson->itemText(annRow));
    salesperson->setFocus();
    QTest::keyClick(salesperson, bobRow > annRow ? Qt::Key_Down : Qt::Key_Up);
    if (salesperson->view()->isVisible())
        salesperson->hidePopup();
    ASSERT_EQ(salesperson->currentIndex(), annRow + (bobRow > annRow ? 1 : -1));
    EXPECT_EQ(window->deal()->salespersonID(), salesperson->currentData().toInt());

    auto* readOnly = child<QCheckBox>(*window, "chkReadOnly");
    auto* price = child<fuvCtlNumberBox>(*window, "numPrice");
    ASSERT_TRUE(price->isEnabled());
    readOnly->setChecked(true);
    EXPECT_FALSE(price->isEnabled());
    readOnly->setChecked(false);
    EXPECT_TRUE(price->isEnabled());
}

TEST_F(BillOfSaleWindowTest, LockedPickListsStayEnabledButKeepTheirChoice)
{
    EmployeeRows::add(*db->connect(), QStringLiteral("ann"), QString(), {});
    EmployeeRows::add(*db->connect(), QStringLiteral("bob"), QString(), {});
    auto window = billOfSale(saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1));
    activate(*window);
    auto* readOnly = child<QCheckBox>(*window, "chkReadOnly");
    QList<QComboBox*> lists;
    for (const char* name : {"cboSalesperson", "cboTradeInBody", "cboTradeInMake",
                             "cboTradeInModel", "cboTradeInTitle"})
        lists.append(child<QComboBox>(*window, name));
    for (QComboBox* state : window->findChildren<QComboBox*>(QStringLiteral("cboBuyerState")))
        lists.append(state);
    ASSERT_EQ(lists.size(), 7);
    // Two entries at least in every list, so a free list can move on.
    for (QComboBox* list : lists) {
        while (list->count() < 2)
            list->addItem(QStringLiteral("Entry %1").arg(list->count()));
    }
    const auto pressDown = [](QComboBox* list) {
        list->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(list, Qt::Key_Down);
        if (list->view()->isVisible())
            list->hidePopup();
    };
    for (const bool locked : {true, false}) {
        readOnly->setChecked(locked);
        for (QComboBox* list : lists) {
            const std::string name = list->objectName().toStdString();
            list->setCurrentIndex(0);
            EXPECT_TRUE(list->isEnabled()) << name << locked;
            pressDown(list);
            // The models are listed anew when the make box is left, so a
            // free model list is not checked for its move.
            if (locked || list->objectName() != QStringLiteral("cboTradeInModel")) {
                EXPECT_EQ(list->currentIndex(), locked ? 0 : 1) << name << locked;
            }
            if (locked) {
                QTest::mouseClick(list, Qt::LeftButton);
                EXPECT_FALSE(list->view()->isVisible()) << name;
                list->hidePopup();
                if (list->isEditable()) {
                    const QString before = list->currentText();
                    QTest::keyClicks(list->lineEdit(), QStringLiteral("zz"));
                    EXPECT_EQ(list->currentText(), before) << name;
                }
            }
        }
    }
}

// A stored sale's trade-in lists the colours stored for its car.
TEST_F(BillOfSaleWindowTest, AStoredSalesTradeInShowsItsColours)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004352"));
    std::unique_ptr<qevClsDeal> sale = saleOf(stock, 1);
    QList<qint32> closed;
    qevClsErrorMsgs errors;
    ASSERT_EQ(sellTakingInTrade(*sale, QStringLiteral("2T1BR32E05C000001"), closed, errors), 1)
        << errors.Display().toStdString();
    execute(QStringLiteral("INSERT INTO tblCarColors (ID, Color) VALUES (9901, 'Teal Mist'), "
                           "(9902, 'Dune')"));
    execute(QStringLiteral("INSERT INTO tblCarColor (ID, Color_ID, Vin) VALUES "
                           "(9901, 9901, '2T1BR32E05C000001'), (9902, 9902, '2T1BR32E05C000001')"));

    auto window = billOfSale(stored(stock));
    auto* grid = child<QTableWidget>(*window, "flxTradeInList");
    ASSERT_EQ(grid->rowCount(), 1);
    ASSERT_NE(grid->item(0, 3), nullptr);
    EXPECT_EQ(grid->item(0, 3)->text(), QStringLiteral("Teal Mist, Dune"));
}

// Unlocking a stored wholesale sale (Space on "Read Only", Yes to the
// removal) frees every box the lock held, the four fee boxes included.
TEST_F(BillOfSaleWindowTest, UnlockingAStoredWholesaleSaleFreesItsFeeBoxes)
{
    const qint32 stock = stockCar(QStringLiteral("1HGCM82633A004352"));
    std::unique_ptr<qevClsDeal> sale = saleOf(stock, 2);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    auto window = billOfSale(stored(stock));
    window->showStored();
    activate(*window);
    const char* const fees[] = {"numRecordingFee", "numTitleFee", "numLicenseFee",
                                "numOptionalEquipandAccessories", "numPrice"};
    for (const char* fee : fees)
        EXPECT_FALSE(child<QWidget>(*window, fee)->isEnabled()) << fee;

    auto* readOnly = child<QCheckBox>(*window, "chkReadOnly");
    readOnly->setFocus();
    boxes.answerNext(MessageBox::Answer::Yes);
    QTest::keyClick(readOnly, Qt::Key_Space);
    ASSERT_FALSE(readOnly->isChecked()) << takeBoxes().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(child<QRadioButton>(*window, "optWholesale")->isChecked());
    for (const char* fee : fees)
        EXPECT_TRUE(child<QWidget>(*window, fee)->isEnabled()) << fee;
}

// Filling the window with a second buyer shows that buyer but leaves
// "Second Buyer Present" as it was.
TEST_F(BillOfSaleWindowTest, ASecondBuyerShownLeavesSecondBuyerPresentAlone)
{
    std::shared_ptr<qevClsDeal> deal = saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1);
    deal->buyer().setBuyer2(customer(QStringLiteral("Okafor"), QStringLiteral("987-65-4321")));
    auto window = billOfSale(deal);
    EXPECT_EQ(window->findChildren<QLineEdit*>(QStringLiteral("txtBuyerLastName")).size(), 2);
    bool shown = false;
    for (QLineEdit* last : window->findChildren<QLineEdit*>(QStringLiteral("txtBuyerLastName")))
        shown = shown || last->text() == QStringLiteral("Okafor");
    EXPECT_TRUE(shown);
    EXPECT_FALSE(child<QCheckBox>(*window, "chkBuyer2")->isChecked());
}

// A birth date not known shows as 1/1/1900, on a cleared tab too.
TEST_F(BillOfSaleWindowTest, ABirthDateNotKnownShowsAs1900)
{
    auto window = billOfSale(saleOf(stockCar(QStringLiteral("1HGCM82633A004352")), 1));
    const QList<QDateEdit*> births =
        window->findChildren<QDateEdit*>(QStringLiteral("calDateOfBirth"));
    ASSERT_EQ(births.size(), 2);
    QStringList shown;
    for (QDateEdit* birth : births)
        shown.append(birth->findChild<QLineEdit*>()->text());
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("1/1/1900"), QStringLiteral("4/2/1980")}));
    window->resetCustomer(0);
    window->resetCustomer(1);
    for (QDateEdit* birth : births)
        EXPECT_EQ(birth->findChild<QLineEdit*>()->text(), QStringLiteral("1/1/1900"));
}
