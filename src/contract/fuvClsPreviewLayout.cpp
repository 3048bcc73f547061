#include "contract/fuvClsPreviewLayout.h"

#include <QString>
#include <cmath>

QSizeF fuvClsPreviewLayout::sheetSize(const QSizeF& paper, int zoom)
{
    return {std::nearbyint(paper.width() * zoom / 100.0 + 30),
            std::nearbyint(paper.height() * zoom / 100.0 + 30)};
}

double fuvClsPreviewLayout::margin(double viewport, double sheet)
{
    return sheet < viewport ? std::nearbyint((viewport - sheet) / 2) : edge;
}

QPointF fuvClsPreviewLayout::clamp(const QPointF& proposed, const QSizeF& sheet,
                                   const QSizeF& viewport)
{
    const double mx = margin(viewport.width(), sheet.width());
    const double my = margin(viewport.height(), sheet.height());
    double left = std::nearbyint(proposed.x());
    double top = std::nearbyint(proposed.y());
    if (left > mx)
        left = mx;
    if (top > my)
        top = my;
    if (viewport.width() - mx - sheet.width() > left)
        left = viewport.width() - mx - sheet.width();
    if (viewport.height() - my - sheet.height() > top)
        top = viewport.height() - my - sheet.height();
    return {left, top};
}

QRectF fuvClsPreviewLayout::printableArea(const QSizeF& paper, const QSizeF& printable, int zoom)
{
    return {std::nearbyint((paper.width() - printable.width()) * zoom / 200.0),
            std::nearbyint((paper.height() - printable.height()) * zoom / 200.0),
            std::nearbyint(printable.width() * zoom / 100.0),
            std::nearbyint(printable.height() * zoom / 100.0)};
}

int fuvClsPreviewLayout::zoomOf(const QString& item)
{
    const QString digits = item.trimmed().section(QLatin1Char('%'), 0, 0);
    bool ok = false;
    const int zoom = digits.toInt(&ok);
    return ok && zoom > 0 ? zoom : 100;
}
