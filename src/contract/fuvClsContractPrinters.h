#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

class fuvClsPrintSurface;

// The printers of this machine as the contract windows use them: which are
// installed, which one is current, the printable area on a chosen paper, and
// one document on the current printer. The window layer answers with the
// system's printers; tests answer with a fake.
class fuvClsContractPrinters {
public:
    // How a printer answered: reachable, not reachable (printer error, driver
    // unavailable), or another failure with its number and description.
    struct Answer {
        enum Kind { Ok, Unreachable, Failed };
        Kind kind = Ok;
        int number = 0;
        QString description;
        bool ok() const { return kind == Ok; }
    };

    virtual ~fuvClsContractPrinters() = default;

    // Device names in the system's order.
    virtual QStringList installed() const = 0;
    virtual QString current() const = 0;
    // Makes the installed printer of exactly this name current.
    virtual Answer makeCurrent(const QString& deviceName) = 0;
    // Puts paper of this size (twips) into the current printer.
    virtual Answer setPaper(const QSizeF& paperTwips) = 0;
    // The whole sheet and its printable part on the current printer, in twips.
    virtual QSizeF paperSize() const = 0;
    virtual QSizeF printableSize() const = 0;
    // One document on the current printer (or the file chosen for it) with
    // this copy count, under the document name (the file's title); the
    // printer's copy count is 1 afterwards.
    virtual Answer print(int copies, const QString& documentName,
                         const std::function<void(fuvClsPrintSurface&)>& draw) = 0;
    // Without any printer a document can still go to a PDF file: asks for
    // one as the program's print dialog does; true when one was chosen.
    virtual bool chooseFile(const QString& documentName) = 0;

    // A contract page as one document: legal paper is put in first (unless
    // the printer already has it), and afterwards the printer is back on
    // letter paper and one copy, whatever the document answered. A printer
    // that refuses legal paper still gets the document; draw is handed that
    // refusal, so the page can tell it and leave its form out.
    Answer printOnLegal(int copies, const QString& documentName,
                        const std::function<void(fuvClsPrintSurface&, const Answer& paper)>& draw);
    // Back to letter paper, as after every contract page (a preview too).
    void resetToLetter();
};
