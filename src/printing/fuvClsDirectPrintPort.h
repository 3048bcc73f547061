#pragma once

#include <QString>
#include <memory>
#include <optional>

class fuvClsPrintSurface;

// What the forms printed straight to the printer need of the screen and the
// printer: an input box for the number of copies, and print jobs on the
// program's current printer. The window layer installs the real one; without
// it no question is answered and nothing can be printed.
class fuvClsDirectPrintPort {
public:
    virtual ~fuvClsDirectPrintPort() = default;

    // The typed answer, or nothing when the box was cancelled.
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultAnswer) = 0;
    // A new job of the given copies; nullptr with the reason when none can start.
    virtual std::unique_ptr<fuvClsPrintSurface> startJob(qint16 copies, QString& failure) = 0;
    // A printout the user asked for, under its document name (the title of a
    // PDF file and the name the file is proposed under): without a printer
    // it can go to a PDF file the user chooses, as the print dialog offers.
    // Here, with no screen to ask on, it is a job like any other.
    virtual std::unique_ptr<fuvClsPrintSurface>
    startDocument(qint16 copies, const QString& documentName, QString& failure);
    // Sends the job's page to the printer; false with the reason.
    virtual bool endJob(fuvClsPrintSurface& job, QString& failure) = 0;

    // The installed port (not owned); nullptr puts back the headless one.
    static void install(fuvClsDirectPrintPort* port);
    static fuvClsDirectPrintPort& current();
};
