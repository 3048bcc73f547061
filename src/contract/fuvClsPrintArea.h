#pragma once

#include "contract/fuvClsContractPrinters.h"

#include <QSizeF>
#include <QString>

// The printable area a contract needs: its text for the area label and the
// check that the printer can print the whole form. Sizes are in twips.
class fuvClsPrintArea {
public:
    // The print page on legal paper: 7.88 by 13.38 inches.
    static QSizeF legalMinimum() { return {11347.2, 19267.2}; }
    static QSizeF legalPaper() { return {12240, 20160}; }
    // The paper every contract page leaves in the printer.
    static QSizeF letterPaper() { return {12240, 15840}; }
    // The settings window on 8.5 by 17 inch paper: 8.25 by 16.25 inches.
    static QSizeF tallMinimum() { return {11880, 23400}; }
    static QSizeF tallPaper() { return {12240, 24480}; }

    // " 8.0" x 13.5"": width and height in inches to one decimal.
    static QString text(const QSizeF& printable);
    static bool tooSmall(const QSizeF& printable, const QSizeF& minimum);

    // A printer chosen in a contract window: made current, given the paper,
    // and its printable area read and checked.
    struct Check {
        fuvClsContractPrinters::Answer answer;
        QString text;
        bool tooSmall = false;
    };
    static Check onPrinter(fuvClsContractPrinters& printers, const QString& deviceName,
                           const QSizeF& paper, const QSizeF& minimum);
    // The printer-error line of a failed check; empty when the printer answered.
    static QString errorText(const fuvClsContractPrinters::Answer& answer);
};
