#include "printing/ui/fuvModPrintingUi.h"

#include "platform/ProgramFolders.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvModPrinting.h"
#include "printing/ui/PrintFileName.h"
#include "printing/ui/SystemPrinters.h"
#include "printing/ui/fuvClsProgramPrinter.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace fuvModPrinting {

namespace {

std::function<bool(QPrintDialog&)> g_printHook;
std::function<bool(QPageSetupDialog&)> g_setupHook;

int paperCodeOf(const QPageSize& size)
{
    switch (size.id()) {
    case QPageSize::Letter:
        return paperLetter;
    case QPageSize::Legal:
        return paperLegal;
    case QPageSize::A4:
        return paperA4;
    case QPageSize::Executive:
        return 7;
    case QPageSize::Comm10E:
        return 20;
    case QPageSize::DLE:
        return 27;
    case QPageSize::C5E:
        return 28;
    case QPageSize::B5:
        return 34;
    case QPageSize::EnvelopeMonarch:
        return 37;
    default:
        break;
    }
    // Any other sheet: the table's row of the same size, or Letter.
    const QSizeF points = size.size(QPageSize::Point);
    for (int code = 1; code <= 41; ++code) {
        if (std::abs(paperWidthTwips(code) - points.width() * 20) < 40 &&
            std::abs(paperHeightTwips(code) - points.height() * 20) < 40)
            return code;
    }
    return paperLetter;
}

QPageSize pageSizeOf(int paperCode)
{
    switch (paperCode) {
    case paperLegal:
        return QPageSize(QPageSize::Legal);
    case paperA4:
        return QPageSize(QPageSize::A4);
    default:
        break;
    }
    if (paperWidthTwips(paperCode) <= 0 || paperCode <= 4)
        return QPageSize(QPageSize::Letter);
    return QPageSize(QSizeF(paperWidthTwips(paperCode) / 20.0, paperHeightTwips(paperCode) / 20.0),
                     QPageSize::Point, QString(), QPageSize::ExactMatch);
}

int orientationOf(const QPrinter& printer)
{
    return printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape : portrait;
}

// Thousandths of an inch, as the dialogs exchange them, from canvas units.
double toThousandths(double value, int scale)
{
    return std::nearbyint(convertScale(value, scale, scaleInches) * 1000);
}

double fromThousandths(double value, int scale)
{
    return convertScale(value / 1000, scaleInches, scale);
}

// The edges of a rectangle as they come back from a page-setup dialog:
// rounded to whole thousandths of an inch.
fuvClsRectangle inThousandths(const fuvClsRectangle& edges, int scale)
{
    const auto round = [scale](double value) {
        return fromThousandths(toThousandths(value, scale), scale);
    };
    return fuvClsRectangle(round(edges.Left()), round(edges.Top()), round(edges.Right()),
                           round(edges.Bottom()));
}

// Makes the system's default printer the program's, with the settings it
// starts a job with; false (and the printer untouched) when there is none.
bool takeDefaultPrinter(QPrinter& printer)
{
    // The device itself is asked for only when the session knows a default.
    const QString name = SystemPrinters::defaultName();
    if (name.isEmpty())
        return false;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return false;
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(info.printerName());
    printer.setCopyCount(1);
    printer.setDuplex(info.defaultDuplexMode());
    printer.setColorMode(info.defaultColorMode());
    printer.setPageOrientation(QPageLayout::Portrait);
    const QPageSize size = info.defaultPageSize();
    if (size.isValid())
        printer.setPageSize(size);
    return true;
}

// A printout sent to a file lands in the receipt-files folder, where the
// program keeps its other printed papers, unless the user names another;
// each document under a name of its own, so none is written over.
void proposeFileInReceiptsFolder(QPrintDialog& dialog, const QPrinter& printer,
                                 const QString& documentName)
{
    if (!printer.outputFileName().isEmpty())
        return;
    auto* fileBox = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!fileBox)
        return;
    const QString folder = ProgramFolders::receipts();
    fileBox->setText(folder +
                     PrintFileName::propose(folder, documentName, QDateTime::currentDateTime()));
}

} // namespace

bool showPrintDialog(QWidget* owner, long flags, int& firstPage, int& lastPage,
                     const QString& documentName)
{
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    QPrintDialog dialog(&printer, owner);
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
    if (!(flags & pdNoSelection))
        options |= QAbstractPrintDialog::PrintSelection;
    if (!(flags & pdNoPageNums)) {
        options |= QAbstractPrintDialog::PrintPageRange;
        dialog.setMinMax(firstPage, qMax(firstPage, lastPage));
        dialog.setFromTo(firstPage, qMax(firstPage, lastPage));
    }
    dialog.setOptions(options);
    proposeFileInReceiptsFolder(dialog, printer, documentName);
    const bool confirmed = g_printHook ? g_printHook(dialog) : dialog.exec() == QDialog::Accepted;
    if (!confirmed)
        return false;
    if (!(flags & pdNoPageNums) && printer.printRange() == QPrinter::PageRange &&
        printer.fromPage() > 0) {
        firstPage = printer.fromPage();
        lastPage = printer.toPage();
    }
    return true;
}

bool showPageSetupDialog(fuvClsCanvas& canvas, QWidget* owner, bool returnDefaults)
{
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    const int scale = canvas.ScaleMode();
    if (returnDefaults) {
        // No dialog: the system's default printer becomes the program's with
        // its own settings, and the canvas takes its paper; the margins stay
        // the canvas's, as exchanged in thousandths of an inch. Without a
        // default printer there is nothing to take and nothing changes.
        if (!takeDefaultPrinter(printer))
            return false;
        const fuvClsRectangle minimum = inThousandths(*canvas.MinMargins(), scale);
        const fuvClsRectangle wanted = inThousandths(*canvas.Margins(), scale);
        canvas.update(paperCodeOf(printer.pageLayout().pageSize()), orientationOf(printer),
                      &minimum, &wanted);
        return true;
    }
    // The dialog works on the printer itself; a cancelled dialog must leave it
    // as it was for whatever prints next.
    const QPageLayout original = printer.pageLayout();
    printer.setPageSize(pageSizeOf(canvas.PaperSize()));
    printer.setPageOrientation(canvas.Orientation() == landscape ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
    // The dialog edits the margins in points; they travel as thousandths of
    // an inch, whatever the user's measuring system.
    const fuvClsRectangle* margins = canvas.Margins();
    const auto toPoints = [scale](double value) {
        return toThousandths(value, scale) * 0.072;
    };
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(toPoints(margins->Left()), toPoints(margins->Top()),
                                     toPoints(margins->Right()), toPoints(margins->Bottom())),
                           QPageLayout::Point);
    QPageSetupDialog dialog(&printer, owner);
    const bool confirmed = g_setupHook ? g_setupHook(dialog) : dialog.exec() == QDialog::Accepted;
    const QPageLayout layout = printer.pageLayout();
    printer.setFullPage(true);
    if (!confirmed) {
        printer.setPageLayout(original);
        return false;
    }
    const auto fromPoints = [scale](double points) {
        return fromThousandths(std::nearbyint(points / 0.072), scale);
    };
    const QMarginsF chosen = layout.margins(QPageLayout::Point);
    // The canvas's minimum margins go through the dialog unchanged, apart from
    // the rounding to thousandths of an inch they travel in.
    const fuvClsRectangle minimum = inThousandths(*canvas.MinMargins(), scale);
    fuvClsRectangle wanted;
    wanted.Adjust(fromPoints(chosen.left()), fromPoints(chosen.top()), fromPoints(chosen.right()),
                  fromPoints(chosen.bottom()));
    canvas.update(paperCodeOf(layout.pageSize()),
                  layout.orientation() == QPageLayout::Landscape ? landscape : portrait, &minimum,
                  &wanted);
    return true;
}

QMarginsF minimumMarginsPoints(const QPageLayout& layout)
{
    QPageLayout inPoints = layout;
    inPoints.setUnits(QPageLayout::Point);
    return inPoints.minimumMargins();
}

int printerPaperSize()
{
    return paperCodeOf(fuvClsProgramPrinter::instance().printer().pageLayout().pageSize());
}

int printerOrientation()
{
    return orientationOf(fuvClsProgramPrinter::instance().printer());
}

void setPrinterPaper(int paperSize, int orientation)
{
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setPageSize(pageSizeOf(paperSize));
    printer.setPageOrientation(orientation == landscape ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
}

void setPrintDialogHook(std::function<bool(QPrintDialog&)> hook)
{
    g_printHook = std::move(hook);
}

void setPageSetupDialogHook(std::function<bool(QPageSetupDialog&)> hook)
{
    g_setupHook = std::move(hook);
}

} // namespace fuvModPrinting
