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
    // One document on the current printer with this copy count; the printer's
    // own copy count is the same before and after.
    virtual Answer print(int copies, const std::function<void(fuvClsPrintSurface&)>& draw) = 0;
};
