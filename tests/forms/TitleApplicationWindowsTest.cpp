#include "FormDeals.h"
#include "FormWindowsFixture.h"
#include "RecordingPainter.h"
#include "contract/fuvClsCarToSell.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractToDeal.h"
#include "controls/fuvCtlNumberBox.h"
#include "deal/qevClsDealer.h"
#include "platform/DbConnection.h"
#include "deal/qevClsDeal.h"
#include "forms/TitleApplicationForm.h"
#include "forms/ui/QXVfrmTitleAppPrint.h"
#include "forms/ui/StateFormPrintouts.h"
#include "forms/ui/qevFrmTitleInfo.h"
#include "inventory/qevClsCar.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "printing/PdfText.h"
#include "support/StoredSale.h"
#include "support/WindowTesting.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPrinter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The title application and its information window.

namespace TitleApplicationWindowsTesting {

std::shared_ptr<const qevClsDeal> noteDeal()
{
    std::shared_ptr<qevClsDeal> deal = FormDeals::sale(10000, QStringLiteral("Note"));
    return deal;
}

} // namespace TitleApplicationWindowsTesting

using TitleApplicationWindowsTesting::noteDeal;

TEST_F(FormWindowsTest, TheTitleApplicationSettlesAtZoomOneHalfASecondAfterShowing)
{
    qevFrmTitleInfo info(nullptr);
    QXVfrmTitleAppPrint window(info);
    ASSERT_TRUE(window.load());
    window.openFor(noteDeal());
    QSignalSpy drawn(&window, &ScannedFormWindow::previewDrawn);
    showActive(window);
    while (window.zoom() > 1.05 && drawn.wait(10000)) {
    }
    ASSERT_GE(drawn.count(), 2);
    EXPECT_DOUBLE_EQ(drawn.first().first().toDouble(), 1.1);
    EXPECT_DOUBLE_EQ(window.zoom(), 1.0);
    EXPECT_TRUE(window.timer()->isSingleShot());
    EXPECT_FALSE(window.timer()->isActive());
    EXPECT_EQ(window.picture()->size(),
              ScannedFormFrame::pageSize(ScannedFormWindow::screenHeight(), 1.0));
    screenshot(window, QStringLiteral("forms-title-application.png"));
    // Coming back from its own print dialog or boxes, or from another
    // program, starts no further zoom-out.
    QEvent back(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &back);
    EXPECT_FALSE(window.timer()->isActive());
    EXPECT_DOUBLE_EQ(window.zoom(), 1.0);
    // The zoom keeps to its bounds however often it is pressed.
    for (int i = 0; i < 20; ++i)
        QTest::mouseClick(window.zoomOutButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(window.zoom(), 0.1);
}

TEST_F(FormWindowsTest, TheTitleApplicationPrintsItsDataToPdf)
{
    qevFrmTitleInfo info(nullptr);
    QXVfrmTitleAppPrint window(info);
    ASSERT_TRUE(window.load());
    window.openFor(noteDeal());
    window.form().ChargeEmissionsFee25 = true;
    const QString path = printNextToPdf(QStringLiteral("forms-title-application.pdf"));
    EXPECT_TRUE(window.print(0));
    EXPECT_TRUE(boxes.shown().isEmpty()) << shownTexts().toStdString();
    // The preview stays at its zoom after printing.
    EXPECT_DOUBLE_EQ(window.zoom(), 1.1);
    EXPECT_EQ(window.picture()->size(),
              ScannedFormFrame::pageSize(ScannedFormWindow::screenHeight(), 1.1));
    const QString text = pdfText(path);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char* expected : {"1FTEX15H1RKA00002", "Gamma", "Dana", "Rivera", "4 Oak Rd",
                                 "Dealership", "10,000.00", "250.00", "Seller", "No"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
}

TEST_F(FormWindowsTest, AFailedPrintIsToldAndACancelledOneIsNot)
{
    qevFrmTitleInfo info(nullptr);
    QXVfrmTitleAppPrint window(info);
    ASSERT_TRUE(window.load());
    printNextNowhere();
    EXPECT_FALSE(window.print(0));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text, QStringLiteral("Print error"));
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Error."));
    fuvModPrinting::setPrintDialogHook([](QPrintDialog&) { return false; });
    EXPECT_FALSE(window.print(0));
    EXPECT_EQ(boxes.shown().size(), 1);
}

TEST_F(FormWindowsTest, ThePaperChosenInThePrintDialogStaysWithTheProgramPrinter)
{
    qevFrmTitleInfo info(nullptr);
    QXVfrmTitleAppPrint window(info);
    ASSERT_TRUE(window.load());
    const QString path = QDir(PdfText::outputFolder()).filePath(QStringLiteral("forms-paper.pdf"));
    fuvModPrinting::setPrintDialogHook([path](QPrintDialog& dialog) {
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(path);
        dialog.printer()->setPageSize(QPageSize(QPageSize::Legal));
        dialog.printer()->setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    EXPECT_TRUE(window.print(0));
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Legal);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    fuvClsProgramPrinter::instance().resetPaper();
}

TEST_F(FormWindowsTest, AnUnreadableFormImageIsToldAndNothingOpens)
{
    QFile broken(folder.filePath(TitleApplicationForm::imageFile()));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("garbage");
    broken.close();
    qevFrmTitleInfo info(nullptr);
    QXVfrmTitleAppPrint window(info);
    EXPECT_FALSE(window.load());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown().first().text.contains(QStringLiteral("cannot be read")));
}

TEST_F(FormWindowsTest, OkWithoutADealAsksForOneAndWritesNothing)
{
    qevFrmTitleInfo info(nullptr);
    TitleApplicationForm form;
    info.attach(&form, {});
    info.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Ann Lee"));
    EXPECT_FALSE(info.ok());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text, QStringLiteral("Please Choose A Deal."));
    EXPECT_EQ(boxes.shown().first().title, QStringLiteral("Please Choose."));
    EXPECT_TRUE(form.RegistrantName.isEmpty());
    // The close box acts as OK while the window may not quit.
    info.show();
    info.close();
    EXPECT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(info.isVisible());
    info.okToQuit = true;
    info.close();
    EXPECT_FALSE(info.isVisible());
}

TEST_F(FormWindowsTest, OkWritesTheAnswersAsTyped)
{
    qevFrmTitleInfo info(nullptr);
    TitleApplicationForm form;
    info.attach(&form, {});
    info.setDeal(noteDeal());
    info.findChild<fuvCtlNumberBox*>(QStringLiteral("numTonage"))->setValue(2.5);
    info.findChild<fuvCtlNumberBox*>(QStringLiteral("numCapacity"))->setValue(3500);
    // An amount above the box's maximum is held at it.
    info.findChild<fuvCtlNumberBox*>(QStringLiteral("numFairMarketValue"))->setValue(250000);
    info.findChild<QRadioButton*>(QStringLiteral("opt10"))->setChecked(true);
    info.findChild<QRadioButton*>(QStringLiteral("opt2"))->setChecked(true);
    info.findChild<QComboBox*>(QStringLiteral("cboExemption"))->setCurrentIndex(1);
    info.findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("Ann Lee"));
    screenshot(info, QStringLiteral("forms-title-information.png"));
    EXPECT_TRUE(info.ok());
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(form.Tonnage, QStringLiteral("2.5"));
    EXPECT_EQ(form.CarryingCap, QStringLiteral("3500"));
    EXPECT_TRUE(form.emptyWeight.isEmpty());
    EXPECT_NEAR(form.FairMktValDeduction, 99999.99, 0.005);
    EXPECT_TRUE(form.lateTaxPenalty10);
    EXPECT_FALSE(form.LateTaxPEnalty5);
    EXPECT_TRUE(form.ChargeEmissionsFee25);
    EXPECT_FALSE(form.ChargeEmissionsFee10);
    EXPECT_EQ(form.ExemptionReason, QStringLiteral("Dealer Financed"));
    EXPECT_EQ(form.StateTaxPaidTo, QStringLiteral("Texas"));
    EXPECT_EQ(form.RegistrantName, QStringLiteral("Ann Lee"));
}

TEST_F(FormWindowsTest, TheTitleApplicationPrintsTheColoursStoredForTheVin)
{
    const auto connection = db.connect();
    connection->execute(QStringLiteral(
        "INSERT INTO tblCarColors (ID, Color) VALUES (1, 'Maroon'), (2, 'Teal'), (3, 'Ochre')"));
    connection->execute(QStringLiteral("INSERT INTO tblCarColor (ID, Color_ID, Vin) VALUES "
                                       "(1, 2, '1FTEX15H1RKA00002'), (2, 1, '1FTEX15H1RKA00002'), "
                                       "(3, 3, '1FTEX15H1RKA00002')"));
    EXPECT_EQ(TitleApplicationForm::coloursOf(QStringLiteral("1FTEX15H1RKA00002")),
              (QStringList{QStringLiteral("Teal"), QStringLiteral("Maroon"),
                           QStringLiteral("Ochre")}));
    qevFrmTitleInfo info(nullptr);
    QXVfrmTitleAppPrint window(info);
    ASSERT_TRUE(window.load());
    // The deal as it is handed over carries no colours of its own.
    window.openFor(noteDeal());
    const QString path = printNextToPdf(QStringLiteral("forms-title-application-colours.pdf"));
    EXPECT_TRUE(window.print(0));
    const QString text = pdfText(path);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("Teal")));
    EXPECT_TRUE(text.contains(QStringLiteral("Maroon")));
    EXPECT_FALSE(text.contains(QStringLiteral("Ochre")));
}

TEST_F(FormWindowsTest, AnExemptionChosenInTheInformationWindowSurvivesActivation)
{
    qevFrmTitleInfo info(nullptr);
    QXVfrmTitleAppPrint window(info);
    ASSERT_TRUE(window.load());
    window.openFor(noteDeal());
    EXPECT_EQ(window.form().ExemptionReason, QStringLiteral("Seller Financed"));
    window.form().ExemptionReason = QStringLiteral("Dealer Financed");
    showActive(window);
    EXPECT_EQ(window.form().ExemptionReason, QStringLiteral("Dealer Financed"));
}

TEST_F(FormWindowsTest, ChangeVehicleKeepsTheDealerAndTheLienHolder)
{
    std::shared_ptr<const qevClsDeal> picked = noteDeal();
    qevFrmTitleInfo info([&picked] { return picked; });
    QXVfrmTitleAppPrint window(info);
    std::shared_ptr<qevClsDeal> cash = FormDeals::sale(5000, QStringLiteral("Retail"));
    cash->setLocation(QStringLiteral("NA"));
    window.openFor(cash);
    EXPECT_TRUE(window.form().LienHolderName.isEmpty());
    const QString seller = window.form().dealer().companyName();
    info.findChild<QLineEdit*>(QStringLiteral("txtLienName"))->setText(QStringLiteral("Typed"));
    info.changeVehicle();
    EXPECT_EQ(window.deal(), picked);
    EXPECT_EQ(info.deal(), picked);
    // The new deal's selling location and lien holder defaults are not loaded.
    EXPECT_EQ(window.form().dealer().companyName(), seller);
    EXPECT_TRUE(window.form().LienHolderName.isEmpty());
    EXPECT_EQ(window.form().LienDate, QDate(1899, 12, 30));
    EXPECT_EQ(info.findChild<QLineEdit*>(QStringLiteral("txtLienName"))->text(),
              QStringLiteral("Typed"));
    EXPECT_FALSE(info.findChild<QLineEdit*>(QStringLiteral("txtVehicle"))->text().isEmpty());

    // A cancelled pick leaves both windows with an empty deal.
    picked = nullptr;
    info.changeVehicle();
    EXPECT_EQ(window.deal()->stocknum(), -1);
    EXPECT_EQ(info.deal()->stocknum(), -1);
    EXPECT_FALSE(info.ok());
    EXPECT_EQ(boxes.shown().last().text, QStringLiteral("Please Choose A Deal."));
}

TEST_F(FormWindowsTest, ThePreviewIsDraggedAndTheWindowKeepsItsLeastSize)
{
    qevFrmTitleInfo info(nullptr);
    QXVfrmTitleAppPrint window(info);
    ASSERT_TRUE(window.load());
    showActive(window);
    QLabel* picture = window.picture();
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 130), picture->mapToGlobal(QPointF(60, 130)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    EXPECT_EQ(picture->pos(), QPoint(-40, 30));
    // The release is measured from where the picture now stands.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(picture->pos(), QPoint(-40, 30));
    window.resize(200, 100);
    EXPECT_GE(window.width(), window.minimumWidth());
    EXPECT_GE(window.height(), window.minimumHeight());
    EXPECT_EQ(window.frame()->width(), window.width() + 8 - 58);
}

// The note deal the contract wizard hands over carries no mileage of its own
// (the stored car keeps it, and the sale does not rewrite it): its title
// application still prints the car's odometer reading as stored.
TEST_F(FormWindowsTest, TheWizardsNoteDealPrintsTheStoredOdometerReading)
{
    const auto connection = db.connect();
    StoredSale stored(*connection);
    const qint32 stock = stored.addCar(QStringLiteral("1FTRX18L1XKB12345"));
    connection->execute(QStringLiteral("UPDATE tblDeal SET Mileage = 85000 WHERE Stock_Number = ?"),
                        {stock});
    qevClsCar car;
    car.fromStock(stock);
    ASSERT_EQ(car.Mileage(), 85000);
    fuvClsContract contract;
    contract.setVehicle(fuvClsCarToSell::vehicleFromCar(car));
    auto deal = std::make_shared<qevClsDeal>();
    fuvClsContractToDeal::fill(*deal, contract, QStringLiteral("01"));
    ASSERT_EQ(deal->car().stocknum(), stock);

    QString path;
    QString drawnAtOdometer;
    WindowTesting::whenModal("QXVfrmTitleAppPrint", [&](QWidget* shown) {
        auto* window = static_cast<QXVfrmTitleAppPrint*>(shown);
        RecordingPainter page;
        window->form().draw(page, *window->deal(), 0, {});
        drawnAtOdometer = page.at(360, 315);
        path = printNextToPdf(QStringLiteral("forms-title-application-odometer.pdf"));
        EXPECT_TRUE(window->print(0));
        screenshot(*window, QStringLiteral("forms-title-application-odometer.png"));
        QTest::keyClick(window, Qt::Key_Escape);
    });
    StateFormPrintouts printouts({});
    printouts.printTitleApp(*deal);

    EXPECT_EQ(drawnAtOdometer, QStringLiteral("85000"));
    const QString text = pdfText(path);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("85000"))) << text.toStdString();
}
