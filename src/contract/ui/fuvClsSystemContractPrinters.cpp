#include "contract/ui/fuvClsSystemContractPrinters.h"

#include "printing/fuvClsPrintSurface.h"
#include "printing/ui/SystemPrinters.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"

#include <QPageLayout>
#include <QPrinter>
#include <utility>

fuvClsSystemContractPrinters& fuvClsSystemContractPrinters::instance()
{
    static fuvClsSystemContractPrinters printers(SystemPrinters::systemLookup());
    return printers;
}

fuvClsSystemContractPrinters::fuvClsSystemContractPrinters(SystemPrinters::Lookup printService)
    : m_printService(std::move(printService))
{
}

QPrinter& fuvClsSystemContractPrinters::printer()
{
    return fuvClsProgramPrinter::instance().printer();
}

QStringList fuvClsSystemContractPrinters::installed() const
{
    return m_printService.names();
}

QString fuvClsSystemContractPrinters::current() const
{
    const QString name = printer().printerName();
    return name.isEmpty() ? m_printService.defaultName() : name;
}

fuvClsContractPrinters::Answer fuvClsSystemContractPrinters::makeCurrent(const QString& deviceName)
{
    QPrinter& device = printer();
    device.setOutputFormat(QPrinter::NativeFormat);
    device.setPrinterName(deviceName);
    if (!device.isValid() || device.printerName() != deviceName)
        return {Answer::Unreachable, 0, QString()};
    return {};
}

fuvClsContractPrinters::Answer fuvClsSystemContractPrinters::setPaper(const QSizeF& paperTwips)
{
    const QPageSize page(QSizeF(paperTwips.width() / 20, paperTwips.height() / 20),
                         QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    if (!printer().setPageSize(page) || !printer().setPageOrientation(QPageLayout::Portrait))
        return {Answer::Failed, 380, QStringLiteral("The printer does not take this paper size.")};
    return {};
}

void fuvClsSystemContractPrinters::followSystemDefault()
{
    const QString system = SystemPrinters::defaultName();
    if (printer().outputFormat() == QPrinter::NativeFormat && !system.isEmpty() &&
        printer().printerName() != system)
        printer().setPrinterName(system);
    fuvClsProgramPrinter::instance().resetPaper();
}

QSizeF fuvClsSystemContractPrinters::paperSize() const
{
    const QSizeF points = printer().pageLayout().fullRect(QPageLayout::Point).size();
    return points * 20;
}

QSizeF fuvClsSystemContractPrinters::printableSize() const
{
    const QPageLayout layout = printer().pageLayout();
    const QMarginsF minimum = fuvModPrinting::minimumMarginsPoints(layout);
    const QSizeF points = layout.fullRect(QPageLayout::Point).size();
    return QSizeF(points.width() - minimum.left() - minimum.right(),
                  points.height() - minimum.top() - minimum.bottom()) *
           20;
}

fuvClsContractPrinters::Answer
fuvClsSystemContractPrinters::print(int copies, const QString& documentName,
                                    const std::function<void(fuvClsPrintSurface&)>& draw)
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    QPrinter& device = printer();
    if (!program.isUsable())
        return {Answer::Unreachable, 0, QString()};
    device.setCopyCount(copies);
    program.beginJob(documentName);
    {
        fuvClsPrintSurface surface(&device);
        draw(surface);
        surface.EndDoc();
    }
    device.setCopyCount(1);
    program.endJob();
    return {};
}

bool fuvClsSystemContractPrinters::chooseFile(const QString& documentName)
{
    int first = 1;
    int last = 1;
    return fuvModPrinting::showPrintDialog(
               nullptr, fuvModPrinting::pdNoSelection | fuvModPrinting::pdNoPageNums, first, last,
               documentName) &&
           fuvClsProgramPrinter::instance().isUsable();
}
