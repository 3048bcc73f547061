#include "printing/ui/fuvCtlPrintPreview.h"

#include "controls/fuvClsScrollBars.h"
#include "controls/fuvModControls.h"
#include "platform/MessageBox.h"
#include "printing/fuvClsColor.h"
#include "printing/fuvModFonts.h"
#include "printing/fuvModPrinting.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <cmath>
#include <iterator>

namespace {

constexpr double twipsPerInch = 1440;
constexpr double sheetOffsetTwips = 120;
constexpr double shadowOffsetTwips = 45;
constexpr double smallestZoom = 0.05;

int vbButton(Qt::MouseButtons buttons)
{
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// The pointer a mouse-pointer code stands for: 0 default, 1 arrow, 2 cross,
// 3 I-beam, 4 icon, 5 size, 6 NE-SW, 7 N-S, 8 NW-SE, 9 W-E, 10 up arrow,
// 11 hourglass, 12 no drop, 13 arrow and hourglass, 14 arrow and question
// mark, 15 size all; any other code (a custom icon) the arrow.
Qt::CursorShape pointerShape(int code)
{
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
    return code >= 0 && code < int(std::size(shapes)) ? shapes[code] : Qt::ArrowCursor;
}

void setBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace

// The printable area: shows the screen picture and reports the mouse.
class fuvCtlPrintPreview::AreaWidget : public QWidget {
public:
    AreaWidget(const QImage& image, QWidget* parent) : QWidget(parent), m_image(image)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!m_image.isNull())
            painter.drawImage(0, 0, m_image);
    }

private:
    const QImage& m_image;
};

fuvCtlPrintPreview::fuvCtlPrintPreview(QWidget* parent)
    : QAbstractScrollArea(parent), m_scrollBars(std::make_unique<fuvClsScrollBars>())
{
    fuvClsProgramPrinter::install();
    setBackground(viewport(), fuvClsColor::toQColor(0x8000000Cu));
    m_picScrollArea = new QWidget(viewport());
    setBackground(m_picScrollArea, fuvClsColor::toQColor(0x8000000Cu));
    m_picPreviewShadow = new QWidget(m_picScrollArea);
    m_picPreviewPage = new QWidget(m_picScrollArea);
    setBackground(m_picPreviewPage, fuvClsColor::toQColor(0x80000000u));
    m_picPreviewArea = new AreaWidget(m_screen, m_picPreviewPage);
    m_picPreviewArea->installEventFilter(this);
    m_picPreviewArea->setMouseTracking(true);

    createScrollBars();
    resetScrollArea();
    initPage();
}

void fuvCtlPrintPreview::createScrollBars()
{
    m_scrollBars->Create(this);
    m_scrollBars->setVisible(1, true);
    m_scrollBars->setVisible(0, true);
    m_scrollBars->setMin(0, 0);
    m_scrollBars->setMin(1, 0);
    connect(m_scrollBars.get(), &fuvClsScrollBars::Change, this,
            &fuvCtlPrintPreview::placeScrollArea);
}

void fuvCtlPrintPreview::resetScrollArea()
{
    m_picScrollArea->move(0, 0);
}

void fuvCtlPrintPreview::initPage()
{
    readPrinterMetrics();
    setShadowColor();
    sizePage();
}

fuvCtlPrintPreview::~fuvCtlPrintPreview() = default;

QWidget* fuvCtlPrintPreview::printableArea() const
{
    return m_picPreviewArea;
}

double fuvCtlPrintPreview::tppX() const
{
    return fuvModControls::twipsPerPixelX();
}
double fuvCtlPrintPreview::tppY() const
{
    return fuvModControls::twipsPerPixelY();
}

void fuvCtlPrintPreview::setMousePointer(int pointer)
{
    m_mousePointer = pointer;
    m_picPreviewArea->setCursor(pointerShape(pointer));
}

void fuvCtlPrintPreview::setZoom(double zoom)
{
    m_zoom = zoom > 0 ? zoom : smallestZoom;
    sizePage();
}

int fuvCtlPrintPreview::PaperSize() const
{
    return fuvModPrinting::printerPaperSize();
}

void fuvCtlPrintPreview::setPaperSize(int paperSize)
{
    if (paperSize == PaperSize() || paperSize <= 0)
        return;
    fuvModPrinting::setPrinterPaper(paperSize, Orientation());
    readPrinterMetrics();
    Refresh();
}

int fuvCtlPrintPreview::Orientation() const
{
    return fuvModPrinting::printerOrientation();
}

void fuvCtlPrintPreview::setOrientation(int orientation)
{
    if (orientation == Orientation())
        return;
    fuvModPrinting::setPrinterPaper(PaperSize(), orientation);
    readPrinterMetrics();
    Refresh();
}

void fuvCtlPrintPreview::readPrinterMetrics()
{
    const QPrinter& printer = fuvClsProgramPrinter::instance().printer();
    const QPageLayout layout = printer.pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Inch);
    QMarginsF minimum = fuvModPrinting::minimumMarginsPoints(layout);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        minimum = QMarginsF();
    m_pageWidth = paper.width();
    m_pageHeight = paper.height();
    m_printableWidth = m_pageWidth - (minimum.left() + minimum.right()) / 72;
    m_printableHeight = m_pageHeight - (minimum.top() + minimum.bottom()) / 72;
    // The preview always centres the printable area on the sheet.
    m_marginX = (m_pageWidth - m_printableWidth) / 2;
    m_marginY = (m_pageHeight - m_printableHeight) / 2;
    const int width = int(std::lround(m_pageWidth * twipsPerInch * m_zoom / tppX()));
    const int height = int(std::lround(m_pageHeight * twipsPerInch * m_zoom / tppY()));
    if (width != m_picPreviewPage->width() || height != m_picPreviewPage->height())
        sizePage();
}

void fuvCtlPrintPreview::sizePage()
{
    const int width = int(std::lround(m_pageWidth * twipsPerInch * m_zoom / tppX()));
    const int height = int(std::lround(m_pageHeight * twipsPerInch * m_zoom / tppY()));
    const QSize before = m_picPreviewPage->size();
    m_picPreviewPage->setGeometry(int(sheetOffsetTwips / tppX()), int(sheetOffsetTwips / tppY()),
                                  qMax(1, width), qMax(1, height));
    if (m_picPreviewPage->size() != before || m_screen.isNull())
        pageResized();
}

void fuvCtlPrintPreview::pageResized()
{
    const QRect page = m_picPreviewPage->geometry();
    if (m_pageWidth <= 0 || m_pageHeight <= 0)
        return;
    m_fontScale = page.width() * tppX() / twipsPerInch / m_pageWidth;
    const double k = page.width() * tppX() / m_pageWidth; // twips of screen per inch of paper
    const double mx = k * m_marginX;
    const double my = k * m_marginY;
    const QSize areaBefore = m_picPreviewArea->size();
    m_picPreviewArea->setGeometry(int(std::lround((mx - 15) / tppX())),
                                  int(std::lround((my - 15) / tppY())),
                                  int(std::lround((page.width() * tppX() - 2 * mx) / tppX())),
                                  int(std::lround((page.height() * tppY() - 2 * my) / tppY())));
    const int shadow = int(std::lround(shadowOffsetTwips / tppX()));
    m_picPreviewShadow->setGeometry(page.translated(shadow, shadow));
    const QSize scrollBefore = m_picScrollArea->size();
    m_picScrollArea->resize(2 * page.left() + page.width(), 2 * page.top() + page.height());
    if (m_picPreviewArea->size() != areaBefore || m_screen.isNull())
        areaResized();
    if (m_picScrollArea->size() != scrollBefore) {
        // A new sheet size scrolls the view back to the top-left corner.
        m_scrollBars->setValue(1, 0);
        m_scrollBars->setValue(0, 0);
        adjustScrollBars();
    }
}

void fuvCtlPrintPreview::areaResized()
{
    m_screenPainter.reset();
    const QSize size = m_picPreviewArea->size();
    m_screen = size.isEmpty() ? QImage() : QImage(size, QImage::Format_RGB32);
    if (!m_screen.isNull())
        m_screen.fill(Qt::white);
    emit Paint();
    m_picPreviewArea->update();
}

void fuvCtlPrintPreview::placeScrollArea()
{
    const QSize inner = viewport()->size();
    const QSize area = m_picScrollArea->size();
    const int left = inner.width() > area.width() ? (inner.width() - area.width()) / 2
                                                  : int(std::lround(m_scrollBars->Left() / tppX()));
    const int top = inner.height() > area.height() ? (inner.height() - area.height()) / 2
                                                   : int(std::lround(m_scrollBars->Top() / tppY()));
    m_picScrollArea->move(left, top);
}

void fuvCtlPrintPreview::adjustScrollBars()
{
    placeScrollArea();
    m_scrollBars->Adjust(int(m_picScrollArea->width() * tppX()),
                         int(m_picScrollArea->height() * tppY()), int(viewport()->width() * tppX()),
                         int(viewport()->height() * tppY()));
}

void fuvCtlPrintPreview::setShadowColor()
{
    fuvClsColor colour;
    const QColor background = m_picScrollArea->palette().color(QPalette::Window);
    colour.setColor(fuvClsColor::rgb(background.red(), background.green(), background.blue()));
    colour.setBrightness(0.7);
    setBackground(m_picPreviewShadow, fuvClsColor::toQColor(colour.color()));
}

void fuvCtlPrintPreview::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    adjustScrollBars();
}

void fuvCtlPrintPreview::scrollContentsBy(int, int)
{
    placeScrollArea();
}

bool fuvCtlPrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_picPreviewArea)
        return false;
    const auto inches = [this](const QMouseEvent* mouse, double& x, double& y) {
        const QSize size = m_picPreviewArea->size();
        x = size.width() > 0 ? mouse->position().x() * m_printableWidth / size.width() : 0;
        y = size.height() > 0 ? mouse->position().y() * m_printableHeight / size.height() : 0;
    };
    double x = 0;
    double y = 0;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_areaClick.completes(*event, *m_picPreviewArea);
        inches(mouse, x, y);
        emit MouseDown(vbButton(mouse->button()), fuvModControls::vbShift(mouse->modifiers()), x,
                       y);
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        inches(mouse, x, y);
        emit MouseUp(vbButton(mouse->button()), fuvModControls::vbShift(mouse->modifiers()), x, y);
        if (m_areaClick.completes(*event, *m_picPreviewArea))
            emit Click();
        return false;
    }
    case QEvent::MouseButtonDblClick:
        m_areaClick.completes(*event, *m_picPreviewArea);
        emit DblClick();
        return false;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        inches(mouse, x, y);
        emit MouseMove(vbButton(mouse->buttons()), fuvModControls::vbShift(mouse->modifiers()), x,
                       y);
        return false;
    }
    default:
        return false;
    }
}

// ---- drawing ----

// The painter of the current surface in twips from the printable area's
// corner: the screen picture while previewing, the printer while printing.
QPainter* fuvCtlPrintPreview::surface()
{
    if (m_printing)
        return m_printerPainter.get();
    if (m_screen.isNull() || m_printableWidth <= 0 || m_printableHeight <= 0)
        return nullptr;
    if (!m_screenPainter) {
        m_screenPainter = std::make_unique<QPainter>(&m_screen);
        m_screenPainter->setRenderHint(QPainter::Antialiasing);
        m_screenPainter->scale(m_screen.width() / (m_printableWidth * twipsPerInch),
                               m_screen.height() / (m_printableHeight * twipsPerInch));
    }
    return m_screenPainter.get();
}

void fuvCtlPrintPreview::DrawImage(const QImage& picture, double x, double y, double width,
                                   double height)
{
    if (QPainter* painter = surface()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(
            QRectF(x * twipsPerInch, y * twipsPerInch, width * twipsPerInch, height * twipsPerInch),
            picture);
        m_picPreviewArea->update();
    }
}

void fuvCtlPrintPreview::DrawLine(double x1, double y1, double x2, double y2, quint32 colour)
{
    if (QPainter* painter = surface()) {
        QPen pen(fuvClsColor::toQColor(colour));
        pen.setCosmetic(true);
        painter->setPen(pen);
        painter->drawLine(QPointF(x1 * twipsPerInch, y1 * twipsPerInch),
                          QPointF(x2 * twipsPerInch, y2 * twipsPerInch));
        m_picPreviewArea->update();
    }
}

void fuvCtlPrintPreview::DrawRect(double x1, double y1, double x2, double y2, quint32 lineColour,
                                  qint64 fillColour)
{
    QPainter* painter = surface();
    if (!painter)
        return;
    const QRectF box = QRectF(QPointF(x1 * twipsPerInch, y1 * twipsPerInch),
                              QPointF(x2 * twipsPerInch, y2 * twipsPerInch))
                           .normalized();
    if (fillColour != -1)
        painter->fillRect(box, fuvClsColor::toQColor(quint32(fillColour)));
    QPen pen(fuvClsColor::toQColor(lineColour));
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box);
    m_picPreviewArea->update();
}

void fuvCtlPrintPreview::DrawText(const QString& text, const QFont& font, double x, double y,
                                  const QString& align, quint32 colour)
{
    QPainter* painter = surface();
    if (!painter)
        return;
    double left = x * twipsPerInch;
    const double width = fuvModFonts::textWidth(font, text);
    if (align == QStringLiteral("Center"))
        left -= width / 2;
    else if (align == QStringLiteral("Right"))
        left -= width;
    const double top = y * twipsPerInch;
    // Opaque text: the cell behind the characters takes the background colour.
    painter->fillRect(QRectF(left, top, width, fuvModFonts::textHeight(font, text)), Qt::white);
    painter->setFont(fuvModFonts::twipsFont(font));
    painter->setPen(fuvClsColor::toQColor(colour));
    double baseline = top + fuvModFonts::ascent(font);
    for (const QString& line : QString(text)
                                   .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                   .split(QLatin1Char('\n'))) {
        painter->drawText(QPointF(left, baseline), line);
        baseline += fuvModFonts::lineHeight(font);
    }
    m_picPreviewArea->update();
}

double fuvCtlPrintPreview::TextWidth(const QString& text, const QFont& font) const
{
    return fuvModFonts::textWidth(font, text) / twipsPerInch;
}

double fuvCtlPrintPreview::TextHeight(const QString& text, const QFont& font) const
{
    return fuvModFonts::textHeight(font, text) / twipsPerInch;
}

void fuvCtlPrintPreview::ClearPage()
{
    if (m_printing || m_screen.isNull())
        return;
    m_screen.fill(Qt::white);
    m_picPreviewArea->update();
}

void fuvCtlPrintPreview::Refresh()
{
    ClearPage();
    emit Paint();
}

bool fuvCtlPrintPreview::PrintPage()
{
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    // The job is named after the window it is printed from.
    const QString documentName = window()->windowTitle();
    if (!program.isUsable() && !program.chooseFor(documentName))
        return false;
    QPrinter& printer = program.printer();
    program.beginJob(documentName);
    m_printerPainter = std::make_unique<QPainter>();
    if (!m_printerPainter->begin(&printer)) {
        m_printerPainter.reset();
        program.endJob();
        return false;
    }
    // Twips from the printable area's corner, on a printer drawing on the whole sheet.
    const QPageLayout layout = printer.pageLayout();
    QMarginsF minimum = fuvModPrinting::minimumMarginsPoints(layout);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        minimum = QMarginsF();
    const double dpiX = printer.logicalDpiX();
    const double dpiY = printer.logicalDpiY();
    m_printerPainter->scale(dpiX / twipsPerInch, dpiY / twipsPerInch);
    m_printerPainter->translate(minimum.left() * 20, minimum.top() * 20);
    m_printerPainter->setRenderHint(QPainter::Antialiasing);
    m_printing = true;
    emit Paint();
    m_printing = false;
    m_printerPainter->end();
    m_printerPainter.reset();
    program.endJob();
    return true;
}
