#include "service/DealLetters.h"

namespace DealLettersPrinter {

DealLetters::Printer& installed()
{
    static DealLetters::Printer printer;
    return printer;
}

} // namespace DealLettersPrinter

void DealLetters::setPrinter(Printer printer)
{
    DealLettersPrinter::installed() = std::move(printer);
}

void DealLetters::print(const Request& request)
{
    if (DealLettersPrinter::installed())
        DealLettersPrinter::installed()(request);
}
