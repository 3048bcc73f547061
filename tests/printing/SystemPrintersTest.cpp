#include "printing/CountingPrintService.h"
#include "printing/ui/SystemPrinters.h"
#include "printing/ui/fuvClsProgramPrinter.h"

#include <QPrinter>
#include <QStringList>
#include <gtest/gtest.h>

// The print service (CUPS on Linux) is asked for its printers once a
// session: a question can take seconds when it looks for printers on the
// network, and the program asks in many places.

TEST(SystemPrinters, TheAnswersAreKeptForTheSession)
{
    CountingPrintService service({QStringLiteral("Desk"), QStringLiteral("Back Office")},
                                 QStringLiteral("Back Office"));
    for (int time = 0; time < 3; ++time) {
        EXPECT_EQ(SystemPrinters::names(),
                  (QStringList{QStringLiteral("Desk"), QStringLiteral("Back Office")}));
        EXPECT_EQ(SystemPrinters::defaultName(), QStringLiteral("Back Office"));
    }
    EXPECT_EQ(service.asked, 2);
}

// With no printer named, there is no default printer to ask for.
TEST(SystemPrinters, WithoutAnyPrinterTheDefaultIsNotAskedFor)
{
    CountingPrintService service({}, QStringLiteral("Gone"));
    EXPECT_TRUE(SystemPrinters::names().isEmpty());
    EXPECT_TRUE(SystemPrinters::defaultName().isEmpty());
    EXPECT_EQ(service.asked, 1);
}

// The program's printer answers the drawing kit's question for the system's
// default printer from the session's answer.
TEST(SystemPrinters, TheProgramPrinterAsksThroughTheSessionsAnswer)
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    CountingPrintService service({QStringLiteral("Desk")}, QStringLiteral("Desk"));
    for (int time = 0; time < 3; ++time)
        EXPECT_EQ(program.systemDefaultPrinter(), QStringLiteral("Desk"));
    EXPECT_EQ(service.asked, 1);
}

// Without a default printer, following the system's default asks once and
// leaves the program's printer as it was, however often it is asked.
TEST(SystemPrinters, FollowingTheSystemDefaultWithoutOneAsksOnce)
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    CountingPrintService service({}, QString());
    const QString before = program.printer().printerName();
    for (int time = 0; time < 3; ++time)
        program.followSystemDefault();
    EXPECT_EQ(program.printer().printerName(), before);
    EXPECT_LE(service.asked, 1);
}

// A job sent to a PDF file ends with the file forgotten; on a machine whose
// print service names no printer the printer stays on PDF files, and going
// back to "the printer" asks nothing more than the session's one question.
TEST(SystemPrinters, AFileJobEndsOnPdfFilesWhenThereIsNoPrinter)
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    CountingPrintService service({}, QString());
    QPrinter& printer = program.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    for (int job = 0; job < 3; ++job) {
        printer.setOutputFileName(QStringLiteral("/tmp/receipt.pdf"));
        program.beginJob(QStringLiteral("Receipt"));
        program.endJob();
        EXPECT_TRUE(printer.outputFileName().isEmpty());
        EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
        EXPECT_TRUE(printer.docName().isEmpty());
    }
    EXPECT_LE(service.asked, 1);
}
