#pragma once

#include "contract/fuvClsContractWizPage.h"

#include <QString>
#include <QtGlobal>

class fuvClsContract;

// The print page's printer settings, read and written by the controller.
// Offsets are in inches (-2 to 2).
class fuvClsPrintContractPage : public fuvClsContractWizPage {
public:
    virtual QString ContractPrinter() const = 0;
    virtual void setContractPrinter(const QString& name) = 0;
    virtual qint32 ContractPrinterType() const = 0;
    virtual void setContractPrinterType(qint32 type) = 0;
    virtual double ContractPrinterXOffset() const = 0;
    virtual void setContractPrinterXOffset(double inches) = 0;
    virtual double ContractPrinterYOffset() const = 0;
    virtual void setContractPrinterYOffset(double inches) = 0;
    virtual void setShowPrintSettings(bool show) = 0;
    virtual bool ShowPrintSettings() const = 0;
    virtual void setContractCopies(qint32 copies) = 0;
    virtual qint32 ContractCopies() const = 0;

    // Where a contract front goes: the contract printer, or the page's own
    // preview.
    enum class Target { Printer, Preview };
    // The contract's front with the page's printer type and margins (the
    // preview, the summary's Print Sample).
    virtual void PrintContractFront(Target target, const fuvClsContract& contract, bool sample) = 0;
};
