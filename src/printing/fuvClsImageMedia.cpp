#include "printing/fuvClsImageMedia.h"

#include <QPainter>
#include <cmath>

fuvClsImageMedia::fuvClsImageMedia(QObject* parent) : fuvClsMedia(parent) {}

fuvClsImageMedia::~fuvClsImageMedia()
{
    endPainting();
}

QPainter* fuvClsImageMedia::painter()
{
    if (m_image.isNull())
        return nullptr;
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(&m_image)) {
            m_painter.reset();
            return nullptr;
        }
        m_painter->setRenderHint(QPainter::Antialiasing);
        m_painter->setRenderHint(QPainter::TextAntialiasing);
        applyTransform();
    }
    return m_painter.get();
}

void fuvClsImageMedia::clear()
{
    if (!m_image.isNull())
        m_image.fill(Qt::white);
}

void fuvClsImageMedia::Move(double left, double top, double width, double height)
{
    width = qMax(0.0, width);
    height = qMax(0.0, height);
    const bool resized = width != m_place.width() || height != m_place.height();
    m_place = QRectF(left, top, width, height);
    if (resized) {
        endPainting();
        const int pixelsWide = static_cast<int>(std::lround(width / twipsPerPixel));
        const int pixelsHigh = static_cast<int>(std::lround(height / twipsPerPixel));
        if (pixelsWide > 0 && pixelsHigh > 0) {
            m_image = QImage(pixelsWide, pixelsHigh, QImage::Format_RGB32);
            m_image.fill(Qt::white);
        } else {
            m_image = QImage();
        }
    }
    emit Moved();
    if (resized)
        emit Resize();
}

void fuvClsImageMedia::scaleChanged()
{
    if (m_painter)
        applyTransform();
}

void fuvClsImageMedia::applyTransform()
{
    if (ScaleWidth() == 0 || ScaleHeight() == 0)
        return;
    QTransform transform;
    transform.scale(m_image.width() / ScaleWidth(), m_image.height() / ScaleHeight());
    transform.translate(-ScaleLeft(), -ScaleTop());
    m_painter->setTransform(transform);
}

void fuvClsImageMedia::endPainting()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}
