#include "printing/fuvModPrinting.h"

#include "common/fuvModMath.h"
#include "printing/fuvClsPrintSurface.h"
#include "printing/fuvClsPrinterPort.h"
#include "printing/fuvClsRectangle.h"

#include <QLocale>

namespace fuvModPrinting {

namespace {

double g_xOffset = 0;
double g_yOffset = 0;
fuvClsPrinterPort* g_port = nullptr;

// Without a printer port: a Letter sheet printable to its edges, and no
// printer for the user to choose.
class HeadlessPrinterPort final : public fuvClsPrinterPort {
public:
    std::optional<QMarginsF> minMarginsTwips() override { return QMarginsF(0, 0, 0, 0); }
    double widthTwips() override { return 12240; }
    double scaleHeightTwips() override { return 15840; }
    bool choosePrinter() override { return false; }
    QString systemDefaultPrinter() override { return {}; }
};

struct PaperRow {
    int firstCode;
    int lastCode;
    int width;
    int height;
};

constexpr PaperRow paperTable[] = {
    {1, 4, 12240, 15840},  {5, 6, 12240, 20160},  {7, 8, 10435, 15120},
    {9, 19, 11904, 16836}, {20, 26, 5935, 13680}, {27, 27, 6235, 12470},
    {28, 33, 9182, 12982}, {34, 36, 9977, 14172}, {37, 41, 5578, 10800},
};

const PaperRow* paperRow(int paperSize)
{
    for (const PaperRow& row : paperTable) {
        if (paperSize >= row.firstCode && paperSize <= row.lastCode)
            return &row;
    }
    return nullptr;
}

// "$#,##0.00" and "0.00%" the US-English way, whatever the machine's locale.
QString formatCurrency(double value)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // To the cent as every amount of the program, half a cent up.
    // The sign is that of the cents printed, so a hair below zero is $0.00.
    const double cents = fuvModMath::roundTo(value, 2);
    const QString digits = us.toString(qAbs(cents), 'f', 2);
    return (cents < 0 ? QStringLiteral("-$") : QStringLiteral("$")) + digits;
}

QString formatPercent(double value)
{
    return QString::number(value * 100, 'f', 2) + QLatin1Char('%');
}

} // namespace

void printTextAt(fuvClsPrintSurface& surface, const QString& text, double x, double y,
                 const QString& align, std::optional<double> xOffset, std::optional<double> yOffset)
{
    if (xOffset)
        g_xOffset = *xOffset;
    if (yOffset)
        g_yOffset = *yOffset;
    if (text.isEmpty())
        return;
    const QString padded = QLatin1Char(' ') + text + QLatin1Char(' ');
    const double width = surface.TextWidth(padded);
    surface.setCurrentX(x + g_xOffset);
    surface.setCurrentY(y + g_yOffset);
    const QString alignment = align.toLower();
    if (alignment == QStringLiteral("right"))
        surface.setCurrentX(surface.CurrentX() - width);
    else if (alignment == QStringLiteral("center"))
        surface.setCurrentX(surface.CurrentX() - width / 2);
    // A text that would cross the printer's paper width or printable height is
    // left out entirely rather than cut.
    fuvClsPrinterPort& printer = printerPort();
    if (surface.CurrentX() + width < printer.widthTwips() &&
        surface.CurrentY() + surface.TextHeight(padded) < printer.scaleHeightTwips())
        surface.Print(padded);
}

QString currencyText(double value)
{
    return formatCurrency(value);
}

void printCurrencyAt(fuvClsPrintSurface& surface, double value, double x, double y,
                     const QString& align)
{
    printTextAt(surface, formatCurrency(value), x, y, align);
}

void printPercentAt(fuvClsPrintSurface& surface, double value, double x, double y,
                    const QString& align)
{
    printTextAt(surface, formatPercent(value), x, y, align);
}

double xOffset()
{
    return g_xOffset;
}
double yOffset()
{
    return g_yOffset;
}
void resetOffsets()
{
    g_xOffset = 0;
    g_yOffset = 0;
}

double fromTwips(double value, int scale)
{
    switch (scale) {
    case scaleTwips:
        return value;
    case scaleInches:
        return value / twipsPerInch;
    case scaleCentimetres:
        return value / twipsPerCentimetre;
    default:
        return 0;
    }
}

double toTwips(double value, int scale)
{
    switch (scale) {
    case scaleTwips:
        return value;
    case scaleInches:
        return value * twipsPerInch;
    case scaleCentimetres:
        return value * twipsPerCentimetre;
    default:
        return 0;
    }
}

double convertScale(double value, int from, int to)
{
    return fromTwips(toTwips(value, from), to);
}

int paperWidthTwips(int paperSize)
{
    const PaperRow* row = paperRow(paperSize);
    return row ? row->width : 0;
}

int paperHeightTwips(int paperSize)
{
    const PaperRow* row = paperRow(paperSize);
    return row ? row->height : 0;
}

double getPaperWidth(int paperSize, int orientation, int scale)
{
    if (orientation == portrait)
        return fromTwips(paperWidthTwips(paperSize), scale);
    if (orientation == landscape)
        return fromTwips(paperHeightTwips(paperSize), scale);
    return 0;
}

double getPaperHeight(int paperSize, int orientation, int scale)
{
    if (orientation == portrait)
        return fromTwips(paperHeightTwips(paperSize), scale);
    if (orientation == landscape)
        return fromTwips(paperWidthTwips(paperSize), scale);
    return 0;
}

std::unique_ptr<fuvClsRectangle> getPrinterMinMargins(int orientation, int scale)
{
    auto result = std::make_unique<fuvClsRectangle>();
    std::optional<QMarginsF> margins = printerPort().minMarginsTwips();
    // Offer the print dialog while the printer does not answer; a cancelled
    // dialog leaves zero margins.
    while (!margins) {
        if (!printerPort().choosePrinter())
            return result;
        margins = printerPort().minMarginsTwips();
    }
    double left = margins->left();
    double top = margins->top();
    double right = margins->right();
    double bottom = margins->bottom();
    if (orientation != portrait) {
        // The sheet turned a quarter: what was the bottom is now at the left.
        const double oldLeft = left;
        const double oldTop = top;
        const double oldRight = right;
        left = bottom;
        top = oldLeft;
        right = oldTop;
        bottom = oldRight;
    }
    result->Adjust(fromTwips(left, scale), fromTwips(top, scale), fromTwips(right, scale),
                   fromTwips(bottom, scale));
    return result;
}

void setPrinterPort(fuvClsPrinterPort* port)
{
    g_port = port;
}

fuvClsPrinterPort& printerPort()
{
    static HeadlessPrinterPort headless;
    return g_port ? *g_port : headless;
}

} // namespace fuvModPrinting
