#pragma once

#include <QMarginsF>
#include <QString>
#include <optional>

// What the core drawing kit needs to know of the program's current printer.
// The window layer installs one backed by QPrinter; without one the kit
// assumes a Letter sheet that can be printed to its edges.
class fuvClsPrinterPort {
public:
    virtual ~fuvClsPrinterPort() = default;

    // The unprintable margins of the current printer in twips for a portrait
    // sheet (left, top, right, bottom), or nothing when the printer does not answer.
    virtual std::optional<QMarginsF> minMarginsTwips() = 0;
    // The whole paper width and the printable height, in twips.
    virtual double widthTwips() = 0;
    virtual double scaleHeightTwips() = 0;
    // Lets the user choose a printer (or a PDF file); true when one was chosen.
    virtual bool choosePrinter() = 0;
    // The device name of the system's default printer; empty when the
    // machine has none.
    virtual QString systemDefaultPrinter() = 0;
};
