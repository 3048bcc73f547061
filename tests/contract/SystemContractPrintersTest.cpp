#include "ContractFixture.h"
#include "WizardPageShots.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractBackPrinter.h"
#include "contract/fuvClsVehicle.h"
#include "contract/fuvModPrintContract.h"
#include "contract/ui/fuvClsSystemContractPrinters.h"
#include "contract/ui/fuvCtlContractPreview.h"
#include "contract/ui/fuvFrmPrintContract.h"
#include "printing/PdfText.h"
#include "printing/ui/SystemPrinters.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// The contract backs on the program's own printer (sent to a PDF file): the
// sheet is legal paper, and the printer is left on portrait letter paper and
// one copy for whatever prints next.
TEST(SystemContractPrinters, TheBacksGoOnLegalPaperAndLetterPaperAndOneCopyArePutBack)
{
    fuvModPrintContract::resetLastErrorPrinter();
    ScriptedMessageBox boxes;
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = QDir(PdfText::outputFolder()).filePath(QStringLiteral("backs.pdf"));
    QFile::remove(path);
    printer.setOutputFileName(path);
    // What a print-area check and an earlier job left: 8.5 x 17 inches, 3 copies.
    printer.setPageSize(QPageSize(QSizeF(612, 1224), QPageSize::Point));
    printer.setCopyCount(3);

    EXPECT_TRUE(fuvClsContractBackPrinter(fuvClsSystemContractPrinters::instance()).print(2));
    // Without the dealer's image of the back, the drawn one, untold.
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printer.copyCount(), 1);
    ASSERT_TRUE(QFile::exists(path));
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString info = PdfText::run(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 1008 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Contract Back"))) << info.toStdString();
}

// On a machine without any printer the print page still draws the contract
// and prints it to the PDF file chosen in the print dialog, on legal paper.
TEST(SystemContractPrinters, WithoutAnyPrinterThePrintPageWritesTheContractToAChosenFile)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    ScriptedMessageBox boxes;
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    const QString path = QDir(PdfText::outputFolder()).filePath(QStringLiteral("no-printer.pdf"));
    QFile::remove(path);
    QString proposed;
    fuvModPrinting::setPrintDialogHook([&](QPrintDialog& dialog) {
        if (auto* fileBox = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
            proposed = fileBox->text();
        dialog.printer()->setOutputFileName(path);
        return true;
    });
    {
        fuvFrmPrintContract page(fuvClsSystemContractPrinters::instance());
        page.setContractPrinter(QStringLiteral("Laser"));
        auto contract = makeContract(usedCar);
        contract->vehicle()->setStockId(QStringLiteral("C555"));
        page.setContract(contract);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        EXPECT_TRUE(
            QTest::qWaitFor([&page] { return !page.preview()->areaImage().isNull(); }, 60000));
        EXPECT_TRUE(saveWizardPageShot(page, QStringLiteral("wizard-page8-system-no-printer.png")));
        wizardChild<QPushButton>(page, QStringLiteral("cmdPrint"))->click();
        EXPECT_TRUE(page.printed());
    }
    fuvModPrinting::setPrintDialogHook({});
    EXPECT_TRUE(QFileInfo(proposed).fileName().startsWith(QStringLiteral("Contract-C555")))
        << proposed.toStdString();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString info = PdfText::run(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 1008 pts"))) << info.toStdString();
    EXPECT_TRUE(PdfText::text(path).contains(QStringLiteral("C555")));
}

// The contract windows' printer lists ask the print service each time they
// are filled, so a printer added or removed while the program runs shows at
// the next fill; a session that found no printer at start does not hide one
// that came later.
TEST(SystemContractPrinters, EachFillOfThePrinterListsAsksThePrintService)
{
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    ASSERT_TRUE(printer.printerName().isEmpty());
    QStringList names{QStringLiteral("Laser"), QStringLiteral("Dot Matrix")};
    int asked = 0;
    SystemPrinters::Lookup service;
    service.names = [&] {
        ++asked;
        return names;
    };
    service.defaultName = [&] {
        ++asked;
        return QStringLiteral("Laser");
    };
    fuvClsSystemContractPrinters printers(service);
    SystemPrinters::noteNoPrinter();
    for (int time = 0; time < 3; ++time) {
        EXPECT_EQ(printers.installed(), names);
        EXPECT_EQ(printers.current(), QStringLiteral("Laser"));
    }
    EXPECT_EQ(asked, 6);

    names.append(QStringLiteral("Label"));
    EXPECT_EQ(printers.installed(), names);
    EXPECT_EQ(asked, 7);
    // What this session's cache kept is forgotten again.
    SystemPrinters::setLookup({});
}
