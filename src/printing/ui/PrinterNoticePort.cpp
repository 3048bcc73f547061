#include "printing/ui/PrinterNoticePort.h"

#include "printing/Module1Printing.h"
#include "printing/fuvClsPrintSurface.h"
#include "printing/ui/fuvClsProgramPrinter.h"

#include <QPrinter>

void PrinterNoticePort::printNotice(const QList<NoticeLine>& lines)
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    program.followSystemDefault();
    if (!program.isUsable())
        return;
    fuvClsPrintSurface surface(&program.printer());
    for (const NoticeLine& line : lines)
        Module1::printAt(surface, line.text, line.fontSize, line.leftInches, line.topSixths,
                         QString(), nullptr, true, true);
    surface.EndDoc();
    program.endJob();
}
