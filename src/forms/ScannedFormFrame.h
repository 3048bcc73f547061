#pragma once

#include <QSize>
#include <functional>

class QImage;
class QPainter;
class ScannedFormPainter;

// What the scanned-form windows share: the page always has the proportions
// of a letter sheet, as high as the target (the screen, or the printable
// height of the printer page) times the zoom; the form image is stretched
// over it and the fields are written on it in image pixels.
class ScannedFormFrame {
public:
    using Fields = std::function<void(ScannedFormPainter&)>;

    static constexpr double minZoom = 0.1;
    static constexpr double maxZoom = 4.0;
    static constexpr double zoomStep = 0.1;

    // Width = height x 8.5 / 11, each side times the zoom, rounded half to
    // even.
    static QSize pageSize(int targetHeight, double zoom);
    // Kept between 0.1 and 4.0 and to one decimal, so repeated steps never
    // drift or reach a page of no size.
    static double clampZoom(double zoom);
    // Draws the form stretched over the page's rectangle at the painter's
    // origin, then the fields over it.
    static void paint(QPainter& painter, const QImage& form, QSize page, const Fields& fields);
};
