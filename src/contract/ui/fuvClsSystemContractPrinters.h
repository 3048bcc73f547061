#pragma once

#include "contract/fuvClsContractPrinters.h"
#include "printing/ui/SystemPrinters.h"

class QPrinter;

// The printers of this machine (CUPS on Linux); the current printer is the
// program's one printer, so the contract windows and the other printouts
// agree on which printer is in use. The installed printers and the default
// one are asked of the print service each time a list is filled, not taken
// from what the session kept: a printer plugged in or removed while the
// program runs shows at the next fill.
class fuvClsSystemContractPrinters final : public fuvClsContractPrinters {
public:
    static fuvClsSystemContractPrinters& instance();
    // Another print service (tests); instance() asks the system's.
    explicit fuvClsSystemContractPrinters(SystemPrinters::Lookup printService);

    QStringList installed() const override;
    QString current() const override;
    Answer makeCurrent(const QString& deviceName) override;
    Answer setPaper(const QSizeF& paperTwips) override;
    QSizeF paperSize() const override;
    QSizeF printableSize() const override;
    Answer print(int copies, const QString& documentName,
                 const std::function<void(fuvClsPrintSurface&)>& draw) override;
    bool chooseFile(const QString& documentName) override;
    // Hands the program's printer back to the system's default printer on
    // letter paper, once the contract windows that chose the contract
    // printer are closed.
    void followSystemDefault();

private:
    static QPrinter& printer();

    SystemPrinters::Lookup m_printService;
};
