#pragma once

#include <QString>

class fuvCtlPainter;

// A one-line value of a printed form that measures wider than its box (a
// full VIN in the data font runs past the VIN box) is drawn pressed
// together to the box's width, on the dealer's form image and on our blank
// alike; a value that fits is drawn as it is.
namespace OneLineFit {

// Draws the text into the painter's current text bounds.
void draw(fuvCtlPainter& painter, QString text);

} // namespace OneLineFit
