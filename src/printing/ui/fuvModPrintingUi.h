#pragma once

#include <QMarginsF>
#include <functional>

class QPrintDialog;
class QString;
class QPageLayout;
class QPageSetupDialog;
class QWidget;
class fuvClsCanvas;

// The print and page-setup dialogs of the drawing kit, and what the user's
// choices change: the program's printer (fuvClsProgramPrinter) and a canvas.
namespace fuvModPrinting {

// Flags of the print dialog, as the callers pass them.
constexpr long pdNoSelection = 4;
constexpr long pdNoPageNums = 8;
constexpr long pdHidePrintToFile = 1048576;

// Shows the print dialog for the program's printer, proposing (and allowing)
// the pages first to last. On confirmation the chosen printer (or PDF file),
// paper, copies and the page range are taken over and true is returned;
// a cancelled dialog changes nothing. Printing to a PDF file is always
// offered: it is how a machine without a printer still prints; the file
// proposed is named after the document (PrintFileName).
bool showPrintDialog(QWidget* owner, long flags, int& firstPage, int& lastPage,
                     const QString& documentName = QString());

// Shows the page-setup dialog for the canvas's paper, orientation and margins
// (the minimum margins are the printer's). On confirmation the canvas is
// updated in one step and true is returned. With returnDefaults no dialog is
// shown: the system's default printer becomes the program's and the canvas
// takes its paper, keeping its own margins; false when there is no default
// printer.
bool showPageSetupDialog(fuvClsCanvas& canvas, QWidget* owner, bool returnDefaults);

// A layout's unprintable band in points, whatever units the layout keeps
// (a page-setup dialog leaves it in the user's inches or millimetres).
QMarginsF minimumMarginsPoints(const QPageLayout& layout);

// The program printer's paper as paper code and orientation (1 portrait,
// 2 landscape), and setting it; a sheet the printer refuses is ignored.
int printerPaperSize();
int printerOrientation();
void setPrinterPaper(int paperSize, int orientation);

// Tests answer the dialogs instead of a person: the hook gets the prepared
// dialog and returns whether it was confirmed. An empty hook shows them.
void setPrintDialogHook(std::function<bool(QPrintDialog&)> hook);
void setPageSetupDialogHook(std::function<bool(QPageSetupDialog&)> hook);

} // namespace fuvModPrinting
