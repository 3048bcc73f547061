#include "deal/qevClsMiscTable.h"
#include "printing/PdfText.h"
#include "support/FakeDirectPrintPort.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(MiscErrorReport, ErrorCodeOnePrintsTheAmountAndTheStockNumberAndEndsTheJob)
{
    FakeDirectPrintPort printer(QStringLiteral("MiscErrorReport"));
    qevClsMiscTable misc;
    misc.setStocknum(4711);
    misc.PrintMiscErrorReport(1, 125.5);
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_TRUE(printer.jobs().first().ended);
    if (!PdfText::available()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    EXPECT_EQ(PdfText::text(printer.jobs().first().path).simplified(),
              QStringLiteral("Error removing payment of 125.5 from Misc Table 4711"));
}

TEST(MiscErrorReport, OtherCodesPrintNothingButStillEndTheJobAndAFailingPrinterIsSilent)
{
    FakeDirectPrintPort printer(QStringLiteral("MiscErrorReportOther"));
    qevClsMiscTable misc;
    misc.setStocknum(12);
    misc.PrintMiscErrorReport(2, 40);
    ASSERT_EQ(printer.jobs().size(), 1);
    EXPECT_TRUE(printer.jobs().first().ended);
    if (PdfText::available()) {
        EXPECT_TRUE(PdfText::text(printer.jobs().first().path).simplified().isEmpty());
    }

    printer.setPrinterWorks(false);
    misc.PrintMiscErrorReport(1, 40);
    EXPECT_EQ(printer.jobs().size(), 1);
}
