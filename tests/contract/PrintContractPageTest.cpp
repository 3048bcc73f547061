#include "ContractFixture.h"
#include "FakeContractPrinters.h"
#include "QtPrinters.h"
#include "WizardPageShots.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsPreviewLayout.h"
#include "contract/fuvClsVehicle.h"
#include "contract/fuvModPrintContract.h"
#include "contract/ui/fuvCtlContractPreview.h"
#include "contract/ui/fuvFrmPrintContract.h"
#include "controls/fuvCtlNumberBox.h"
#include "printing/PdfText.h"
#include "support/ScriptedMessageBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace PrintContractPageTest {

QStringList titles(const ScriptedMessageBox& boxes)
{
    QStringList shown;
    for (const auto& request : boxes.shown())
        shown.append(request.title);
    return shown;
}

FakeContractPrinters twoPrinters()
{
    FakeContractPrinters printers;
    printers.names = {QStringLiteral("Laser"), QStringLiteral("Dot Matrix")};
    printers.currentName = QStringLiteral("Dot Matrix");
    return printers;
}

} // namespace PrintContractPageTest

TEST(PreviewLayout, CentresASmallSheetAndKeepsALargeOneWithin120Twips)
{
    const QSizeF viewport(6000, 9000);
    const QSizeF legal(12240, 20160);
    const QSizeF quarter = fuvClsPreviewLayout::sheetSize(legal, 25);
    EXPECT_EQ(quarter, QSizeF(3090, 5070));
    // Smaller than the viewport both ways: centred whatever was proposed.
    EXPECT_EQ(fuvClsPreviewLayout::clamp({-5000, 7000}, quarter, viewport), QPointF(1455, 1965));
    const QSizeF full = fuvClsPreviewLayout::sheetSize(legal, 100);
    struct Case {
        QPointF proposed;
        QPointF expected;
    };
    const Case cases[] = {
        {{500, 500}, {120, 120}}, // no more than 120 at the top left
        {{-100000, -100000}, {6000 - 120 - 12270, 9000 - 120 - 20190}}, // nor at the bottom right
        {{-3000, -4000}, {-3000, -4000}},                               // anywhere between
    };
    for (const Case& c : cases)
        EXPECT_EQ(fuvClsPreviewLayout::clamp(c.proposed, full, viewport), c.expected);
    // The printable area sits at half the unprintable band, at the zoom.
    EXPECT_EQ(fuvClsPreviewLayout::printableArea(legal, {11520, 19440}, 50),
              QRectF(180, 180, 5760, 9720));
    EXPECT_EQ(fuvClsPreviewLayout::zoomOf(QStringLiteral("  25%")), 25);
    EXPECT_EQ(fuvClsPreviewLayout::zoomOf(QStringLiteral("200%")), 200);
}

// Printing to a file is always there, so a machine without a printer is no
// failure of the page: it says nothing of printers and Print stays enabled.
TEST(PrintContractPage, WithoutPrintersItPreviewsQuietlyAndPrintsToAChosenFile)
{
    ScriptedMessageBox boxes;
    QTemporaryDir folder;
    FakeContractPrinters printers;
    printers.pdfPath = folder.filePath(QStringLiteral("no-printer.pdf"));
    fuvFrmPrintContract page(printers);
    page.setContractPrinter(QStringLiteral("Laser"));
    auto contract = makeContract(usedCar);
    contract->vehicle()->setStockId(QStringLiteral("B1234"));
    page.setContract(contract);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Its first drawing follows through the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&page] { return !page.preview()->areaImage().isNull(); }, 60000));
    EXPECT_EQ(PrintContractPageTest::titles(boxes), QStringList());
    EXPECT_TRUE(saveWizardPageShot(page, QStringLiteral("wizard-page8-no-printer.png")));
    auto* print = wizardChild<QPushButton>(page, QStringLiteral("cmdPrint"));
    ASSERT_TRUE(print->isEnabled());

    // No file chosen: nothing is printed, yet Print was used, so Close no
    // longer asks.
    printers.fileChosen = false;
    print->click();
    EXPECT_EQ(printers.filesAskedFor, QStringList{QStringLiteral("Contract B1234")});
    EXPECT_TRUE(printers.documents.isEmpty());
    EXPECT_TRUE(page.printed());
    boxes.clear();
    wizardChild<QPushButton>(page, QStringLiteral("cmdFinish"))->click();
    EXPECT_TRUE(boxes.shown().isEmpty());

    // A file chosen: the contract goes to it on legal paper.
    printers.fileChosen = true;
    print->click();
    EXPECT_EQ(printers.documents, QList<int>{2});
    EXPECT_EQ(printers.printedOn, QList<QSizeF>{QSizeF(12240, 20160)});
    EXPECT_TRUE(page.printed());
    EXPECT_TRUE(PdfText::text(printers.pdfPath).contains(QStringLiteral("B1234")));
}

TEST(PrintContractPage, EachPageIsPrintedOnLegalPaperAndLeavesLetterPaperAndOneCopy)
{
    ScriptedMessageBox boxes;
    FakeContractPrinters printers = PrintContractPageTest::twoPrinters();
    fuvFrmPrintContract page(printers);
    page.setContractPrinter(QStringLiteral("Laser"));
    page.setContractPrinterType(0);
    page.setContract(makeContract(usedCar));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_TRUE(QTest::qWaitFor([&page] { return !page.preview()->areaImage().isNull(); }, 60000));
    // The preview too leaves letter paper in the printer.
    EXPECT_EQ(printers.paper, QSizeF(12240, 15840));
    wizardChild<QRadioButton>(page, QStringLiteral("optContractBack"))->click();
    wizardChild<QPushButton>(page, QStringLiteral("cmdPrint"))->click();
    wizardChild<QRadioButton>(page, QStringLiteral("optContractFront"))->click();
    wizardChild<QPushButton>(page, QStringLiteral("cmdPrint"))->click();
    EXPECT_EQ(printers.printedOn, (QList<QSizeF>{QSizeF(12240, 20160), QSizeF(12240, 20160)}));
    EXPECT_EQ(printers.documentNames,
              (QStringList{QStringLiteral("Contract Back"), QStringLiteral("Contract")}));
    EXPECT_EQ(printers.paper, QSizeF(12240, 15840));
}

TEST(PrintContractPage, ChoosesTheContractPrinterByItsExactName)
{
    struct Case {
        const char* name;
        const char* title; // the message shown, or none
        const char* chosen;
    };
    const Case cases[] = {
        {"Laser", nullptr, "Laser"},
        {"", "Contract Printer Not Specified", "Dot Matrix"},
        {"   ", "Contract Printer Not Specified", "Dot Matrix"},
        {"laser", "Contract Printer Not Found", "Dot Matrix"},
    };
    for (const Case& c : cases) {
        ScriptedMessageBox boxes;
        FakeContractPrinters printers = PrintContractPageTest::twoPrinters();
        fuvFrmPrintContract page(printers);
        page.setContractPrinter(QString::fromLatin1(c.name));
        const QStringList expected =
            c.title ? QStringList{QString::fromLatin1(c.title)} : QStringList{};
        EXPECT_EQ(PrintContractPageTest::titles(boxes), expected) << c.name;
        EXPECT_EQ(page.ContractPrinter(), QString::fromLatin1(c.chosen)) << c.name;
        auto* list = wizardChild<QComboBox>(page, QStringLiteral("cboContractPrinter"));
        EXPECT_EQ(list->currentText(), QLatin1Char(' ') + QString::fromLatin1(c.chosen));
        // The printer is given legal paper.
        EXPECT_EQ(printers.paper, QSizeF(12240, 20160)) << c.name;
    }
}

TEST(PrintContractPage, TheSameNameAgainDoesNothingAndAnEarlierOneSelectsAgain)
{
    ScriptedMessageBox boxes;
    FakeContractPrinters printers = PrintContractPageTest::twoPrinters();
    fuvFrmPrintContract page(printers);
    page.setContractPrinter(QStringLiteral("Laser"));
    printers.madeCurrent.clear();
    page.setContractPrinter(QStringLiteral("Laser"));
    EXPECT_TRUE(printers.madeCurrent.isEmpty());
    page.setContractPrinter(QStringLiteral("Dot Matrix"));
    page.setContractPrinter(QStringLiteral("Laser"));
    EXPECT_EQ(printers.currentName, QStringLiteral("Laser"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(PrintContractPage, AnUnreachablePrinterDisablesPrintForTheRestOfTheRun)
{
    ScriptedMessageBox boxes;
    FakeContractPrinters printers = PrintContractPageTest::twoPrinters();
    printers.failures.insert(QStringLiteral("Laser"),
                             {fuvClsContractPrinters::Answer::Unreachable, 0, QString()});
    fuvFrmPrintContract page(printers);
    page.setContractPrinter(QStringLiteral("Laser"));
    EXPECT_EQ(PrintContractPageTest::titles(boxes), QStringList{QStringLiteral("Printer Error")});
    auto* error = wizardChild<QLabel>(page, QStringLiteral("lblPrinterError"));
    EXPECT_FALSE(error->isHidden());
    EXPECT_EQ(error->text(), QStringLiteral(" Unable to connect to printer."));
    auto* list = wizardChild<QComboBox>(page, QStringLiteral("cboContractPrinter"));
    list->setCurrentIndex(1);
    EXPECT_TRUE(error->isHidden());
    EXPECT_FALSE(wizardChild<QPushButton>(page, QStringLiteral("cmdPrint"))->isEnabled());
}

TEST(PrintContractPage, ASmallPrintableAreaIsMarkedAndPrintingStillWorks)
{
    ScriptedMessageBox boxes;
    FakeContractPrinters printers = PrintContractPageTest::twoPrinters();
    printers.printable.insert(QStringLiteral("Laser"), QSizeF(7.8 * 1440, 13.5 * 1440));
    fuvFrmPrintContract page(printers);
    page.setContractPrinter(QStringLiteral("Laser"));
    page.setContract(makeContract(usedCar));
    auto* area = wizardChild<QLabel>(page, QStringLiteral("lblPrintArea1"));
    EXPECT_EQ(area->text(), QStringLiteral(" 7.8\" x 13.5\""));
    EXPECT_EQ(area->palette().color(QPalette::Window), QColor(192, 0, 0));
    EXPECT_FALSE(wizardChild<QLabel>(page, QStringLiteral("lblPrintArea2"))->isHidden());
    auto* print = wizardChild<QPushButton>(page, QStringLiteral("cmdPrint"));
    EXPECT_TRUE(print->isEnabled());
    print->click();
    EXPECT_EQ(printers.documents, QList<int>{2});
    EXPECT_TRUE(page.printed());

    // A printer of the full size clears the marks.
    wizardChild<QComboBox>(page, QStringLiteral("cboContractPrinter"))->setCurrentIndex(1);
    EXPECT_EQ(area->text(), QStringLiteral(" 8.3\" x 13.8\""));
    EXPECT_NE(area->palette().color(QPalette::Window), QColor(192, 0, 0));
    EXPECT_TRUE(wizardChild<QLabel>(page, QStringLiteral("lblPrintArea2"))->isHidden());
}

TEST(PrintContractPage, PrinterTypeCopiesAndMargins)
{
    ScriptedMessageBox boxes;
    FakeContractPrinters printers = PrintContractPageTest::twoPrinters();
    fuvFrmPrintContract page(printers);
    page.setContractPrinter(QStringLiteral("Laser"));
    page.setContractCopies(3);
    auto* copies = wizardChild<fuvCtlNumberBox>(page, QStringLiteral("numNumberOfCopies"));
    EXPECT_EQ(copies->value(), 3);
    EXPECT_EQ(copies->Max(), 5);
    EXPECT_EQ(copies->Min(), 1);
    copies->setValue(5);

    auto* back = wizardChild<QRadioButton>(page, QStringLiteral("optContractBack"));
    auto* front = wizardChild<QRadioButton>(page, QStringLiteral("optContractFront"));
    back->setChecked(true);
    page.setContractPrinterType(1);
    EXPECT_TRUE(front->isChecked());
    EXPECT_FALSE(back->isEnabled());
    EXPECT_EQ(page.ContractPrinterType(), 1);
    EXPECT_EQ(copies->value(), 3); // a printer type puts the default back
    page.setContractPrinterType(0);
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(front->isChecked());
    page.setContractPrinterType(7);
    EXPECT_EQ(page.ContractPrinterType(), 1);
    EXPECT_EQ(page.ContractCopies(), 3);

    page.setContractPrinterXOffset(2.5);
    EXPECT_DOUBLE_EQ(page.ContractPrinterXOffset(), 2);
    page.setContractPrinterYOffset(-0.123456);
    EXPECT_DOUBLE_EQ(page.ContractPrinterYOffset(), -0.1235);
    page.setContractPrinterYOffset(-3);
    EXPECT_DOUBLE_EQ(page.ContractPrinterYOffset(), -2);

    // What the boxes take themselves is kept to the four decimals they show.
    const struct {
        const char* box;
        double (fuvFrmPrintContract::*read)() const;
        double entered;
        double kept;
    } margins[] = {{"numContractPrinterXOffset", &fuvFrmPrintContract::ContractPrinterXOffset,
                    0.12346, 0.1235},
                   {"numContractPrinterYOffset", &fuvFrmPrintContract::ContractPrinterYOffset,
                    -0.56784, -0.5678}};
    for (const auto& margin : margins) {
        wizardChild<fuvCtlNumberBox>(page, QString::fromLatin1(margin.box))
            ->setValue(margin.entered);
        EXPECT_DOUBLE_EQ((page.*margin.read)(), margin.kept) << margin.box;
    }
}

TEST(PrintContractPage, PrintsTheFrontToThePrinterAndClosesWithoutAQuestionAfterwards)
{
    ScriptedMessageBox boxes;
    QTemporaryDir folder;
    FakeContractPrinters printers = PrintContractPageTest::twoPrinters();
    printers.pdfPath = folder.filePath(QStringLiteral("front.pdf"));
    fuvFrmPrintContract page(printers);
    page.setContractPrinter(QStringLiteral("Laser"));
    page.setContractPrinterType(0);
    page.setContractCopies(2);
    auto contract = makeContract(usedCar);
    contract->vehicle()->setStockId(QStringLiteral("A7654321"));
    page.setContract(contract);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // The preview is drawn through the event loop once the page is shown.
    EXPECT_TRUE(QTest::qWaitFor([&page] { return !page.preview()->areaImage().isNull(); }, 60000));
    // The preview is centred at 25% in the viewport.
    const QRectF sheet = page.preview()->sheet();
    const QSizeF viewport = page.preview()->viewportTwips();
    EXPECT_EQ(sheet.size(), QSizeF(3090, 5070));
    if (sheet.width() < viewport.width()) {
        EXPECT_NEAR(sheet.left(), (viewport.width() - sheet.width()) / 2, 1);
    }
    EXPECT_TRUE(saveWizardPageShot(page, QStringLiteral("wizard-page8-print-contract.png")));

    // Close before anything was printed asks; No keeps the page.
    boxes.answerNext(MessageBoxPort::Answer::No);
    wizardChild<QPushButton>(page, QStringLiteral("cmdFinish"))->click();
    EXPECT_EQ(PrintContractPageTest::titles(boxes),
              QStringList{QStringLiteral("Close Without Printing?")});
    EXPECT_TRUE(page.isVisible());

    wizardChild<fuvCtlNumberBox>(page, QStringLiteral("numNumberOfCopies"))->setValue(4);
    wizardChild<QPushButton>(page, QStringLiteral("cmdPrint"))->click();
    EXPECT_EQ(printers.documents, QList<int>{4});
    const QString text = PdfText::text(printers.pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("A76543"))) << text.toStdString();
    boxes.clear();
    wizardChild<QPushButton>(page, QStringLiteral("cmdFinish"))->click();
    EXPECT_TRUE(boxes.shown().isEmpty());

    // The summary's sample goes through the same page, one copy.
    page.PrintContractFront(fuvClsPrintContractPage::Target::Printer, *contract, true);
    EXPECT_EQ(printers.documents, (QList<int>{4, 1}));
}

TEST(PrintContractPage, APrinterLostWhilePrintingIsReportedAndCloseThenAsksNothing)
{
    ScriptedMessageBox boxes;
    FakeContractPrinters printers = PrintContractPageTest::twoPrinters();
    fuvFrmPrintContract page(printers);
    page.setContractPrinter(QStringLiteral("Laser"));
    page.setContract(makeContract(usedCar));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    boxes.clear();

    printers.printAnswer = {fuvClsContractPrinters::Answer::Unreachable, 0, QString()};
    auto* print = wizardChild<QPushButton>(page, QStringLiteral("cmdPrint"));
    print->click();
    EXPECT_EQ(printers.documents.size(), 1);
    EXPECT_EQ(PrintContractPageTest::titles(boxes), QStringList{QStringLiteral("Printer Error")});
    EXPECT_TRUE(page.printed());

    // Print was used, even though its drawing failed: Close asks nothing.
    boxes.clear();
    wizardChild<QPushButton>(page, QStringLiteral("cmdFinish"))->click();
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A printer that refuses legal paper still gets the page: the refusal is
// told once on that printer and the data goes out without the form.
TEST(PrintContractPage, LegalPaperRefusedPrintsTheDataAloneAfterThePrinterError)
{
    ScriptedMessageBox boxes;
    QTemporaryDir folder;
    FakeContractPrinters printers = PrintContractPageTest::twoPrinters();
    printers.pdfPath = folder.filePath(QStringLiteral("refused.pdf"));
    printers.legalAnswer = {fuvClsContractPrinters::Answer::Failed, 380,
                            QStringLiteral("The printer does not take this paper size.")};
    fuvFrmPrintContract page(printers);
    page.setContractPrinter(QStringLiteral("Laser"));
    auto contract = makeContract(usedCar);
    contract->vehicle()->setStockId(QStringLiteral("B1234"));
    page.setContract(contract);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QCoreApplication::processEvents();
    // The preview has told of the missing form images by now.
    boxes.clear();
    fuvModPrintContract::resetLastErrorPrinter();
    for (int round = 0; round < 2; ++round) {
        wizardChild<QPushButton>(page, QStringLiteral("cmdPrint"))->click();
        EXPECT_EQ(printers.documents.size(), round + 1);
        const QString text = PdfText::text(printers.pdfPath);
        EXPECT_TRUE(text.contains(QStringLiteral("8,995.00"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Contract Date"))) << text.toStdString();
        EXPECT_EQ(printers.paper, QSizeF(12240, 15840));
    }
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Printer Error"));
    EXPECT_EQ(boxes.shown().at(0).text,
              QStringLiteral("Error: 380\r\nThe printer does not take this paper size.\r\n\r\n"
                             "Error while printing contract image.   \r\nOnly contract data will "
                             "be printed.   "));
}

// An output option chosen by code or by the arrow keys redraws the preview
// as a click on it does.
TEST(PrintContractPage, AnOutputOptionSetByCodeOrKeysRedrawsThePreview)
{
    ScriptedMessageBox boxes;
    FakeContractPrinters printers = PrintContractPageTest::twoPrinters();
    fuvFrmPrintContract page(printers);
    page.setContractPrinter(QStringLiteral("Laser"));
    page.setContractPrinterType(0);
    page.setContract(makeContract(usedCar));
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    ASSERT_TRUE(QTest::qWaitFor([&page] { return !page.preview()->areaImage().isNull(); }, 60000));
    const QImage front = page.preview()->areaImage();
    auto* sample = wizardChild<QRadioButton>(page, QStringLiteral("optContractSample"));
    auto* back = wizardChild<QRadioButton>(page, QStringLiteral("optContractBack"));
    sample->setChecked(true);
    const QImage sampled = page.preview()->areaImage();
    EXPECT_NE(sampled, front) << "sample set by code";
    back->setFocus();
    QTest::keyClick(back, Qt::Key_Down);
    ASSERT_TRUE(sample->isChecked() || back->isChecked());
    QTest::keyClick(sample->isChecked() ? sample : back, Qt::Key_Up);
    ASSERT_TRUE(back->isChecked());
    EXPECT_NE(page.preview()->areaImage(), sampled) << "back chosen by the keys";
    wizardChild<QRadioButton>(page, QStringLiteral("optContractFront"))->setChecked(true);
    EXPECT_EQ(page.preview()->areaImage(), front) << "front set by code";
}

TEST(PrintContractPage, ReturnInTheCopiesOrAMarginBoxPressesNoButton)
{
    ScriptedMessageBox boxes;
    FakeContractPrinters printers = PrintContractPageTest::twoPrinters();
    fuvFrmPrintContract page(printers);
    page.show();
    QSignalSpy finished(&page, &QDialog::finished);
    for (const char* name :
         {"numNumberOfCopies", "numContractPrinterXOffset", "numContractPrinterYOffset"}) {
        SCOPED_TRACE(name);
        QLineEdit* text = wizardChild<fuvCtlNumberBox>(page, QString::fromLatin1(name))->textBox();
        text->setFocus();
        QTest::keyClick(text, Qt::Key_Return);
        EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.shown().last().text.toStdString();
        EXPECT_TRUE(page.isVisible());
        EXPECT_EQ(finished.count(), 0);
    }
}
