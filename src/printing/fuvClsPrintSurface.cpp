#include "printing/fuvClsPrintSurface.h"

#include "printing/fuvModFonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

fuvClsPrintSurface::fuvClsPrintSurface(QPagedPaintDevice* device)
    : m_device(device), m_paged(device), m_font(fuvModFonts::defaultFont())
{
    const QPageLayout layout = device->pageLayout();
    m_paper = layout.fullRect(QPageLayout::Point);
    m_paper = QRectF(0, 0, m_paper.width() * 20, m_paper.height() * 20);
    // A device drawing on the whole sheet (the program's printer) still has an
    // unprintable band: positions start at the corner of what it can print.
    m_fullPage = layout.mode() == QPageLayout::FullPageMode;
    QRectF paint = layout.paintRect(QPageLayout::Point);
    if (m_fullPage && layout.fullRect().width() > 0) {
        // The minimum margins come in the layout's own units.
        const QRectF printable = layout.fullRect() - layout.minimumMargins();
        const double toPoints =
            layout.fullRect(QPageLayout::Point).width() / layout.fullRect().width();
        paint = QRectF(printable.topLeft() * toPoints, printable.size() * toPoints);
    }
    m_printable =
        QRectF(paint.left() * 20, paint.top() * 20, paint.width() * 20, paint.height() * 20);
}

fuvClsPrintSurface::fuvClsPrintSurface(QImage* image)
    : m_device(image), m_font(fuvModFonts::defaultFont())
{
    const double dpiX = image->dotsPerMeterX() * 0.0254;
    const double dpiY = image->dotsPerMeterY() * 0.0254;
    m_paper = QRectF(0, 0, image->width() * 1440 / dpiX, image->height() * 1440 / dpiY);
    m_printable = m_paper;
}

fuvClsPrintSurface::~fuvClsPrintSurface()
{
    EndDoc();
}

QPainter* fuvClsPrintSurface::painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_device)) {
            m_painter.reset();
            return nullptr;
        }
        m_pagesStarted = 1;
        m_newPagePending = false;
    } else if (m_newPagePending) {
        m_newPagePending = false;
        if (m_paged)
            m_paged->newPage();
        ++m_pagesStarted;
    }
    // Painter coordinates are twips from the printable area's corner.
    const double scaleX = m_device->logicalDpiX() / 1440.0;
    const double scaleY = m_device->logicalDpiY() / 1440.0;
    QTransform transform;
    transform.scale(scaleX, scaleY);
    if (!m_paged || m_fullPage) // else the device already starts at the printable area
        transform.translate(m_printable.left(), m_printable.top());
    m_painter->setTransform(transform);
    return m_painter.get();
}

QFont fuvClsPrintSurface::deviceFont() const
{
    return fuvModFonts::twipsFont(m_font);
}

double fuvClsPrintSurface::TextWidth(const QString& text) const
{
    return fuvModFonts::textWidth(m_font, text);
}

double fuvClsPrintSurface::TextHeight(const QString& text) const
{
    return fuvModFonts::textHeight(m_font, text);
}

void fuvClsPrintSurface::Print(const QString& text)
{
    if (QPainter* p = painter()) {
        p->setFont(deviceFont());
        p->setPen(Qt::black);
        const double ascent = fuvModFonts::ascent(m_font);
        double y = m_currentY;
        for (const QString& line : text.split(QStringLiteral("\r\n"))) {
            p->drawText(QPointF(m_currentX, y + ascent), line);
            y += fuvModFonts::lineHeight(m_font);
        }
        m_currentY = y;
    }
    m_currentX = 0;
}

void fuvClsPrintSurface::Line(double x1, double y1, double x2, double y2, const QColor& color,
                              double widthTwips)
{
    if (QPainter* p = painter()) {
        QPen pen(color);
        pen.setWidthF(widthTwips);
        pen.setCosmetic(widthTwips == 0);
        p->setPen(pen);
        p->drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    m_currentX = x2;
    m_currentY = y2;
}

void fuvClsPrintSurface::FillBox(const QRectF& box, const QColor& color)
{
    if (QPainter* p = painter())
        p->fillRect(box.normalized(), color);
}

void fuvClsPrintSurface::PaintPicture(const QImage& picture, const QRectF& box)
{
    if (QPainter* p = painter()) {
        p->setRenderHint(QPainter::SmoothPixmapTransform);
        p->drawImage(box, picture);
    }
}

void fuvClsPrintSurface::NewPage()
{
    if (!m_painter)
        painter(); // a sheet that was never drawn on still counts
    if (m_painter)
        m_newPagePending = true;
    m_currentX = 0;
    m_currentY = 0;
}

void fuvClsPrintSurface::EndDoc()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
    m_newPagePending = false;
}
