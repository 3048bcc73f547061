#pragma once

#include "contract/fuvClsContractWizPage.h"

#include <QString>
#include <QtGlobal>

class fuvClsContract;

// The print page's printer settings, read and written by the controller.
// Offsets are in inches (-2 to 2).
class fuvClsPrintContractPage : public fuvClsContractWizPage {
public:
    virtual QString contractPrinter() const = 0;
    virtual void setContractPrinter(const QString& name) = 0;
    virtual qint32 contractPrinterType() const = 0;
    virtual void setContractPrinterType(qint32 type) = 0;
    virtual double contractPrinterXOffset() const = 0;
    virtual void setContractPrinterXOffset(double inches) = 0;
    virtual double contractPrinterYOffset() const = 0;
    virtual void setContractPrinterYOffset(double inches) = 0;
    virtual void setShowPrintSettings(bool show) = 0;
    virtual void setContractCopies(qint32 copies) = 0;
    // The contract's front on the contract printer with the page's printer
    // type and margins (the summary's Print Sample).
    virtual void printContractFront(const fuvClsContract& contract, bool sample) = 0;
};
