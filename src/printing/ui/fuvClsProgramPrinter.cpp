#include "printing/ui/fuvClsProgramPrinter.h"

#include "printing/fuvModPrinting.h"
#include "printing/ui/SystemPrinters.h"
#include "printing/ui/fuvModPrintingUi.h"

#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>

fuvClsProgramPrinter::fuvClsProgramPrinter()
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The printer asks the print service for its default and its other
    // printers as it is made, and falls back to a PDF file only when none
    // can be used: the session need not ask again.
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        SystemPrinters::noteNoPrinter();
    m_printer->setFullPage(true);
    resetPaper();
}

fuvClsProgramPrinter::~fuvClsProgramPrinter() = default;

fuvClsProgramPrinter& fuvClsProgramPrinter::instance()
{
    static fuvClsProgramPrinter printer;
    return printer;
}

void fuvClsProgramPrinter::install()
{
    fuvModPrinting::setPrinterPort(&instance());
}

bool fuvClsProgramPrinter::isUsable() const
{
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        return !m_printer->outputFileName().isEmpty();
    return m_printer->isValid() && !m_printer->printerName().isEmpty();
}

std::optional<QMarginsF> fuvClsProgramPrinter::minMarginsTwips()
{
    // Without a printer the printout can still go to a PDF file, which prints
    // to the edges; the user is not asked for a printer just to lay out a page.
    if (!isUsable() || m_printer->outputFormat() == QPrinter::PdfFormat)
        return QMarginsF(0, 0, 0, 0);
    // The unprintable band the driver reports, for a portrait sheet.
    QPageLayout layout = m_printer->pageLayout();
    layout.setOrientation(QPageLayout::Portrait);
    const QMarginsF points = fuvModPrinting::minimumMarginsPoints(layout);
    return QMarginsF(points.left() * 20, points.top() * 20, points.right() * 20,
                     points.bottom() * 20);
}

double fuvClsProgramPrinter::widthTwips()
{
    return m_printer->pageLayout().fullRect(QPageLayout::Point).width() * 20;
}

double fuvClsProgramPrinter::scaleHeightTwips()
{
    const QPageLayout layout = m_printer->pageLayout();
    const QMarginsF minimum = fuvModPrinting::minimumMarginsPoints(layout);
    return (layout.fullRect(QPageLayout::Point).height() - minimum.top() - minimum.bottom()) * 20;
}

namespace fuvClsProgramPrinterDialog {

bool show(const QString& documentName)
{
    int first = 1;
    int last = 1;
    return fuvModPrinting::showPrintDialog(nullptr,
                                           fuvModPrinting::pdNoSelection |
                                               fuvModPrinting::pdNoPageNums |
                                               fuvModPrinting::pdHidePrintToFile,
                                           first, last, documentName);
}

} // namespace fuvClsProgramPrinterDialog

bool fuvClsProgramPrinter::choosePrinter()
{
    return fuvClsProgramPrinterDialog::show(QString());
}

bool fuvClsProgramPrinter::chooseFor(const QString& documentName)
{
    return fuvClsProgramPrinterDialog::show(documentName) && isUsable();
}

QString fuvClsProgramPrinter::systemDefaultPrinter()
{
    return SystemPrinters::defaultName();
}

void fuvClsProgramPrinter::followSystemDefault()
{
    const QString system = SystemPrinters::defaultName();
    if (system.isEmpty())
        return;
    if (m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty())
        return;
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    if (m_printer->printerName() != system)
        m_printer->setPrinterName(system);
}

void fuvClsProgramPrinter::resetPaper()
{
    m_printer->setPageSize(QPageSize(QPageSize::Letter));
    m_printer->setPageOrientation(QPageLayout::Portrait);
}

void fuvClsProgramPrinter::beginJob(const QString& documentName)
{
    m_printer->setDocName(documentName);
}

void fuvClsProgramPrinter::endJob()
{
    m_printer->setDocName(QString());
    if (m_printer->outputFormat() != QPrinter::PdfFormat)
        return;
    // Forgetting the file name through the printer also sends it back to the
    // system's printers, which asks the print service again; with no printer
    // to go back to, only the file is forgotten.
    if (SystemPrinters::names().isEmpty())
        m_printer->printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, QString());
    else
        m_printer->setOutputFileName(QString());
}
