#pragma once

#include <QString>

// Where a scanned form's fields are written: texts at fixed points of the
// form image, in its pixels, x to the right and y down from its top-left
// corner. A text stands on its top-left corner, or on its top-right corner
// while right alignment is on. The font is Arial of the given cell height in
// image pixels. An empty text draws nothing.
class ScannedFormPainter {
public:
    virtual ~ScannedFormPainter() = default;
    virtual void setFontHeight(int pixels) = 0;
    virtual void setRightAligned(bool right) = 0;
    virtual void drawText(int x, int y, const QString& text) = 0;
};
