#include "contract/ui/fuvCtlContractPreview.h"

#include "contract/fuvClsPreviewLayout.h"
#include "printing/fuvClsPrintSurface.h"

#include <QMouseEvent>
#include <QPainter>

fuvCtlContractPreview::fuvCtlContractPreview(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(240, 240);
    setFocusPolicy(Qt::NoFocus);
}

QSizeF fuvCtlContractPreview::viewportTwips() const
{
    return QSizeF(width(), height()) * twipsPerPixel;
}

void fuvCtlContractPreview::layoutSheet(const QSizeF& paper, const QSizeF& printable, int zoom)
{
    m_paper = paper;
    m_printable = printable;
    m_zoom = zoom;
    const QSizeF size = fuvClsPreviewLayout::sheetSize(paper, zoom);
    const QPointF at = fuvClsPreviewLayout::clamp(m_sheet.topLeft(), size, viewportTwips());
    m_sheet = QRectF(at, size);
    const QRectF area = fuvClsPreviewLayout::printableArea(paper, printable, zoom);
    if (area.size() != m_area.size())
        m_image = QImage();
    m_area = area;
    update();
}

void fuvCtlContractPreview::redraw(const std::function<void(fuvClsPrintSurface&)>& draw)
{
    const QSize pixels((m_area.width() / twipsPerPixel) + 0.5,
                       (m_area.height() / twipsPerPixel) + 0.5);
    if (pixels.isEmpty() || m_printable.isEmpty()) {
        m_image = QImage();
        update();
        return;
    }
    m_image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    // The surface takes the image for the whole printable area at full size.
    const double dotsPerInch = pixels.width() * 1440.0 / m_printable.width();
    m_image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    m_image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    m_image.fill(Qt::white);
    if (draw) {
        fuvClsPrintSurface surface(&m_image);
        draw(surface);
        surface.EndDoc();
    }
    update();
}

void fuvCtlContractPreview::dragTo(const QPointF& pointerTwips)
{
    const QPointF at =
        fuvClsPreviewLayout::clamp(pointerTwips - m_anchor, m_sheet.size(), viewportTwips());
    m_sheet.moveTopLeft(at);
    update();
}

void fuvCtlContractPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    const auto pixels = [](const QRectF& twips) {
        return QRectF(twips.topLeft() / twipsPerPixel, twips.size() / twipsPerPixel);
    };
    const QRectF sheet = pixels(m_sheet);
    // The last 30 twips of the sheet are its shadow.
    const QRectF paper(sheet.topLeft(), sheet.size() - QSizeF(2, 2));
    painter.fillRect(paper.translated(2, 2), Qt::black);
    painter.fillRect(paper, Qt::white);
    const QRectF area = pixels(m_area.translated(m_sheet.topLeft()));
    if (!m_image.isNull())
        painter.drawImage(area.topLeft(), m_image);
}

void fuvCtlContractPreview::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF pointer = event->position() * twipsPerPixel;
    if (event->buttons() == Qt::NoButton)
        m_anchor = pointer - m_sheet.topLeft();
    else {
        dragTo(pointer);
        emit clicked();
    }
}

void fuvCtlContractPreview::mousePressEvent(QMouseEvent* event)
{
    m_anchor = event->position() * twipsPerPixel - m_sheet.topLeft();
    emit clicked();
}

void fuvCtlContractPreview::resizeEvent(QResizeEvent*)
{
    if (!m_paper.isEmpty())
        layoutSheet(m_paper, m_printable, m_zoom);
}
