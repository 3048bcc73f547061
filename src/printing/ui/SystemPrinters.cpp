#include "printing/ui/SystemPrinters.h"

#include <QPrinterInfo>
#include <optional>

namespace {

struct Session {
    SystemPrinters::Lookup lookup;
    std::optional<QStringList> names;
    std::optional<QString> defaultName;
};

Session& session()
{
    static Session kept{SystemPrinters::systemLookup(), std::nullopt, std::nullopt};
    return kept;
}

} // namespace

SystemPrinters::Lookup SystemPrinters::systemLookup()
{
    return {[] { return QPrinterInfo::availablePrinterNames(); },
            [] { return QPrinterInfo::defaultPrinterName(); }};
}

QStringList SystemPrinters::names()
{
    Session& kept = session();
    if (!kept.names)
        kept.names = kept.lookup.names();
    return *kept.names;
}

QString SystemPrinters::defaultName()
{
    Session& kept = session();
    if (!kept.defaultName) {
        // A default printer is one of the printers named: with none named
        // there is none to ask for.
        if (kept.names && kept.names->isEmpty())
            kept.defaultName = QString();
        else
            kept.defaultName = kept.lookup.defaultName();
    }
    return *kept.defaultName;
}

void SystemPrinters::noteNoPrinter()
{
    session().names = QStringList();
    session().defaultName = QString();
}

void SystemPrinters::setLookup(Lookup lookup)
{
    Session& kept = session();
    kept.lookup = lookup.names && lookup.defaultName ? std::move(lookup) : systemLookup();
    kept.names.reset();
    kept.defaultName.reset();
}
