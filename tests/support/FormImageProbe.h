#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>

class fuvCtlPainter;

// What the tests of printouts drawn over a dealer's form image need: a
// plainly coloured image to place in the program folder, the page painted
// onto a sheet image, and its pixels read back at page-interior twips.
namespace FormImageProbe {

// A solid red picture saved under the name in the folder (a JPEG).
void placeRedImage(const QString& folder, const QString& fileName);

struct Sheet {
    QImage image;
    // The page interior's corner on the sheet, in twips.
    double marginLeft = 0;
    double marginTop = 0;
    // The pixel at twips of the page interior.
    QColor at(double x, double y) const;
    // Whether anything dark (black or grey, not a colour) was drawn in the box.
    bool inkIn(const QRectF& box) const;
};

// Paints a letter sheet through the painter, as the preview does.
Sheet paint(const std::function<void(fuvCtlPainter&)>& draw);

bool isRed(const QColor& color);
bool isWhite(const QColor& color);

} // namespace FormImageProbe
