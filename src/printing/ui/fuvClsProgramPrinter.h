#pragma once

#include "printing/fuvClsPrinterPort.h"

#include <memory>

class QPrinter;

// The program's one printer, as the drawing kit knows it: a QPrinter (CUPS on
// Linux) that prints on the whole sheet, or a PDF file when the user chose
// one in the print dialog. It answers the core kit's questions about the
// printer once installed with install().
class fuvClsProgramPrinter final : public fuvClsPrinterPort {
public:
    static fuvClsProgramPrinter& instance();
    // Makes this printer the one the core kit asks (idempotent).
    static void install();

    QPrinter& printer() { return *m_printer; }
    // True when a job can start: a named, valid printer, or a PDF file.
    bool isUsable() const;

    // The driver's unprintable margins; none for a PDF file or while no
    // printer is installed (the printout can then only go to a PDF file).
    std::optional<QMarginsF> minMarginsTwips() override;
    double widthTwips() override;
    double scaleHeightTwips() override;
    bool choosePrinter() override;
    // The print dialog for a printout of this document name (the PDF file
    // it offers is named after it); true when a printer or file was chosen.
    bool chooseFor(const QString& documentName);
    QString systemDefaultPrinter() override;
    // Back on the system's default printer, as the short notices and error
    // pages want it; a file already named for output is kept. Without a
    // default printer nothing changes.
    void followSystemDefault();

    // Back to paper code 1 (Letter) and portrait, as after every job.
    void resetPaper();
    // Called as a job starts: the job carries its own document name (the
    // title of a PDF file), never that of an earlier job.
    void beginJob(const QString& documentName);
    // Called as a job ends. A file chosen in the print dialog was that job's
    // choice: the next print goes to the printer again instead of silently
    // writing over the file. The job's document name goes with it.
    void endJob();

private:
    fuvClsProgramPrinter();
    ~fuvClsProgramPrinter() override;

    std::unique_ptr<QPrinter> m_printer;
};
