#include "printing/ui/fuvModPrintingUi.h"

#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvModPrinting.h"

#include <QPrinterInfo>
#include <gtest/gtest.h>

// Asking for the default printer's settings shows no dialog; on a machine
// without a printer there are none to take, so nothing changes.
TEST(fuvModPrintingUi, DefaultsWithoutAPrinterChangeNothing)
{
    if (!QPrinterInfo::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "this machine has a default printer";
    fuvClsCanvas canvas;
    canvas.MinMargins()->Adjust(100, 100, 100, 100);
    canvas.Margins()->Adjust(720, 720, 720, 720);
    canvas.update(fuvModPrinting::paperLegal, fuvModPrinting::landscape);
    EXPECT_FALSE(fuvModPrinting::showPageSetupDialog(canvas, nullptr, true));
    EXPECT_EQ(canvas.PaperSize(), fuvModPrinting::paperLegal);
    EXPECT_EQ(canvas.Orientation(), fuvModPrinting::landscape);
    EXPECT_DOUBLE_EQ(canvas.MinMargins()->Left(), 100);
    EXPECT_DOUBLE_EQ(canvas.MinMargins()->Bottom(), 100);
    EXPECT_DOUBLE_EQ(canvas.Margins()->Top(), 720);
}

// The default printer's paper comes back with the canvas's own margins and
// minimum margins, passed through thousandths of an inch as the dialogs
// exchange them.
TEST(fuvModPrintingUi, DefaultsKeepTheCanvasMarginsToAThousandthOfAnInch)
{
    if (QPrinterInfo::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "this machine has no default printer";
    fuvClsCanvas canvas;
    canvas.MinMargins()->Adjust(100, 100, 100, 100);
    canvas.Margins()->Adjust(721, 721, 721, 721);
    EXPECT_TRUE(fuvModPrinting::showPageSetupDialog(canvas, nullptr, true));
    // 100 twips are 69 thousandths, 99.36 twips; 721 twips are 501, 721.44.
    EXPECT_NEAR(canvas.MinMargins()->Left(), 99.36, 1e-9);
    EXPECT_NEAR(canvas.Margins()->Right(), 721.44, 1e-9);
}
