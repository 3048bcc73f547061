#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where the sheet of a print preview lies in its viewport, in twips: a sheet
// smaller than the viewport is centred, a larger one can be moved but never so
// far that more than 120 twips of background show at either edge.
class fuvClsPreviewLayout {
public:
    static constexpr double edge = 120;

    // The sheet at the zoom (percent), with a 30-twip border for its shadow.
    static QSizeF sheetSize(const QSizeF& paper, int zoom);
    // The background left beside a sheet of this extent.
    static double margin(double viewport, double sheet);
    // The sheet's position moved into the allowed range.
    static QPointF clamp(const QPointF& proposed, const QSizeF& sheet, const QSizeF& viewport);
    // The printable area inside the sheet, at the unprintable offsets.
    static QRectF printableArea(const QSizeF& paper, const QSizeF& printable, int zoom);
    // The zoom at the start of a zoom list item ("  25%" gives 25).
    static int zoomOf(const QString& item);
};
