#include "printing/ui/fuvFrmPrintPreview.h"

#include "PdfText.h"
#include "controls/fuvCtlDialogButtons.h"
#include "controls/fuvCtlNumberBox.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsImageMedia.h"
#include "printing/fuvClsPreviewPort.h"
#include "printing/fuvClsPreviewWindow.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvClsTablePainter.h"
#include "printing/fuvCtlPainter.h"
#include "printing/fuvModPrinting.h"
#include "printing/ui/fuvClsPreviewWindowPort.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"
#include "support/ScriptedMessageBox.h"
#include "support/WindowScreenshot.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// An owner that records the window's requests and paints a numbered page.
class RecordingOwner : public QObject {
public:
    explicit RecordingOwner(fuvFrmPrintPreview& window, int pages = 3) : m_pages(pages)
    {
        connect(&window, &fuvFrmPrintPreview::Paginate, this, [this, &window](fuvCtlPainter*) {
            log << QStringLiteral("Paginate");
            window.setPageCount(m_pages);
        });
        connect(&window, &fuvFrmPrintPreview::PaintPage, this,
                [this](qint16 page, fuvCtlPainter* painter) {
                    log << QStringLiteral("PaintPage %1").arg(page);
                    QString text = QStringLiteral("Page number %1\r\n").arg(page);
                    painter->DrawText(text);
                });
        connect(&window, &fuvFrmPrintPreview::ClickPrint, this, [this](bool& cancel) {
            log << QStringLiteral("ClickPrint");
            cancel = cancelPrint;
        });
        connect(&window, &fuvFrmPrintPreview::ClickClose, this, [this](bool& cancel) {
            log << QStringLiteral("ClickClose");
            cancel = keepOpen;
        });
        connect(&window, &fuvFrmPrintPreview::ClickEdit, this,
                [this] { log << QStringLiteral("ClickEdit"); });
    }

    QStringList log;
    bool cancelPrint = false;
    bool keepOpen = false;

private:
    int m_pages;
};

// Sends the program's printer to a PDF file for the length of a test.
class PdfPrinterScope {
public:
    explicit PdfPrinterScope(const QString& name)
        : path(PdfText::outputFolder() + QLatin1Char('/') + name)
    {
        QFile::remove(path);
        QPrinter& printer = fuvClsProgramPrinter::instance().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }
    ~PdfPrinterScope()
    {
        fuvClsProgramPrinter::instance().printer().setOutputFileName(QString());
        fuvModPrinting::setPrintDialogHook({});
    }
    QString path;
};

} // namespace

TEST(fuvFrmPrintPreview, FirstUseAsksForPaginationThenPageOne)
{
    fuvFrmPrintPreview window;
    RecordingOwner owner(window);
    window.setEnableEdit(QStringLiteral("False"));
    EXPECT_EQ(owner.log, (QStringList{QStringLiteral("Paginate"), QStringLiteral("PaintPage 1")}));
    EXPECT_EQ(window.EnableEdit(), QStringLiteral("False"));
    EXPECT_EQ(window.PageCount(), 3);
    EXPECT_EQ(window.zoomText(), QStringLiteral("100%"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Print Preview"));
}

TEST(fuvFrmPrintPreview, PageChangesRepaintAndZoomChangesRepaginate)
{
    fuvFrmPrintPreview window;
    RecordingOwner owner(window);
    window.Painter();
    owner.log.clear();
    window.toolbarButton(QStringLiteral("NextPage"))->trigger();
    EXPECT_EQ(owner.log, QStringList{QStringLiteral("PaintPage 2")});
    owner.log.clear();
    window.toolbarButton(QStringLiteral("LastPage"))->trigger();
    window.toolbarButton(QStringLiteral("NextPage"))->trigger(); // stays on the last page
    EXPECT_EQ(owner.log,
              (QStringList{QStringLiteral("PaintPage 3"), QStringLiteral("PaintPage 3")}));
    owner.log.clear();
    window.zoomOut();
    EXPECT_EQ(owner.log, (QStringList{QStringLiteral("Paginate"), QStringLiteral("PaintPage 3")}));
    owner.log.clear();
    window.setPageCount(2); // page 3 no longer exists
    EXPECT_EQ(window.pageNumber(), 2);
    EXPECT_EQ(owner.log, QStringList{QStringLiteral("PaintPage 2")});
    window.setPageCount(0);
    EXPECT_EQ(window.PageCount(), 1);
}

TEST(fuvFrmPrintPreview, ZoomSteps)
{
    fuvFrmPrintPreview window;
    window.Painter();
    struct Step {
        const char* from;
        bool in;
        const char* to;
    };
    const Step steps[] = {{"300%", true, "300%"}, {"25%", false, "25%"}, {"60%", false, "50%"},
                          {"60%", true, "75%"},   {"18%", true, "50%"},  {"18%", false, "25%"},
                          {"100%", true, "150%"}, {"100%", false, "75%"}};
    for (const Step& step : steps) {
        window.zoomBox()->setEditText(QString::fromLatin1(step.from));
        window.commitZoomBox();
        step.in ? window.zoomIn() : window.zoomOut();
        EXPECT_EQ(window.zoomText(), QString::fromLatin1(step.to)) << step.from << step.in;
    }
    // Leaving the box shows the zoom as a whole percentage: 0.755 as 76%.
    window.zoomBox()->setEditText(QStringLiteral("75.5"));
    window.commitZoomBox();
    EXPECT_EQ(window.zoomText(), QStringLiteral("76%"));
    window.zoomBox()->setEditText(QStringLiteral("500"));
    window.commitZoomBox();
    EXPECT_EQ(window.zoomText(), QStringLiteral("300%"));
    EXPECT_DOUBLE_EQ(window.zoomFactor(), 3);
    window.zoomBox()->setEditText(QStringLiteral("0"));
    window.commitZoomBox();
    EXPECT_EQ(window.zoomText(), QStringLiteral("0%"));
    EXPECT_TRUE(window.pageMedia().image().isNull()); // no page, and no fault
    window.zoomIn();
    EXPECT_EQ(window.zoomText(), QStringLiteral("50%"));
    EXPECT_DOUBLE_EQ(window.pageMedia().Width(), 6120);
}

TEST(fuvFrmPrintPreview, SmallPagesAreCentredAndLargePagesStopNearTheEdges)
{
    fuvFrmPrintPreview window;
    window.Painter();
    window.zoomBox()->setEditText(QStringLiteral("25"));
    window.commitZoomBox();
    const QWidget* area = window.previewArea();
    const double innerWidth = area->width() * fuvClsImageMedia::twipsPerPixel;
    const double innerHeight = area->height() * fuvClsImageMedia::twipsPerPixel;
    const auto& media = window.pageMedia();
    EXPECT_NEAR(media.Left(), (innerWidth - media.Width() + 15) / 2, 1);
    EXPECT_NEAR(media.Top(), (innerHeight - 15 - media.Height()) / 2, 1);

    window.zoomBox()->setEditText(QStringLiteral("300"));
    window.commitZoomBox();
    window.placePage(-100000, 0); // dragged far to the left
    EXPECT_NEAR(media.Left() + media.Width(), innerWidth - 15 - 120 + 15, 1);
    window.placePage(100000, 100000);
    EXPECT_DOUBLE_EQ(media.Left(), 120);
    EXPECT_DOUBLE_EQ(media.Top(), 120);
}

TEST(fuvFrmPrintPreview, FirstShowFitsThePageWidth)
{
    fuvFrmPrintPreview window;
    window.Painter();
    window.Display();
    const double available = window.previewArea()->width() * fuvClsImageMedia::twipsPerPixel - 240;
    const int expected = int(available / 12240 * 100);
    EXPECT_EQ(window.zoomText(), QStringLiteral("%1%").arg(expected));
    window.close();
}

TEST(fuvFrmPrintPreview, CloseCanBeCancelledByTheOwner)
{
    fuvFrmPrintPreview window;
    RecordingOwner owner(window);
    window.Display();
    owner.keepOpen = true;
    window.dialogButtons()->cancelButton()->click();
    EXPECT_TRUE(window.isVisible());
    owner.keepOpen = false;
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(owner.log.count(QStringLiteral("ClickClose")), 2);
}

TEST(fuvFrmPrintPreview, ClosingAWindowThatWasNeverShownTellsTheOwner)
{
    // An owner that prints without a preview closes the window afterwards and
    // lets go of it in its ClickClose answer.
    fuvFrmPrintPreview window;
    RecordingOwner owner(window);
    window.Painter();
    owner.keepOpen = true;
    EXPECT_FALSE(window.close());
    owner.keepOpen = false;
    EXPECT_TRUE(window.close());
    EXPECT_EQ(owner.log.count(QStringLiteral("ClickClose")), 2);
}

TEST(fuvFrmPrintPreview, PrintingAsksForEveryPageThenRepaginatesTheScreen)
{
    PdfPrinterScope pdf(QStringLiteral("preview-protocol.pdf"));
    fuvFrmPrintPreview window;
    RecordingOwner owner(window);
    window.Painter();
    owner.log.clear();
    qint16 last = 0;
    window.PrintDocument(1, last);
    EXPECT_EQ(last, 3);
    // The next print goes to the printer again, not over this file.
    EXPECT_TRUE(fuvClsProgramPrinter::instance().printer().outputFileName().isEmpty());
    EXPECT_EQ(owner.log, (QStringList{QStringLiteral("ClickPrint"), QStringLiteral("PaintPage 1"),
                                      QStringLiteral("PaintPage 2"), QStringLiteral("PaintPage 3"),
                                      QStringLiteral("Paginate"), QStringLiteral("PaintPage 1")}));
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_EQ(PdfText::pageCount(pdf.path), 3);
    EXPECT_TRUE(PdfText::text(pdf.path, 2).contains(QStringLiteral("Page number 2")));
}

// Paper shows what the preview shows: a line the owner leaves pending at the
// end of the last page is not printed.
TEST(fuvFrmPrintPreview, ALineLeftPendingIsNotPrintedAfterTheLastPage)
{
    PdfPrinterScope pdf(QStringLiteral("preview-pending.pdf"));
    fuvFrmPrintPreview window;
    QObject owner;
    QObject::connect(&window, &fuvFrmPrintPreview::Paginate, &owner,
                     [&window](fuvCtlPainter*) { window.setPageCount(1); });
    QObject::connect(&window, &fuvFrmPrintPreview::PaintPage, &owner,
                     [](qint16, fuvCtlPainter* painter) {
                         QString whole = QStringLiteral("Whole line\r\n");
                         painter->DrawText(whole);
                         QString pending = QStringLiteral("Pending words");
                         painter->DrawText(pending);
                     });
    window.Painter();
    qint16 last = 0;
    window.PrintDocument(1, last);
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString printed = PdfText::text(pdf.path, 1);
    EXPECT_TRUE(printed.contains(QStringLiteral("Whole line"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("Pending words"))) << printed.toStdString();
}

TEST(fuvFrmPrintPreview, CancelledPrintAndEmptyRangePrintNothing)
{
    PdfPrinterScope pdf(QStringLiteral("preview-cancelled.pdf"));
    fuvFrmPrintPreview window;
    RecordingOwner owner(window);
    window.Painter();
    owner.cancelPrint = true;
    owner.log.clear();
    qint16 last = 0;
    window.PrintDocument(1, last);
    EXPECT_EQ(owner.log, QStringList{QStringLiteral("ClickPrint")});
    owner.cancelPrint = false;
    owner.log.clear();
    qint16 two = 2;
    window.PrintDocument(3, two);
    EXPECT_EQ(owner.log, (QStringList{QStringLiteral("ClickPrint"), QStringLiteral("Paginate"),
                                      QStringLiteral("PaintPage 1")}));
    EXPECT_FALSE(QFile::exists(pdf.path));
}

TEST(fuvFrmPrintPreview, WithoutPrinterOrFileTheUserIsToldOnce)
{
    ScriptedMessageBox boxes;
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString()); // neither a printer nor a file
    fuvFrmPrintPreview window;
    int dialogs = 0;
    // The hourglass is the preview's own: the print dialog, a window of its
    // own, opens under the ordinary pointer.
    bool overriddenAtTheDialog = true;
    Qt::CursorShape previewAtTheDialog = Qt::ArrowCursor;
    fuvModPrinting::setPrintDialogHook([&](QPrintDialog&) {
        ++dialogs;
        overriddenAtTheDialog = QApplication::overrideCursor() != nullptr;
        previewAtTheDialog = window.cursor().shape();
        return false;
    });
    RecordingOwner owner(window);
    window.Painter();
    qint16 last = 0;
    window.PrintDocument(1, last);
    fuvModPrinting::setPrintDialogHook({});
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(overriddenAtTheDialog);
    EXPECT_EQ(previewAtTheDialog, Qt::WaitCursor);
    EXPECT_NE(window.cursor().shape(), Qt::WaitCursor);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).text, QStringLiteral("Unable to print, no printer installed."));
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("No Printer"));
    EXPECT_EQ(boxes.shown().at(0).icon, MessageBox::Icon::Critical);
}

// An owner whose print request fails is handled like a printer that fails:
// the dialog once, a second attempt, then the message; the pointer comes back.
TEST(fuvFrmPrintPreview, AFailingPrintRequestOfTheOwnerIsAPrintingFailure)
{
    ScriptedMessageBox boxes;
    PdfPrinterScope pdf(QStringLiteral("failing-request.pdf"));
    int dialogs = 0;
    fuvModPrinting::setPrintDialogHook([&dialogs](QPrintDialog&) {
        ++dialogs;
        return true;
    });
    fuvFrmPrintPreview window;
    RecordingOwner owner(window);
    int requests = 0;
    QObject::connect(&window, &fuvFrmPrintPreview::ClickPrint, [&requests](bool&) {
        ++requests;
        throw std::runtime_error("owner failed");
    });
    window.Painter();
    qint16 last = 0;
    window.PrintDocument(1, last);
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).text, QStringLiteral("Unable to print, no printer installed."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_NE(window.cursor().shape(), Qt::WaitCursor);
}

TEST(fuvFrmPrintPreview, ChoosingAFileInTheDialogPrintsThere)
{
    ScriptedMessageBox boxes;
    const QString path = PdfText::outputFolder() + QStringLiteral("/preview-chosen.pdf");
    QFile::remove(path);
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    fuvModPrinting::setPrintDialogHook([&path](QPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(path);
        return true;
    });
    fuvFrmPrintPreview window;
    RecordingOwner owner(window, 2);
    window.Painter();
    qint16 last = 0;
    window.PrintDocument(1, last);
    fuvModPrinting::setPrintDialogHook({});
    printer.setOutputFileName(QString());
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(owner.log.count(QStringLiteral("ClickPrint")), 2);
    EXPECT_TRUE(QFile::exists(path));
}

TEST(fuvFrmPrintPreview, PrintToFileProposesTheReceiptFilesFolder)
{
    QTemporaryDir data;
    const DataFolder before = DataFolder::current();
    DataFolder::setCurrent(data.path());
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFileName(QString());
    QString proposed;
    fuvModPrinting::setPrintDialogHook([&proposed](QPrintDialog& dialog) {
        if (auto* fileBox = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
            proposed = fileBox->text();
        return false;
    });
    int first = 1;
    int last = 1;
    EXPECT_FALSE(fuvModPrinting::showPrintDialog(nullptr, 0, first, last));
    fuvModPrinting::setPrintDialogHook({});
    DataFolder::setCurrent(before.path());
    EXPECT_EQ(proposed, DataFolder(data.path()).receiptsFolder() + QStringLiteral("print.pdf"));
}

// Printed to a file, each document is proposed under its own name: its
// kind, its car and the time, and a name already taken gets a number, so no
// receipt is written over by the next.
TEST(fuvFrmPrintPreview, EachPrintoutToAFileIsProposedUnderItsOwnName)
{
    ScriptedMessageBox boxes;
    QTemporaryDir data;
    const DataFolder before = DataFolder::current();
    DataFolder::setCurrent(data.path());
    const QString folder = DataFolder(data.path()).receiptsFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    QStringList proposed;
    fuvModPrinting::setPrintDialogHook([&proposed](QPrintDialog& dialog) {
        auto* fileBox = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!fileBox)
            return false;
        proposed.append(fileBox->text());
        // OK on the file proposed.
        dialog.printer()->setOutputFileName(fileBox->text());
        return true;
    });
    fuvClsPreviewWindowPort port;
    for (const qint64 stock : {12, 12, 13}) {
        fuvClsPreviewPort::Document receipt;
        receipt.caption = QStringLiteral("Print Preview - Receipt");
        receipt.stockId = QString::number(stock);
        receipt.paintPage = [](qint16, fuvCtlPainter& painter) {
            QString paid = QStringLiteral("Paid");
            painter.DrawText(paid);
        };
        EXPECT_TRUE(port.create(receipt)->printDocument());
    }
    fuvModPrinting::setPrintDialogHook({});
    printer.setOutputFileName(QString());
    DataFolder::setCurrent(before.path());

    ASSERT_EQ(proposed.size(), 3);
    EXPECT_EQ(proposed.removeDuplicates(), 0) << proposed.join(u' ').toStdString();
    const QRegularExpression named(QStringLiteral("^Receipt-(12|13)-\\d{8}-\\d{6}(-\\d+)?\\.pdf$"));
    for (const QString& path : proposed) {
        EXPECT_TRUE(path.startsWith(folder)) << path.toStdString();
        EXPECT_TRUE(named.match(path.mid(folder.size())).hasMatch()) << path.toStdString();
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }
    EXPECT_TRUE(proposed.at(2).mid(folder.size()).startsWith(QStringLiteral("Receipt-13-")));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(fuvFrmPrintPreview, FontBoxesRepaintWithoutPaginating)
{
    fuvFrmPrintPreview window;
    RecordingOwner owner(window);
    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPointSizeF(10.4);
    window.setDefaultFont(chosen);
    window.setEnableDefaultFont(true);
    EXPECT_EQ(window.DefaultFontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(window.DefaultFontSize(), 10);
    EXPECT_EQ(window.DefaultFont().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_FALSE(window.DefaultFont().bold());
    owner.log.clear();
    window.fontSizeBox()->setCurrentIndex(3);
    emit window.fontSizeBox()->activated(3);
    EXPECT_EQ(owner.log, QStringList{QStringLiteral("PaintPage 1")});
    EXPECT_EQ(window.DefaultFontSize(), 14);
    window.setDefaultFontName(QStringLiteral("No Such Font"));
    EXPECT_EQ(window.fontNameBox()->currentIndex(), -1);
}

TEST(fuvFrmPrintPreview, PageSetupChangesReachTheOwner)
{
    fuvFrmPrintPreview window;
    RecordingOwner owner(window);
    window.Painter();
    owner.log.clear();
    fuvModPrinting::setPageSetupDialogHook([](QPageSetupDialog& dialog) {
        QPrinter* printer = dialog.printer();
        printer->setPageOrientation(QPageLayout::Landscape);
        printer->setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point); // half an inch
        return true;
    });
    window.toolbarButton(QStringLiteral("PageSetup"))->trigger();
    fuvModPrinting::setPageSetupDialogHook({});
    fuvClsCanvas* canvas = window.Painter()->Canvas();
    EXPECT_EQ(canvas->Orientation(), 2);
    EXPECT_DOUBLE_EQ(canvas->Margins()->Left(), 720);
    EXPECT_DOUBLE_EQ(canvas->Margins()->Bottom(), 720);
    EXPECT_TRUE(owner.log.contains(QStringLiteral("Paginate")));
    EXPECT_EQ(owner.log.last(), QStringLiteral("PaintPage 1"));
    EXPECT_EQ(owner.log.count(QStringLiteral("PaintPage 1")), 1); // one Paint for the whole change
}

TEST(fuvFrmPrintPreview, CancelledPageSetupLeavesThePrinterAsItWas)
{
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    fuvClsProgramPrinter::instance().resetPaper();
    const QPageLayout before = printer.pageLayout();
    fuvClsCanvas canvas;
    canvas.update(fuvModPrinting::paperLegal, fuvModPrinting::landscape);
    canvas.Margins()->Adjust(720, 720, 720, 720);
    fuvModPrinting::setPageSetupDialogHook([](QPageSetupDialog&) { return false; });
    EXPECT_FALSE(fuvModPrinting::showPageSetupDialog(canvas, nullptr, false));
    fuvModPrinting::setPageSetupDialogHook({});
    // The next grid, notice or letter still prints on the printer's own sheet.
    EXPECT_EQ(fuvModPrinting::printerPaperSize(), fuvModPrinting::paperLetter);
    EXPECT_EQ(fuvModPrinting::printerOrientation(), fuvModPrinting::portrait);
    EXPECT_TRUE(printer.pageLayout().isEquivalentTo(before));
    EXPECT_EQ(printer.pageLayout().mode(), before.mode());
    EXPECT_EQ(canvas.PaperSize(), fuvModPrinting::paperLegal);
    EXPECT_EQ(canvas.Orientation(), fuvModPrinting::landscape);
    EXPECT_DOUBLE_EQ(canvas.Margins()->Left(), 720);
}

TEST(fuvFrmPrintPreview, PageSetupKeepsTheCanvasMinimumMarginsToTheThousandth)
{
    // Page setup dialogs hand the printer back a layout in the user's units
    // (inches here); the printer's unprintable band is a quarter inch, but
    // the canvas keeps its own minimum margins, rounded to thousandths of an
    // inch as they travel through the dialog.
    QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    const QPageLayout before = printer.pageLayout();
    fuvClsCanvas canvas;
    canvas.MinMargins()->Adjust(100, 150, 200, 250);
    fuvModPrinting::setPageSetupDialogHook([](QPageSetupDialog& dialog) {
        const QPageLayout chosen(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                 QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch,
                                 QMarginsF(0.25, 0.25, 0.25, 0.25));
        return dialog.printer()->setPageLayout(chosen);
    });
    const bool confirmed = fuvModPrinting::showPageSetupDialog(canvas, nullptr, false);
    fuvModPrinting::setPageSetupDialogHook({});
    const QPageLayout left = printer.pageLayout();
    printer.setPageLayout(before);
    ASSERT_TRUE(confirmed);
    EXPECT_NEAR(canvas.MinMargins()->Left(), 99.36, 1e-9);
    EXPECT_NEAR(canvas.MinMargins()->Top(), 149.76, 1e-9);
    EXPECT_NEAR(canvas.MinMargins()->Right(), 200.16, 1e-9);
    EXPECT_NEAR(canvas.MinMargins()->Bottom(), 250.56, 1e-9);
    EXPECT_DOUBLE_EQ(canvas.Margins()->Top(), 720);

    const QMarginsF points = fuvModPrinting::minimumMarginsPoints(left);
    EXPECT_DOUBLE_EQ(points.left(), 18);
    const QPageLayout metric(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                             QPageLayout::Millimeter, QMarginsF(25.4, 0, 0, 0));
    EXPECT_NEAR(fuvModPrinting::minimumMarginsPoints(metric).left(), 72, 1e-9);
}

TEST(fuvFrmPrintPreview, ZoomBoxTakesDigitsAndEnter)
{
    fuvFrmPrintPreview window;
    window.Display();
    QLineEdit* edit = window.zoomBox()->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("7x5"));
    EXPECT_EQ(edit->text(), QStringLiteral("75"));
    EXPECT_FALSE(window.dialogButtons()->Default()); // Enter belongs to the zoom box now
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(window.zoomText(), QStringLiteral("75%"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("75%"));
    EXPECT_DOUBLE_EQ(window.zoomFactor(), 0.75);
    window.close();
}

// The keys and the focus go to the combo boxes themselves, as they do when
// the user types into them and moves on.
TEST(fuvFrmPrintPreview, ZoomAndFontBoxesAnswerTheKeysAndFocusOfTheUser)
{
    fuvFrmPrintPreview window;
    RecordingOwner owner(window);
    window.Display();
    window.setEnableDefaultFont(true);
    QApplication::setActiveWindow(&window);
    const auto focusOn = [](QWidget* widget) {
        widget->setFocus();
        QApplication::processEvents();
    };
    focusOn(window.zoomBox());
    window.zoomBox()->lineEdit()->selectAll();
    QTest::keyClicks(window.zoomBox(), QStringLiteral("6x05"));
    QTest::keyClick(window.zoomBox(), Qt::Key_Left);
    QTest::keyClick(window.zoomBox(), Qt::Key_Delete);
    EXPECT_EQ(window.zoomBox()->currentText(), QStringLiteral("60"));
    EXPECT_FALSE(window.dialogButtons()->Default());
    owner.log.clear();
    focusOn(window.previewArea());
    EXPECT_EQ(window.zoomText(), QStringLiteral("60%"));
    EXPECT_DOUBLE_EQ(window.zoomFactor(), 0.6);
    EXPECT_TRUE(window.dialogButtons()->Default());
    EXPECT_TRUE(owner.log.contains(QStringLiteral("Paginate")));

    focusOn(window.zoomBox());
    window.zoomBox()->setCurrentIndex(1);
    QTest::keyClick(window.zoomBox(), Qt::Key_Down); // the list still answers the arrows
    EXPECT_EQ(window.zoomText(), QStringLiteral("75%"));
    EXPECT_DOUBLE_EQ(window.zoomFactor(), 0.75);

    for (QComboBox* box : {window.fontNameBox(), window.fontSizeBox()}) {
        focusOn(box);
        owner.log.clear();
        focusOn(window.previewArea());
        EXPECT_EQ(owner.log, QStringList{QStringLiteral("PaintPage 1")})
            << box->currentText().toStdString();
    }
    window.close();
}

// F5 repaints the current page wherever the focus is in the window.
TEST(fuvFrmPrintPreview, F5RepaintsFromEveryControl)
{
    fuvFrmPrintPreview window;
    RecordingOwner owner(window);
    window.Display();
    window.setEnableDefaultFont(true);
    QApplication::setActiveWindow(&window);
    QWidget* const controls[] = {window.previewArea(), window.zoomBox(), window.fontNameBox(),
                                 window.fontSizeBox(), window.pageNumberBox()};
    for (QWidget* control : controls) {
        control->setFocus();
        QApplication::processEvents();
        owner.log.clear();
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_EQ(owner.log, QStringList{QStringLiteral("PaintPage 1")})
            << QApplication::focusWidget()->metaObject()->className();
    }
    window.close();
}

TEST(fuvFrmPrintPreview, PageCountWidensTheNumberBoxes)
{
    fuvFrmPrintPreview window;
    window.setPageCount(9);
    const int numberWidth = window.pageNumberBox()->width();
    const int countWidth = window.pageCountBox()->width();
    window.setPageCount(10);
    EXPECT_GT(window.pageNumberBox()->width(), numberWidth);
    EXPECT_GT(window.pageCountBox()->width(), countWidth);
}

TEST(fuvFrmPrintPreview, AOnePageDocumentShowsItsPageNumbers)
{
    // One page is the count a new window already holds, so no change of
    // count sizes the boxes: they must be wide enough from the start.
    fuvFrmPrintPreview window;
    window.setPageCount(1);
    window.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.pageNumberBox()->isVisible());
    ASSERT_TRUE(window.pageCountBox()->isVisible());
    EXPECT_EQ(window.pageNumberBox()->textBox()->text(), QStringLiteral("1"));
    const int digit = window.pageNumberBox()->fontMetrics().horizontalAdvance(QLatin1Char('1'));
    EXPECT_GT(window.pageNumberBox()->width(), digit);
    EXPECT_GT(window.pageCountBox()->width(), digit);
}

TEST(fuvFrmPrintPreview, ThePageBoxesShowWholeInTheToolbar)
{
    fuvFrmPrintPreview window;
    RecordingOwner owner(window);
    window.Painter();
    window.show();
    QCoreApplication::processEvents();
    saveWindowScreenshot(window, QStringLiteral("preview-toolbar.png"));
    for (fuvCtlNumberBox* box : {window.pageNumberBox(), window.pageCountBox()}) {
        const QWidget* group = box->parentWidget();
        const QWidget* bar = group->parentWidget();
        ASSERT_NE(bar, nullptr);
        // The group and each box lie wholly inside what holds them.
        EXPECT_TRUE(bar->rect().contains(group->geometry()));
        EXPECT_TRUE(group->rect().contains(box->geometry()));
        // The digits fit in the box's text part, which sits on the line of
        // the " Page" and " of" labels.
        QLineEdit* text = box->textBox();
        const int textMiddle = box->y() + text->geometry().center().y();
        const int labelMiddle = group->findChild<QLabel*>()->geometry().center().y();
        EXPECT_LE(std::abs(textMiddle - labelMiddle), 2);
        EXPECT_TRUE(box->contentsRect().contains(text->geometry()));
        EXPECT_GE(text->width(), text->fontMetrics().horizontalAdvance(text->text()));
        EXPECT_GE(box->height(), text->sizeHint().height());
    }
}

TEST(fuvFrmPrintPreview, WithAnOwnerTheWindowIsModal)
{
    QWidget ownerWindow;
    ownerWindow.show();
    fuvFrmPrintPreview window;
    bool modalWhileShown = false;
    QTimer::singleShot(0, &window, [&] {
        modalWhileShown = window.isVisible() && window.isModal();
        window.close();
    });
    window.Display(std::nullopt, std::nullopt, std::nullopt, std::nullopt, &ownerWindow, false);
    EXPECT_TRUE(modalWhileShown);
    EXPECT_FALSE(window.isVisible());
}

TEST(fuvFrmPrintPreview, ButtonBarEditsAndPrintsTheWholeDocument)
{
    PdfPrinterScope pdf(QStringLiteral("preview-buttons.pdf"));
    fuvFrmPrintPreview window;
    RecordingOwner owner(window, 2);
    window.setCaptionEdit(QStringLiteral("Back"));
    EXPECT_EQ(window.CaptionEdit(), QStringLiteral("Back"));
    EXPECT_EQ(window.CaptionPrint(), QStringLiteral("Print"));
    EXPECT_EQ(window.CaptionClose(), QStringLiteral("Close"));
    owner.log.clear();
    window.dialogButtons()->cmdBack()->click();
    EXPECT_EQ(owner.log, QStringList{QStringLiteral("ClickEdit")});
    owner.log.clear();
    window.dialogButtons()->defaultButton()->click(); // "Print": no dialog
    EXPECT_EQ(owner.log.mid(0, 3),
              (QStringList{QStringLiteral("ClickPrint"), QStringLiteral("PaintPage 1"),
                           QStringLiteral("PaintPage 2")}));
    EXPECT_TRUE(QFile::exists(pdf.path));
}

// A font chosen by the type-ahead, by the arrow keys or by code repaints the
// page as a click on the entry does.
TEST(fuvFrmPrintPreview, FontChosenByTypingKeysOrCodeRepaints)
{
    fuvFrmPrintPreview window;
    RecordingOwner owner(window);
    window.Painter();
    window.setEnableDefaultFont(true);
    struct Step {
        const char* how;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"typed",
         [&] {
             window.fontNameBox()->lineEdit()->selectAll();
             QTest::keyClicks(window.fontNameBox()->lineEdit(), QStringLiteral("DejaVu Sa"));
         }},
        {"arrow key",
         [&] {
             QTest::keyClick(window.fontSizeBox(), Qt::Key_Down);
         }},
        {"code",
         [&] {
             window.fontSizeBox()->setCurrentIndex(0);
         }},
    };
    for (const Step& step : steps) {
        owner.log.clear();
        step.act();
        EXPECT_TRUE(owner.log.contains(QStringLiteral("PaintPage 1"))) << step.how;
        EXPECT_FALSE(owner.log.contains(QStringLiteral("Paginate"))) << step.how;
    }
    EXPECT_TRUE(window.DefaultFontName().startsWith(QStringLiteral("DejaVu Sa")))
        << window.DefaultFontName().toStdString();
    EXPECT_EQ(window.DefaultFontSize(), 8);
}
