#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The printers the print service (CUPS on Linux) names, and its default one,
// asked once a session and kept: each question reaches the print service,
// which can take seconds when it looks for printers on the network, and the
// program asks in many places (the program's printer, the notices, the
// page set-up). A printer added while the program runs is offered by the
// print dialog, which asks the service itself.
class SystemPrinters {
public:
    // The two questions the print service is asked.
    struct Lookup {
        std::function<QStringList()> names;
        std::function<QString()> defaultName;
    };

    // The print service itself, asked every time, for a caller that must
    // see the printers as they stand now.
    static Lookup systemLookup();

    // The device names of the printers; empty on a machine without one.
    static QStringList names();
    // The default printer's device name; empty when there is none.
    static QString defaultName();
    // Known without asking: the print service names no printer to use (the
    // program's printer found none when it was made).
    static void noteNoPrinter();

    // Another print service (tests); an empty lookup puts back the system's.
    // What was kept is forgotten either way.
    static void setLookup(Lookup lookup);
};
