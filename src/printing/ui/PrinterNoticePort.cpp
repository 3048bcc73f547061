#include "printing/ui/PrinterNoticePort.h"

#include "printing/Module1Printing.h"
#include "printing/fuvClsPrintSurface.h"
#include "printing/ui/fuvClsProgramPrinter.h"

#include <QPrinter>

void PrinterNoticePort::printNotice(const QStringList& lines)
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    if (!program.isUsable())
        return;
    fuvClsPrintSurface surface(&program.printer());
    for (int i = 0; i < lines.size(); ++i)
        Module1::printAt(surface, lines.at(i), 12, 1.0, double(i + 1), QString(), nullptr, true,
                         true);
    surface.EndDoc();
}
