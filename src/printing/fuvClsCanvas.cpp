#include "printing/fuvClsCanvas.h"

#include "printing/fuvClsMedia.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvModPrinting.h"

fuvClsCanvas::fuvClsCanvas(QObject* parent) : QObject(parent)
{
    m_minMargins = fuvModPrinting::getPrinterMinMargins(m_orientation, m_scaleMode);
    m_margins = m_minMargins->copy();
    connect(m_margins.get(), &fuvClsRectangle::Resize, this, &fuvClsCanvas::marginsResized);
    connect(m_minMargins.get(), &fuvClsRectangle::Resize, this, &fuvClsCanvas::marginsResized);
}

fuvClsCanvas::~fuvClsCanvas() = default;

std::unique_ptr<fuvClsRectangle> fuvClsCanvas::Interior() const
{
    // Placed by its corners: paper that has no extents gives an interior of
    // negative width and height, as the painter's rectangle has.
    auto interior = std::make_unique<fuvClsRectangle>();
    const QRectF rect = interiorRect();
    interior->Adjust(0, 0, rect.width(), rect.height());
    return interior;
}

QRectF fuvClsCanvas::interiorRect() const
{
    return QRectF(0, 0, PaperWidth() - m_margins->Left() - m_margins->Right() - 2,
                  PaperHeight() - m_margins->Top() - m_margins->Bottom());
}

void fuvClsCanvas::setOrientation(int orientation)
{
    setPaper(m_orientation, orientation);
}
void fuvClsCanvas::setPaperSize(int paperSize)
{
    setPaper(m_paperSize, paperSize);
}

double fuvClsCanvas::PaperWidth() const
{
    return fuvModPrinting::getPaperWidth(m_paperSize, m_orientation, m_scaleMode);
}

double fuvClsCanvas::PaperHeight() const
{
    return fuvModPrinting::getPaperHeight(m_paperSize, m_orientation, m_scaleMode);
}

void fuvClsCanvas::setPaper(int& field, int value)
{
    if (value == field)
        return;
    const double oldWidth = PaperWidth();
    const double zoom = m_media && oldWidth > 0 ? m_media->Width() / oldWidth : 1;
    field = value;
    if (!m_media)
        return;
    if (m_media->isPrinter()) {
        if (&field == &m_orientation)
            m_media->setOrientation(value);
        else
            m_media->setPaperSize(value);
        return;
    }
    // The sheet keeps its zoom; the new size brings Resize and Paint.
    m_media->clear();
    m_media->Move(m_media->Left(), m_media->Top(), PaperWidth() * zoom, PaperHeight() * zoom);
}

void fuvClsCanvas::setMedia(fuvClsMedia* media)
{
    if (m_mediaResize)
        disconnect(m_mediaResize);
    m_media = media;
    if (media && !media->isPrinter())
        m_mediaResize = connect(media, &fuvClsMedia::Resize, this, &fuvClsCanvas::applyScale);
    applyScale();
}

void fuvClsCanvas::update(std::optional<int> paperSize, std::optional<int> orientation,
                          const fuvClsRectangle* minMargins, const fuvClsRectangle* margins)
{
    setSuspendPaint(true);
    if (paperSize)
        setPaperSize(*paperSize);
    if (orientation)
        setOrientation(*orientation);
    if (minMargins)
        m_minMargins->CopyFrom(*minMargins);
    if (margins)
        m_margins->CopyFrom(*margins);
    setSuspendPaint(false);
}

void fuvClsCanvas::Refresh()
{
    if (m_media && !m_media->isPrinter())
        m_media->clear();
    raisePaint();
}

void fuvClsCanvas::setSuspendPaint(bool suspend)
{
    if (suspend == m_paintSuspended)
        return;
    m_paintSuspended = suspend;
    if (m_paintPending) {
        m_paintPending = false;
        raisePaint();
    }
}

void fuvClsCanvas::marginsResized()
{
    // Edge by edge: a margin already clear of its minimum is not touched, so
    // the margins announce only the edges that really move.
    m_margins->setLeft(qMax(m_margins->Left(), m_minMargins->Left()));
    m_margins->setTop(qMax(m_margins->Top(), m_minMargins->Top()));
    m_margins->setRight(qMax(m_margins->Right(), m_minMargins->Right()));
    m_margins->setBottom(qMax(m_margins->Bottom(), m_minMargins->Bottom()));
    applyScale();
}

void fuvClsCanvas::applyScale()
{
    if (!m_media)
        return;
    const double left = fuvModPrinting::toTwips(m_margins->Left(), m_scaleMode);
    const double top = fuvModPrinting::toTwips(m_margins->Top(), m_scaleMode);
    const double width = fuvModPrinting::toTwips(PaperWidth(), m_scaleMode);
    const double height = fuvModPrinting::toTwips(PaperHeight(), m_scaleMode);
    if (m_media->isPrinter()) {
        if (m_media->Orientation() != m_orientation)
            m_media->setOrientation(m_orientation);
        m_media->setScale(-left, -top, width, height);
        return;
    }
    m_media->setScale(-m_margins->Left(), -m_margins->Top(), PaperWidth(), PaperHeight());
    m_media->clear();
    emit Resize();
    raisePaint();
}

void fuvClsCanvas::raisePaint()
{
    if (m_paintSuspended)
        m_paintPending = true;
    else
        emit Paint();
}
