#include "CompleteContract.h"
#include "NoteDealMainWindow.h"
#include "RecordingNoteDealPrintouts.h"
#include "app/ui/qevFrmMainForm.h"
#include "common/fuvClsDataPair.h"
#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsAddress.h"
#include "contract/fuvClsAmountFinanced.h"
#include "contract/fuvClsCompanionProgram.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsContractWizDb.h"
#include "contract/fuvClsInsurance.h"
#include "contract/fuvClsNoteDealPrintouts.h"
#include "contract/fuvClsPaymentSchedule.h"
#include "contract/fuvClsPerson.h"
#include "contract/fuvClsPhone.h"
#include "contract/fuvClsVehicle.h"
#include "contract/ui/fuvClsMainFormWizardHost.h"
#include "contract/ui/fuvFrmContractSummary.h"
#include "contract/ui/fuvFrmMain.h"
#include "contract/ui/fuvFrmSubmitContracts.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/CashSaleFile.h"
#include "deal/qevClsBuyer.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "parties/qevClsPerson.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsWayPaid.h"
#include "payments/ui/PaymentDeskWindows.h"
#include "payments/ui/WayPaidFrame.h"
#include "payments/ui/qevFrmMakePayment.h"
#include "platform/DataFolder.h"
#include "platform/DbConnection.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "service/LoginOutcome.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"
#include "support/FakePreviewPort.h"
#include "support/ScriptedMessageBox.h"
#include "support/StoredSale.h"
#include "support/TemporaryRegistry.h"
#include "support/TestDatabase.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace ContractWizardWindowsTest {

using Answer = MessageBoxPort::Answer;

void screenshot(QWidget& window, const QString& fileName)
{
    QString folder = qEnvironmentVariable("DXM_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::temp().filePath(QStringLiteral("dxm-test-output"));
    QDir().mkpath(folder);
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(fileName)));
}

// The visible top-level window with that title, if any.
QWidget* shownWindow(const QString& title)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowTitle() == title)
            return widget;
    return nullptr;
}

void click(QWidget* window, const char* button)
{
    ASSERT_NE(window, nullptr);
    auto* target = window->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(target, nullptr) << button;
    QTest::mouseClick(target, Qt::LeftButton);
}

class ContractWizardWindows : public NoteDealMainWindow {
protected:
    void addFeatures(MainFormFeatures& features) override
    {
        features.add(QStringLiteral("cmdUnsubmittedContracts"),
                     fuvClsMainFormWizardHost::unsubmitted(services));
        features.add(QStringLiteral("cmdRemoveDeal"),
                     fuvClsMainFormWizardHost::editRemoveDeal(services));
    }
    // A complete contract for the stocked car: Ana Garza buys it for
    // 6,000.00 in 24 monthly payments, paying the down payment given.
    static void fillContract(fuvClsContract& contract, qint32 stock, double down)
    {
        CompleteContract::fill(contract, stock, QStringLiteral("1FTRX18W1XKA12345"), down);
    }
    // Note Deal on the stocked car, with its complete contract; the
    // wizard's host.
    fuvClsMainFormWizardHost* noteDealFor(qint32 stock, double down)
    {
        openNoteDeal();
        auto* host = form->findChild<fuvClsMainFormWizardHost*>();
        if (host)
            fillContract(*host->wizard()->Contract(), stock, down);
        return host;
    }
    // Stocks the car "1FTRX18W1XKA12345" and opens Note Deal on its complete
    // contract.
    fuvClsMainFormWizardHost* noteDealOnStockedCar(qint32& stock, double down)
    {
        stock = StoredSale(*db.connect()).addCar(QStringLiteral("1FTRX18W1XKA12345"));
        return noteDealFor(stock, down);
    }
    // The amount-financed page's "Etag fee" box, wherever the wizard shows it.
    static QCheckBox* etagBox()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = window->findChild<QCheckBox*>(QStringLiteral("chkChargeEtagFee")))
                return box;
        return nullptr;
    }
    // Cancels the wizard as the user does, answering Yes.
    void closeWizard(fuvClsMainFormWizardHost& host)
    {
        boxes.answerNext(Answer::Yes);
        host.wizard()->Cancel();
        QApplication::processEvents();
    }
    QString contractsFolder() const { return client.getUnsubmittedContractPath(); }
    void saveContract(const QString& name, qint32 stock, const QString& buyer) const
    {
        fuvClsContract contract;
        contract.vehicle()->setStockNumber(stock);
        contract.vehicle()->setVin(QStringLiteral("1FTRX18W1XKA12345"));
        contract.Buyer1()->setFirstName(buyer);
        contract.Buyer1()->setLastName(QStringLiteral("Garza"));
        QDir().mkpath(contractsFolder());
        ASSERT_TRUE(contract.ExportDocument(QDir(contractsFolder()).filePath(name)));
    }
    // Opens the wizard; its print page tells at once what it finds of the
    // contract printer (none is set here), and only that: on a machine
    // without printers it says nothing, since the contract goes to a file.
    void openNoteDeal()
    {
        click(form.get(), "cmdNoteDeal");
        const QStringList printerTitles{QStringLiteral("Contract Printer Not Specified")};
        for (const auto& request : boxes.shown())
            EXPECT_TRUE(printerTitles.contains(request.title)) << request.title.toStdString();
        boxes.clear();
    }
    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(contractsFolder());
        QFile file(QDir(contractsFolder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(ContractWizardWindows, NoteDealOpensTheWizardAndClosingItReturnsToTheMainWindow)
{
    openNoteDeal();
    QWidget* page = shownWindow(QStringLiteral("Contract Wizard"));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->isBusy());
    screenshot(*page, QStringLiteral("contract-wizard-first-page.png"));
    // Back on the first page goes nowhere.
    click(page, "cmdBack");
    EXPECT_EQ(shownWindow(QStringLiteral("Contract Wizard")), page);
    // Next without a salesperson stays; Cancel asks and closes.
    click(page, "cmdNext");
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("No Salesperson Selected"));
    EXPECT_EQ(shownWindow(QStringLiteral("Contract Wizard")), page);
    boxes.answerNext(Answer::No);
    click(page, "cmdCancel");
    EXPECT_EQ(shownWindow(QStringLiteral("Contract Wizard")), page);
    boxes.answerNext(Answer::Yes);
    click(page, "cmdCancel");
    QApplication::processEvents();
    EXPECT_EQ(boxes.shown().at(1).title, QStringLiteral("Cancel Contract Wizard?"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isBusy());
    EXPECT_EQ(shownWindow(QStringLiteral("Contract Wizard")), nullptr);
}

TEST_F(ContractWizardWindows, EscapeOnAPageIsTheCloseBoxAndSaveCancelKeepsTheWizardOpen)
{
    openNoteDeal();
    QWidget* first = shownWindow(QStringLiteral("Contract Wizard"));
    auto* salesperson = first->findChild<QComboBox*>(QStringLiteral("cboSalespersonId"));
    ASSERT_GT(salesperson->count(), 1);
    salesperson->setCurrentIndex(1);
    click(first, "cmdNext");
    QWidget* second = shownWindow(QStringLiteral("Contract Wizard"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    boxes.answerNext(Answer::Cancel);
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Save Before Closing?"));
    EXPECT_TRUE(second->isVisible());
    boxes.answerNext(Answer::No);
    QTest::keyClick(second, Qt::Key_Escape);
    // The wizard closes through queued events; a loaded machine needs more
    // than one turn of the event loop (the bound only ends a hang).
    const QPointer<QWidget> closing(second);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !closing || !closing->isVisible(); }, 60000));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ContractWizardWindows, UnsubmittedContractsListsReopensAndDeletes)
{
    saveContract(QStringLiteral("123.xml"), 123, QStringLiteral("Ana"));
    saveContract(QStringLiteral("124.xml"), 124, QStringLiteral("Luis"));
    writeFile(QStringLiteral("notes.xml"), "<Letter/>");
    click(form.get(), "cmdUnsubmittedContracts");
    auto* window =
        qobject_cast<fuvFrmSubmitContracts*>(shownWindow(QStringLiteral("Unsubmitted Contracts")));
    ASSERT_NE(window, nullptr);
    // The list is read once its grid has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The foreign file is reported and left out.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().at(0).text.contains(QStringLiteral("notes.xml")));
    ASSERT_EQ(window->grid()->rowCount(), 2);
    EXPECT_EQ(window->grid()->item(0, 1)->text(), QStringLiteral("Ana Garza"));
    screenshot(*window, QStringLiteral("unsubmitted-contracts.png"));

    boxes.answerNext(Answer::Yes);
    click(window, "cmdRemoveContract");
    EXPECT_FALSE(QFile::exists(QDir(contractsFolder()).filePath(QStringLiteral("123.xml"))));
    // The row below moves up and the grid keeps a blank last row.
    ASSERT_EQ(window->grid()->rowCount(), 2);
    EXPECT_EQ(window->grid()->item(0, 1)->text(), QStringLiteral("Luis Garza"));
    EXPECT_EQ(window->grid()->item(1, 1), nullptr);
    window->grid()->setCurrentCell(1, 0);
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("cmdNext"))->isEnabled());
    // The blank row is never highlighted, reached by the arrows or a click.
    QTableWidget* grid = window->grid();
    grid->setCurrentCell(0, 0);
    EXPECT_TRUE(grid->selectionModel()->hasSelection());
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_FALSE(grid->selectionModel()->hasSelection());
    grid->setCurrentCell(0, 0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 2)).center());
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_FALSE(grid->selectionModel()->hasSelection());

    window->grid()->setCurrentCell(0, 0);
    click(window, "cmdNext");
    QWidget* page = shownWindow(QStringLiteral("Contract Wizard"));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(window->isVisible());
    // Opening is over: no busy pointer, the window's own text and buttons back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("lblInstructions"))
                    ->text()
                    .startsWith(QStringLiteral("Select an unsubmitted contract")));
    EXPECT_TRUE(window->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isEnabled());
    EXPECT_TRUE(window->grid()->isEnabled());
    // Read-only: Cancel on the first page finishes without a question.
    EXPECT_TRUE(page->findChild<QPushButton*>(QStringLiteral("cmdEditContract"))->isVisible());
    click(page, "cmdCancel");
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(window->grid()->rowCount(), 1);
    click(window, "cmdCancel");
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isBusy());
}

TEST_F(ContractWizardWindows, AnEmptyFolderSaysSoAndOffersNothingToOpen)
{
    // Closing the list is the wizard's way back: the program's printer
    // follows the system's default on letter paper again and the flag that
    // leaves out a buyers guide is cleared.
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setPageSize(QPageSize(QPageSize::Legal));
    form->setSpanishCounty(true);
    click(form.get(), "cmdUnsubmittedContracts");
    auto* window = shownWindow(QStringLiteral("Unsubmitted Contracts"));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("cmdNext"))->isEnabled());
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("cmdRemoveContract"))->isEnabled());
    click(window, "cmdCancel");
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_FALSE(form->SpanishCounty());
}

// The stand-alone host exchanges "Contract.xml" in the current directory and
// answers a submission with a box alone; the wizard takes it as submitted.
TEST_F(ContractWizardWindows, TheStandAloneHostStoresNothingYetTheContractCountsAsSubmitted)
{
    QTemporaryDir current;
    ASSERT_TRUE(current.isValid());
    struct BackAtTheEnd {
        QString path = QDir::currentPath();
        ~BackAtTheEnd() { QDir::setCurrent(path); }
    } before;
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    const qint64 deals =
        db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblDeal")).toLongLong();
    // The host's controller loads the dealership's settings: its fees.
    db.connect()->execute(QStringLiteral("UPDATE tblInitialValues SET Title_Fee = 33.5"));
    {
        fuvFrmMain host(db.folder());
        EXPECT_DOUBLE_EQ(host.wizard()->Contract()->AmountFinanced()->TitleFee(), 33.5);
        host.show();
        // Both commands stand on the menu bar itself.
        QStringList onTheBar;
        for (QAction* action : host.menuBar()->actions())
            onTheBar << action->objectName() + u'=' + action->text();
        EXPECT_EQ(onTheBar, (QStringList{QStringLiteral("mnuExportXml=Export XML"),
                                         QStringLiteral("mnuImportXml=Import XML")}));
        fuvClsContractWizDb& wizard = *host.wizard();
        wizard.Contract()->vehicle()->setStockNumber(88);
        host.exportXml();
        const QString exchanged = QDir(current.path()).filePath(QStringLiteral("Contract.xml"));
        EXPECT_TRUE(QFile::exists(exchanged));
        EXPECT_FALSE(QFile::exists(QDir(db.folder()).filePath(QStringLiteral("Contract.xml"))));
        host.importXml();
        while (wizard.pageShown() < fuvClsContractWizDb::ContractSummaryPage)
            wizard.ShowNext();
        boxes.clear();
        boxes.answerNext(Answer::Ok);
        wizard.ShowNext();
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown().at(0).text, QStringLiteral("Submit Contract Here."));
        EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Submit Contract"));
        EXPECT_TRUE(wizard.Submitted());
        EXPECT_TRUE(wizard.ReadOnly());
        EXPECT_EQ(wizard.pageShown(), fuvClsContractWizDb::PrintContractPage);
        // The backup and the imported file both go.
        EXPECT_FALSE(QFile::exists(QDir(db.folder()).filePath(QStringLiteral("Contracts/88.xml"))));
        EXPECT_FALSE(QFile::exists(exchanged));
        screenshot(host, QStringLiteral("contract-wizard-standalone-host.png"));
    }
    EXPECT_EQ(db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblDeal")).toLongLong(),
              deals);
}

TEST_F(ContractWizardWindows, AnIncompleteContractIsRefusedWithTheDealsOwnChecks)
{
    openNoteDeal();
    auto* host = form->findChild<fuvClsMainFormWizardHost*>();
    ASSERT_NE(host, nullptr);
    // A contract with no buyer, no car and no terms: the deal made from it
    // does not pass the deal's checks, and nothing is stored.
    const qint64 deals =
        db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblDeal")).toLongLong();
    EXPECT_EQ(host->wizard()->SubmitContractResult(), -1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Error."));
    EXPECT_TRUE(boxes.shown().at(0).text.startsWith(
        QStringLiteral("The following errors were found with the contract values. : ")));
    EXPECT_EQ(db.connect()->scalar(QStringLiteral("SELECT COUNT(*) FROM tblDeal")).toLongLong(),
              deals);
}

TEST_F(ContractWizardWindows, ASubmittedContractIsStoredAsItsNoteDeal)
{
    qint32 stock = -1;
    auto* host = noteDealOnStockedCar(stock, 0);
    ASSERT_NE(host, nullptr);
    boxes.clear();
    // The waiting window stays up until the result box is answered.
    bool waitingAtTheBox = false;
    boxes.onShow([&waitingAtTheBox] {
        waitingAtTheBox = shownWindow(QStringLiteral("Processing Information")) != nullptr;
    });
    EXPECT_EQ(host->wizard()->SubmitContractResult(), 1);
    boxes.onShow({});
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Success!"))
        << boxes.shown().last().text.toStdString();
    EXPECT_TRUE(waitingAtTheBox);
    EXPECT_EQ(shownWindow(QStringLiteral("Processing Information")), nullptr);
    EXPECT_EQ(
        db.connect()
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM tblNote WHERE Stock_Number = ?"), {stock})
            .toLongLong(),
        1);
}

// Nobody ticks "Etag fee" on a new note deal: the amount-financed page starts
// with it checked, so the deal is charged the 5.00 and finances it.
TEST_F(ContractWizardWindows, ANewNoteDealCarriesTheEtagFeeInItsChargesAndAmountFinanced)
{
    qint32 stock = -1;
    auto* host = noteDealOnStockedCar(stock, 0);
    ASSERT_NE(host, nullptr);
    QCheckBox* etag = etagBox();
    ASSERT_NE(etag, nullptr);
    EXPECT_TRUE(etag->isChecked());
    // 6,000.00 with no down payment, no tax and no other charge.
    const auto af = host->wizard()->Contract()->AmountFinanced();
    EXPECT_NEAR(af->EtagFee(), 5.00, 0.005);
    EXPECT_NEAR(af->TotalItemizedCharges(), 5.00, 0.005);
    EXPECT_NEAR(af->AmountFinanced(), 6005.00, 0.005);
    boxes.clear();
    ASSERT_EQ(host->wizard()->SubmitContractResult(), 1);
    const auto c = db.connect();
    EXPECT_NEAR(c->scalar(QStringLiteral("SELECT Itemized_Amount FROM tblMiscContractCharges "
                                         "WHERE Stock_Number = ? AND Itemized_Code = 26"),
                          {stock})
                    .toDouble(),
                5.00, 0.005);
    EXPECT_NEAR(
        c->scalar(QStringLiteral("SELECT Initial_Principal FROM tblNote WHERE Stock_Number = ?"),
                  {stock})
            .toDouble(),
        6005.00, 0.005);
}

// An insurance that expired before the contract date is no reason to refuse
// the deal: the deal's checks do not look at the expiry, and the account's
// warning shows it later. The deal keeps the date as entered.
TEST_F(ContractWizardWindows, AnInsuranceExpiredBeforeTheContractDateIsStoredAsEntered)
{
    qint32 stock = -1;
    auto* host = noteDealOnStockedCar(stock, 0);
    ASSERT_NE(host, nullptr);
    const QDate expired = QDate::currentDate().addYears(-5);
    host->wizard()->Contract()->Insurance()->setExpiration(expired);
    boxes.clear();
    EXPECT_EQ(host->wizard()->SubmitContractResult(), 1);
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Success!"))
        << boxes.shown().last().text.toStdString();
    EXPECT_EQ(db.connect()
                  ->scalar(QStringLiteral(
                               "SELECT Expiration_Date FROM tblInsurance WHERE Stock_Number = ?"),
                           {stock})
                  .toDate(),
              expired);
}

TEST_F(ContractWizardWindows, ASavedCashSaleReopensInTheBillOfSale)
{
    StoredSale sales(*db.connect());
    const qint32 stock = sales.addCar(QStringLiteral("2HGFA16578H123456"));
    qevClsDeal sale;
    sale.setStocknum(stock);
    sale.car().fromStock(stock);
    QString reason;
    QDir().mkpath(contractsFolder());
    ASSERT_TRUE(CashSaleFile(contractsFolder()).write(sale, &reason)) << reason.toStdString();
    click(form.get(), "cmdUnsubmittedContracts");
    // The list closes itself (and may already be deleted) once the bill of sale closes.
    QPointer<fuvFrmSubmitContracts> window =
        qobject_cast<fuvFrmSubmitContracts*>(shownWindow(QStringLiteral("Unsubmitted Contracts")));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_EQ(window->grid()->rowCount(), 1);
    window->grid()->setCurrentCell(0, 0);
    bool billOfSale = false;
    WindowTesting::whenModal("qevFrmBOSSaleInfo", [&billOfSale, &window](QWidget* shown) {
        billOfSale = true;
        // The list waits behind the bill of sale, locked, with no busy pointer.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("lblInstructions"))->text(),
                  QStringLiteral("Loading contract for editing..."));
        EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isEnabled());
        EXPECT_FALSE(window->grid()->isEnabled());
        static_cast<QDialog*>(shown)->reject();
    });
    click(window, "cmdNext");
    QApplication::processEvents();
    EXPECT_TRUE(billOfSale);
    // Back at the main window once the bill of sale closes.
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_TRUE(form->isVisible());
}

// A saved cash sale is listed and opened whatever its root element is
// called: only its name makes it a cash sale.
TEST_F(ContractWizardWindows, ASavedCashSaleUnderAnotherRootIsListedAndReopens)
{
    StoredSale sales(*db.connect());
    const qint32 stock = sales.addCar(QStringLiteral("2HGFA16578H123456"));
    qevClsDeal sale;
    sale.setStocknum(stock);
    sale.car().fromStock(stock);
    QDir().mkpath(contractsFolder());
    fuvModXml::saveElement(sale.ExportElement(QStringLiteral("qevClsDeal")),
                           QDir(contractsFolder()).filePath(CashSaleFile::fileName(stock)));
    click(form.get(), "cmdUnsubmittedContracts");
    QPointer<fuvFrmSubmitContracts> window =
        qobject_cast<fuvFrmSubmitContracts*>(shownWindow(QStringLiteral("Unsubmitted Contracts")));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.shown().at(0).text.toStdString();
    ASSERT_EQ(window->grid()->rowCount(), 1);
    window->grid()->setCurrentCell(0, 0);
    bool billOfSale = false;
    WindowTesting::whenModal("qevFrmBOSSaleInfo", [&billOfSale](QWidget* shown) {
        billOfSale = true;
        static_cast<QDialog*>(shown)->reject();
    });
    click(window, "cmdNext");
    QApplication::processEvents();
    EXPECT_TRUE(billOfSale);
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.shown().at(0).text.toStdString();
}

TEST_F(ContractWizardWindows, AnUnsubmittedCashSaleIsListedWithItsDealNextToAContract)
{
    saveContract(QStringLiteral("124.xml"), 124, QStringLiteral("Luis"));
    StoredSale sales(*db.connect());
    const qint32 stock = sales.addCar(QStringLiteral("2HGFA16578H123456"));
    qevClsDeal sale;
    sale.setStocknum(stock);
    sale.car().fromStock(stock);
    sale.car().setLicensePlateNumber(QStringLiteral("KX-4410"));
    sale.setSellDate(QDate(2026, 5, 14));
    sale.buyer().Buyer1().setFirstName(QStringLiteral("Rosa"));
    sale.buyer().Buyer1().setLastName(QStringLiteral("Ibarra"));
    QString reason;
    QDir().mkpath(contractsFolder());
    ASSERT_TRUE(CashSaleFile(contractsFolder()).write(sale, &reason)) << reason.toStdString();
    // A damaged cash sale is told and left out; the file stays where it is.
    writeFile(QStringLiteral("BOS999.xml"), "<BOS><cut");

    click(form.get(), "cmdUnsubmittedContracts");
    auto* window =
        qobject_cast<fuvFrmSubmitContracts*>(shownWindow(QStringLiteral("Unsubmitted Contracts")));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().at(0).text.contains(QStringLiteral("BOS999.xml")));
    EXPECT_TRUE(QFile::exists(QDir(contractsFolder()).filePath(QStringLiteral("BOS999.xml"))));
    QTableWidget* grid = window->grid();
    ASSERT_EQ(grid->rowCount(), 2);
    int cashRow = -1;
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->item(row, 5)->text() == QStringLiteral("2HGFA16578H123456"))
            cashRow = row;
    }
    ASSERT_NE(cashRow, -1);
    const QStringList cells{grid->item(cashRow, 0)->text(), grid->item(cashRow, 1)->text(),
                            grid->item(cashRow, 4)->text()};
    EXPECT_EQ(cells, (QStringList{QStringLiteral("5/14/2026"),
                                  QStringLiteral("Ibarra, Rosa"), QStringLiteral("KX-4410")}));
    EXPECT_EQ(grid->item(cashRow, 2)->text(), sale.car().Make());
    EXPECT_EQ(grid->item(cashRow, 3)->text(), sale.car().Model());
    EXPECT_FALSE(sale.car().Make().isEmpty());
    // The contract's buyer reads first name first.
    EXPECT_EQ(grid->item(1 - cashRow, 1)->text(), QStringLiteral("Luis Garza"));
    screenshot(*window, QStringLiteral("unsubmitted-cash-sale.png"));
}

// Pays the asked amount in cash at the Receive Payment window once it is up;
// tells whether the waiting window stood behind it and what was asked.
struct CashAtTheDesk {
    bool waitingShown = false;
    QString asked;
};
std::shared_ptr<CashAtTheDesk> payCashWhenAsked(double amount)
{
    auto seen = std::make_shared<CashAtTheDesk>();
    WindowTesting::whenModal("qevFrmMakePayment", [seen, amount](QWidget* shown) {
        auto* window = static_cast<qevFrmMakePayment*>(shown);
        QWidget* waiting = shownWindow(QStringLiteral("Processing Information"));
        seen->waitingShown = waiting != nullptr;
        if (waiting)
            screenshot(*waiting, QStringLiteral("waiting-window.png"));
        seen->asked = window->findChild<QLabel*>(QStringLiteral("lblInfo"))->text();
        WayPaidFrame* frame = window->wayPaid();
        frame->cboWayPaid()->setCurrentIndex(frame->cboWayPaid()->findText(QStringLiteral("Cash")));
        frame->numAmount()->setValue(amount);
        click(frame, "cmdAdd");
        click(window, "cmdMakePayment");
    });
    return seen;
}

// Picks the sold car with that VIN through the find-vehicle and results
// windows that Edit/Remove Deal opens.
void pickSoldCar(const QString& vin, std::shared_ptr<QString> caption)
{
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [vin, caption](QWidget* shown) {
        *caption = shown->windowTitle();
        shown->findChild<QLineEdit*>(QStringLiteral("mskVin"))->setText(vin);
        static_cast<qevFrmQueriesFindVehicle*>(shown)->search();
    });
    WindowTesting::whenModal("qevFrmQueryResults", [](QWidget* shown) { click(shown, "cmdOK"); });
}

qint64 countOf(TestDatabase& db, const QString& sql, qint32 stock)
{
    return db.connect()->scalar(sql, {stock}).toLongLong();
}

TEST_F(ContractWizardWindows, ADownPaymentIsTakenAtThePaymentDeskAndThePapersFollowTheWizard)
{
    qint32 stock = -1;
    auto* host = noteDealOnStockedCar(stock, 500);
    ASSERT_NE(host, nullptr);
    const auto desk = payCashWhenAsked(500);
    boxes.clear();
    EXPECT_EQ(host->wizard()->SubmitContractResult(), 1);
    EXPECT_EQ(desk->asked, QStringLiteral("Please make down payment for $500.00"));
    EXPECT_TRUE(desk->waitingShown);
    EXPECT_EQ(shownWindow(QStringLiteral("Processing Information")), nullptr);
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Success!"))
        << boxes.shown().last().text.toStdString();
    EXPECT_EQ(
        countOf(db, QStringLiteral("SELECT COUNT(*) FROM tblNote WHERE Stock_Number = ?"), stock),
        1);
    EXPECT_EQ(countOf(db, QStringLiteral("SELECT COUNT(*) FROM tblPaymentGroup WHERE StockNum = ?"),
                      stock),
              1);
    EXPECT_TRUE(papers.printed.isEmpty());
    // Closing the wizard prints the deal's papers; no trade-in, no equity
    // disclosure. The program's printer is handed back on letter paper after
    // the contract's legal paper.
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setPageSize(QPageSize(QPageSize::Legal));
    closeWizard(*host);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    const QString n = QString::number(stock);
    EXPECT_EQ(papers.printed,
              (QStringList{QStringLiteral("title ") + n, QStringLiteral("county ") + n,
                           QStringLiteral("guide ") + n, QStringLiteral("privacy ") + n}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isBusy());
}

// The figures of a figured contract stand through the submission, its down
// payment and the move to the print page, so the contract prints them.
TEST_F(ContractWizardWindows, ASubmittedContractReachesThePrintPageWithItsFigures)
{
    qint32 stock = -1;
    auto* host = noteDealOnStockedCar(stock, 500);
    ASSERT_NE(host, nullptr);
    const auto contract = host->wizard()->Contract();
    // A car with its make, so the vehicle page does not search the stock.
    contract->vehicle()->Make()->pair(1, QStringLiteral("Ford"));
    contract->Figure();
    ASSERT_TRUE(contract->Figured());
    const double charge = contract->FinanceCharge();
    const double apr = contract->ContractApr();
    const double total = contract->TotalOfPayments();
    const double payment = contract->ContractPayment();
    const double salePrice = contract->TotalSalePrice();
    ASSERT_GT(charge, 0);
    const auto expectFigures = [&](const char* when) {
        EXPECT_TRUE(contract->Figured()) << when;
        EXPECT_EQ(contract->FinanceCharge(), charge) << when;
        EXPECT_EQ(contract->ContractApr(), apr) << when;
        EXPECT_EQ(contract->TotalOfPayments(), total) << when;
        EXPECT_EQ(contract->ContractPayment(), payment) << when;
        EXPECT_EQ(contract->TotalSalePrice(), salePrice) << when;
    };
    fuvClsContractWizDb& wizard = *host->wizard();
    while (wizard.pageShown() < fuvClsContractWizDb::ContractSummaryPage)
        wizard.ShowNext();
    expectFigures("on the summary page");
    const auto desk = payCashWhenAsked(500);
    boxes.clear();
    wizard.ShowNext();
    ASSERT_TRUE(wizard.Submitted());
    QApplication::processEvents();
    EXPECT_EQ(wizard.pageShown(), fuvClsContractWizDb::PrintContractPage);
    expectFigures("on the print page");
}

TEST_F(ContractWizardWindows, TheSpanishCountyFlagLeavesOutOneBuyersGuide)
{
    qint32 stock = -1;
    auto* host = noteDealOnStockedCar(stock, 0);
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->wizard()->SubmitContractResult(), 1);
    form->setSpanishCounty(true);
    closeWizard(*host);
    const QString n = QString::number(stock);
    EXPECT_EQ(papers.printed,
              (QStringList{QStringLiteral("title ") + n, QStringLiteral("county ") + n,
                           QStringLiteral("privacy ") + n}));
    EXPECT_FALSE(form->SpanishCounty());
}

TEST_F(ContractWizardWindows, ACompanionProgramThatCannotStartIsPassedOverInSilence)
{
    const QString before = fuvClsCompanionProgram::configuredPath();
    fuvClsCompanionProgram::setConfiguredPath(QStringLiteral("/no/such/companion"));
    qint32 stock = -1;
    auto* host = noteDealOnStockedCar(stock, 0);
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->wizard()->SubmitContractResult(), 1);
    boxes.clear();
    closeWizard(*host);
    fuvClsCompanionProgram::setConfiguredPath(before);
    // Only the cancel question was asked; the papers were still printed.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Cancel Contract Wizard?"));
    EXPECT_FALSE(papers.printed.isEmpty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ContractWizardWindows, AnUnpaidDownPaymentStoresNothingAndADealRemovedAgainPrintsNothing)
{
    qint32 stock = -1;
    auto* host = noteDealOnStockedCar(stock, 500);
    ASSERT_NE(host, nullptr);
    WindowTesting::whenModal("qevFrmMakePayment",
                             [](QWidget* shown) { static_cast<QDialog*>(shown)->reject(); });
    boxes.clear();
    EXPECT_EQ(host->wizard()->SubmitContractResult(), -1);
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Error."));
    EXPECT_EQ(
        countOf(db, QStringLiteral("SELECT COUNT(*) FROM tblNote WHERE Stock_Number = ?"), stock),
        0);

    fillContract(*host->wizard()->Contract(), stock, 0);
    ASSERT_EQ(host->wizard()->SubmitContractResult(), 1);
    boxes.clear();
    // Edit Contract on the submitted contract, Yes to the removal question;
    // the waiting window stays up until the result box is answered.
    QStringList waitingAtBoxes;
    boxes.onShow([&waitingAtBoxes] {
        waitingAtBoxes << (shownWindow(QStringLiteral("Processing Information"))
                               ? QStringLiteral("waiting")
                               : QStringLiteral("none"));
    });
    boxes.answerNext(Answer::Yes);
    host->wizard()->setReadOnly(false);
    boxes.onShow({});
    EXPECT_EQ(waitingAtBoxes, (QStringList{QStringLiteral("none"), QStringLiteral("waiting")}));
    EXPECT_FALSE(host->wizard()->Submitted());
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Deal removed from database!"));
    EXPECT_EQ(boxes.shown().last().title, QStringLiteral("Success!"));
    EXPECT_EQ(shownWindow(QStringLiteral("Processing Information")), nullptr);
    closeWizard(*host);
    EXPECT_TRUE(papers.printed.isEmpty());
}

TEST_F(ContractWizardWindows, EditRemoveDealShowsAStoredNoteDealReadOnlyInTheWizard)
{
    qint32 stock = -1;
    auto* host = noteDealOnStockedCar(stock, 0);
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->wizard()->SubmitContractResult(), 1);
    closeWizard(*host);
    papers.printed.clear();
    boxes.clear();

    auto caption = std::make_shared<QString>();
    pickSoldCar(QStringLiteral("1FTRX18W1XKA12345"), caption);
    click(form.get(), "cmdRemoveDeal");
    EXPECT_EQ(*caption, QStringLiteral("Find Using Vehicle Description - Edit/Remove Deal"));
    // The deal picked is the main window's deal.
    EXPECT_EQ(form->deal().stocknum(), stock);
    QWidget* page = shownWindow(QStringLiteral("Contract Wizard"));
    ASSERT_NE(page, nullptr) << (boxes.shown().isEmpty() ? std::string()
                                                         : boxes.shown().last().text.toStdString());
    auto* reopened = form->findChild<fuvClsMainFormWizardHost*>();
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->wizard()->ReadOnly());
    EXPECT_TRUE(reopened->wizard()->Submitted());
    EXPECT_EQ(reopened->wizard()->Contract()->Buyer1()->LastName(), QStringLiteral("Garza"));
    EXPECT_NEAR(reopened->wizard()->Contract()->AmountFinanced()->CashPrice(), 6000.00, 0.005);
    // The main window stays visible behind the wizard, and busy.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isBusy());
    screenshot(*page, QStringLiteral("contract-wizard-edit-remove-deal.png"));
    // Closing it prints nothing again and frees the main window.
    click(page, "cmdCancel");
    QApplication::processEvents();
    EXPECT_TRUE(papers.printed.isEmpty());
    EXPECT_FALSE(form->isBusy());
}

// A wizard page that goes out of sight without the wizard's own close (a
// page that refused its close and was put away) leaves the main window
// usable again, whichever road opened the wizard.
TEST_F(ContractWizardWindows, AWizardPutOutOfSightGivesTheMainWindowBack)
{
    qint32 stock = -1;
    auto* host = noteDealOnStockedCar(stock, 0);
    ASSERT_NE(host, nullptr);
    QWidget* page = shownWindow(QStringLiteral("Contract Wizard"));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->isBusy());
    ASSERT_EQ(host->wizard()->SubmitContractResult(), 1);
    page->hide();
    QTRY_VERIFY_WITH_TIMEOUT(!form->isBusy(), 30000);
    EXPECT_TRUE(form->isVisible());
    boxes.clear();

    // The stored note deal opened again read-only, then put away.
    auto caption = std::make_shared<QString>();
    pickSoldCar(QStringLiteral("1FTRX18W1XKA12345"), caption);
    click(form.get(), "cmdRemoveDeal");
    page = shownWindow(QStringLiteral("Contract Wizard"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(form->isBusy());
    page->hide();
    QTRY_VERIFY_WITH_TIMEOUT(!form->isBusy(), 30000);
    EXPECT_TRUE(form->isVisible());
}

// A note deal stored without the fee (the clerk cleared the box) shows as it
// was stored when it is opened again: Edit/Remove Deal charges it nothing.
TEST_F(ContractWizardWindows, AStoredNoteDealWithoutTheEtagFeeReopensWithoutIt)
{
    qint32 stock = -1;
    auto* host = noteDealOnStockedCar(stock, 0);
    ASSERT_NE(host, nullptr);
    QCheckBox* etag = etagBox();
    ASSERT_NE(etag, nullptr);
    etag->click();
    ASSERT_FALSE(etag->isChecked());
    ASSERT_NEAR(host->wizard()->Contract()->AmountFinanced()->AmountFinanced(), 6000.00, 0.005);
    ASSERT_EQ(host->wizard()->SubmitContractResult(), 1);
    closeWizard(*host);
    boxes.clear();

    auto caption = std::make_shared<QString>();
    pickSoldCar(QStringLiteral("1FTRX18W1XKA12345"), caption);
    click(form.get(), "cmdRemoveDeal");
    auto* reopened = form->findChild<fuvClsMainFormWizardHost*>();
    ASSERT_NE(reopened, nullptr);
    const auto af = reopened->wizard()->Contract()->AmountFinanced();
    EXPECT_EQ(af->EtagFee(), 0.0);
    EXPECT_NEAR(af->AmountFinanced(), 6000.00, 0.005);
    QWidget* page = shownWindow(QStringLiteral("Contract Wizard"));
    ASSERT_NE(page, nullptr);
    click(page, "cmdCancel");
    QApplication::processEvents();
}

TEST_F(ContractWizardWindows, EditRemoveDealShowsAStoredCashSaleReadOnlyInTheBillOfSale)
{
    StoredSale sales(*db.connect());
    const qint32 stock = sales.addCar(QStringLiteral("2HGFA16578H123456"));
    sales.sellRetail(stock);
    // Whoever sold it is listed even after leaving.
    db.connect()->execute(
        QStringLiteral("UPDATE tblEmployee SET Current_Employee = ? WHERE ID = 1"), {false});
    auto caption = std::make_shared<QString>();
    pickSoldCar(QStringLiteral("2HGFA16578H123456"), caption);
    bool readOnly = false;
    QString salesperson;
    WindowTesting::whenModal("qevFrmBOSSaleInfo", [&readOnly, &salesperson](QWidget* shown) {
        readOnly = shown->findChild<QCheckBox*>(QStringLiteral("chkReadOnly"))->isChecked();
        salesperson = shown->findChild<QComboBox*>(QStringLiteral("cboSalesperson"))->currentText();
        static_cast<QDialog*>(shown)->reject();
    });
    click(form.get(), "cmdRemoveDeal");
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(salesperson.isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isBusy());
}

// The finder has closed by the time a chosen deal is found to be no sale:
// the message stands over a main window that is no longer busy.
TEST_F(ContractWizardWindows, EditRemoveDealSaysACarIsNotSoldOverAnIdleMainWindow)
{
    StoredSale sales(*db.connect());
    const qint32 stock = sales.addCar(QStringLiteral("2HGFA16578H123456"));
    sales.sellRetail(stock);
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [](QWidget* shown) {
        shown->findChild<QLineEdit*>(QStringLiteral("mskVin"))
            ->setText(QStringLiteral("2HGFA16578H123456"));
        static_cast<qevFrmQueriesFindVehicle*>(shown)->search();
    });
    // The sale is taken back while the results are up.
    WindowTesting::whenModal("qevFrmQueryResults", [this, stock](QWidget* shown) {
        db.connect()->execute(
            QStringLiteral("UPDATE tblDeal SET Sale_Type = 0 WHERE Stock_Number = ?"), {stock});
        click(shown, "cmdOK");
    });
    std::optional<bool> busyAtTheBox;
    boxes.onShow([this, &busyAtTheBox] {
        if (!busyAtTheBox)
            busyAtTheBox = form->isBusy();
    });
    click(form.get(), "cmdRemoveDeal");
    boxes.onShow({});
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text, QStringLiteral("Error: This vheicle is not sold."));
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Error."));
    ASSERT_TRUE(busyAtTheBox.has_value());
    EXPECT_FALSE(*busyAtTheBox);
    EXPECT_FALSE(form->isBusy());
}

TEST_F(ContractWizardWindows, PrintRecieptShowsTheReceiptLastSavedForTheContractsCar)
{
    FakePreviewPort previews;
    fuvClsContract contract;
    fillContract(contract, 4711, 0);
    auto page = std::make_unique<fuvFrmContractSummary>();
    page->setContract(QSharedPointer<fuvClsContract>(&contract, [](fuvClsContract*) {}));
    page->setSubmitted(true);
    page->show();
    auto* reprint = page->findChild<QPushButton*>(QStringLiteral("cmdReprintReciept"));
    ASSERT_TRUE(reprint->isVisible());
    ASSERT_TRUE(reprint->isEnabled());
    // None saved yet: the message, no window.
    boxes.clear();
    click(page.get(), "cmdReprintReciept");
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).text,
              QStringLiteral("Error loading last reciept.  This reciept cannot be reprinted."));
    EXPECT_TRUE(previews.windows().isEmpty());

    qevClsDeal paid;
    paid.setStocknum(4711);
    const auto group = std::make_shared<qevClsPaymentGroup>();
    group->paymentDate = QDate(2024, 3, 15);
    group->payerDisplay = QStringLiteral("Ana Garza");
    group->paymentList->addTendered(qevClsWayPaid::cash, 500);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(paid.printRecipt(QStringLiteral("down"), true, group, errors))
        << errors.Display().toStdString();
    FakePreviewPort::close(*previews.windows().at(0));
    click(page.get(), "cmdReprintReciept");
    ASSERT_EQ(previews.windows().size(), 2);
    EXPECT_EQ(previews.windows().at(1)->document.caption,
              QStringLiteral("Print Preview - Receipt"));
    EXPECT_EQ(previews.windows().at(1)->displays, 1);
    // Shown modally: the deal it paints from lives only as long as the click.
    EXPECT_TRUE(previews.windows().at(1)->modal);
    page.reset();
}

TEST_F(ContractWizardWindows, SearchInventoryPicksAnUnsoldCarWithTheFindVehicleWindow)
{
    qint32 stock = -1;
    auto* host = noteDealOnStockedCar(stock, 0);
    ASSERT_NE(host, nullptr);
    fuvClsContractWizDb& wizard = *host->wizard();
    auto caption = std::make_shared<QString>();
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [caption](QWidget* shown) {
        *caption = shown->windowTitle();
        shown->findChild<QLineEdit*>(QStringLiteral("mskVin"))
            ->setText(QStringLiteral("1FTRX18W1XKA12345"));
        static_cast<qevFrmQueriesFindVehicle*>(shown)->search();
    });
    WindowTesting::whenModal("qevFrmQueryResults", [](QWidget* shown) { click(shown, "cmdOK"); });
    boxes.clear();
    // Arriving on the vehicle page without a car searches the inventory.
    while (wizard.pageShown() < fuvClsContractWizDb::SelectVehiclePage) {
        const qint16 before = wizard.pageShown();
        wizard.ShowNext();
        ASSERT_NE(wizard.pageShown(), before)
            << (boxes.shown().isEmpty() ? std::string() : boxes.shown().last().text.toStdString());
    }
    EXPECT_EQ(*caption, QStringLiteral("Find Using Vehicle Description - Note Deal"));
    EXPECT_EQ(wizard.Contract()->vehicle()->StockNumber(), stock);
    EXPECT_EQ(wizard.Contract()->vehicle()->Make()->value().toString(),
              QStringLiteral("Alpha Motors"));
    // A sold car is not offered: the search finds nothing, and the contract
    // is left without a car.
    StoredSale(*db.connect()).sellRetail(stock);
    wizard.Contract()->vehicle()->setStockNumber(-5);
    WindowTesting::whenModal("qevFrmQueriesFindVehicle", [](QWidget* shown) {
        shown->findChild<QLineEdit*>(QStringLiteral("mskVin"))
            ->setText(QStringLiteral("1FTRX18W1XKA12345"));
        static_cast<qevFrmQueriesFindVehicle*>(shown)->search();
        static_cast<QDialog*>(shown)->reject();
    });
    boxes.clear();
    click(shownWindow(QStringLiteral("Contract Wizard")), "cmdSearch");
    ASSERT_FALSE(boxes.shown().isEmpty());
    EXPECT_TRUE(boxes.shown().last().text.contains(QStringLiteral("produced 0 records")));
    EXPECT_EQ(wizard.Contract()->vehicle()->StockNumber(), -1);
    EXPECT_TRUE(wizard.Contract()->vehicle()->Make()->value().toString().isEmpty());
}

} // namespace ContractWizardWindowsTest
