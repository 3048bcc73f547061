#pragma once

#include <QString>
#include <memory>
#include <optional>

class fuvClsPrintSurface;
class fuvClsPrinterPort;
class fuvClsRectangle;

// Printing helpers of the drawing kit: text at positions over form images,
// length units, the paper-size table and the printer's unprintable margins.
// The print and page-setup dialogs live with the windows (fuvModPrintingUi).
namespace fuvModPrinting {

// Scale codes, the same numbers as a printer's scale mode.
constexpr int scaleTwips = 1;
constexpr int scaleInches = 5;
constexpr int scaleCentimetres = 7;
constexpr double twipsPerInch = 1440;
constexpr double twipsPerCentimetre = 567;

// Paper codes and orientations used by the kit.
constexpr int paperLetter = 1;
constexpr int paperLegal = 5;
constexpr int paperA4 = 9;
constexpr int portrait = 1;
constexpr int landscape = 2;

// Text at positions. The offsets, when given, are remembered for every later
// call (one pair for the whole program), even when the text is empty.
void printTextAt(fuvClsPrintSurface& surface, const QString& text, double x, double y,
                 const QString& align, std::optional<double> xOffset = std::nullopt,
                 std::optional<double> yOffset = std::nullopt);
void printCurrencyAt(fuvClsPrintSurface& surface, double value, double x, double y,
                     const QString& align);
void printPercentAt(fuvClsPrintSurface& surface, double value, double x, double y,
                    const QString& align);
// "$#,##0.00" as the printouts write amounts inside their own texts.
QString currencyText(double value);
// The remembered offsets, and a way to put them back to 0 (a new printout).
double xOffset();
double yOffset();
void resetOffsets();

// Lengths between scales; an unknown scale gives 0.
double fromTwips(double value, int scale);
double toTwips(double value, int scale);
double convertScale(double value, int from, int to);

// Paper sizes by paper code, as the sheet lies in the orientation, in a scale.
double getPaperWidth(int paperSize, int orientation, int scale);
double getPaperHeight(int paperSize, int orientation, int scale);
int paperWidthTwips(int paperSize);
int paperHeightTwips(int paperSize);

// The printer's unprintable margins for an orientation in a scale. A printer
// that does not answer is offered the print dialog until one answers or the
// user cancels, which gives zero margins.
std::unique_ptr<fuvClsRectangle> getPrinterMinMargins(int orientation, int scale);

// The current printer as the core sees it (not owned); nullptr restores the
// headless default (Letter, no unprintable margins, no printer to choose).
void setPrinterPort(fuvClsPrinterPort* port);
fuvClsPrinterPort& printerPort();

} // namespace fuvModPrinting
