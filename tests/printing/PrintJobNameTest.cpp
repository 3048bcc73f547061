#include "PdfText.h"
#include "platform/DataFolder.h"
#include "printing/fuvClsPrintSurface.h"
#include "printing/fuvCtlPainter.h"
#include "printing/ui/fuvClsDirectPrintWindowsPort.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvFrmPrintPreview.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "support/ScriptedMessageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every printout sent to a PDF file is titled and filed under its own
// document name, whatever printed before it.

namespace {

QString titleOf(const QString& pdf)
{
    const QString info = PdfText::run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Title:")))
            return line.mid(6).trimmed();
    return QString();
}

} // namespace

TEST(PrintJobName, EachPrintoutCarriesItsOwnTitleAndFileName)
{
    ScriptedMessageBox boxes;
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const DataFolder before = DataFolder::current();
    DataFolder::setCurrent(data.path());
    ASSERT_TRUE(QDir().mkpath(DataFolder::current().receiptsFolder()));
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    QPrinter& printer = program.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    // The dialog is confirmed with the file it proposes.
    QStringList files;
    fuvModPrinting::setPrintDialogHook([&files](QPrintDialog& dialog) {
        auto* fileBox = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!fileBox)
            return false;
        files.append(fileBox->text());
        dialog.printer()->setOutputFileName(fileBox->text());
        return true;
    });

    // A scanned form's job, named as its window names it.
    int first = 1;
    int last = 1;
    ASSERT_TRUE(
        fuvModPrinting::showPrintDialog(nullptr, 0, first, last, QStringLiteral("VITaxRep")));
    program.beginJob(QStringLiteral("VITaxRep"));
    {
        fuvClsPrintSurface surface(&printer);
        surface.Print(QStringLiteral("Statement"));
    }
    program.endJob();

    // A receipt from the preview window.
    {
        fuvFrmPrintPreview window;
        window.setWindowTitle(QStringLiteral("Print Preview - Receipt"));
        QObject::connect(&window, &fuvFrmPrintPreview::PaintPage, &window,
                         [](qint16, fuvCtlPainter* painter) {
                             QString text = QStringLiteral("Received\r\n");
                             painter->DrawText(text);
                         });
        window.setPageCount(1);
        qint16 lastPage = 1;
        window.PrintDocument(1, lastPage);
    }

    // A deposit record printed straight to the printer.
    {
        fuvClsDirectPrintWindowsPort port;
        QString failure;
        const auto job = port.startDocument(1, QStringLiteral("Deposit Record 7"), failure);
        ASSERT_TRUE(job) << failure.toStdString();
        job->Print(QStringLiteral("Deposit"));
        EXPECT_TRUE(port.endJob(*job, failure)) << failure.toStdString();
    }
    fuvModPrinting::setPrintDialogHook({});
    DataFolder::setCurrent(before.path());

    ASSERT_EQ(files.size(), 3);
    EXPECT_TRUE(QFileInfo(files[0]).fileName().startsWith(QStringLiteral("VITaxRep")));
    EXPECT_TRUE(QFileInfo(files[1]).fileName().startsWith(QStringLiteral("Receipt")));
    EXPECT_TRUE(QFileInfo(files[2]).fileName().startsWith(QStringLiteral("Deposit-Record-7")));
    EXPECT_TRUE(printer.docName().isEmpty());
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_EQ(titleOf(files[0]), QStringLiteral("VITaxRep"));
    EXPECT_EQ(titleOf(files[1]), QStringLiteral("Receipt"));
    EXPECT_EQ(titleOf(files[2]), QStringLiteral("Deposit Record 7"));
}
