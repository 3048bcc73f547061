#include "forms/ScannedFormFrame.h"

#include "common/fuvModMath.h"
#include "forms/ScannedFormTextPainter.h"

#include <QImage>
#include <QPainter>
#include <cmath>

QSize ScannedFormFrame::pageSize(int targetHeight, double zoom)
{
    const double width = std::nearbyint(targetHeight * 8.5 / 11);
    return QSize(int(std::nearbyint(width * zoom)), int(std::nearbyint(targetHeight * zoom)));
}

double ScannedFormFrame::clampZoom(double zoom)
{
    return fuvModMath::roundTo(qBound(minZoom, zoom, maxZoom), 1);
}

void ScannedFormFrame::paint(QPainter& painter, const QImage& form, QSize page,
                             const Fields& fields)
{
    if (form.isNull() || page.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(double(page.width()) / form.width(), double(page.height()) / form.height());
    painter.drawImage(0, 0, form);
    if (fields) {
        ScannedFormTextPainter writer(painter);
        fields(writer);
    }
    painter.restore();
}
