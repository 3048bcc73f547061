#pragma once

class QFont;
class QString;

// What the letter painter draws on, in inches from the top left corner of
// the page's drawing area: the page preview on screen and on paper, or a
// recording in tests. Texts are drawn left-aligned and everything in black.
class LetterSurface {
public:
    virtual ~LetterSurface() = default;
    virtual void drawText(const QString& text, const QFont& font, double x, double y) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // The text's width in inches in the font, as single precision.
    virtual double textWidth(const QString& text, const QFont& font) const = 0;
    // The text's height in inches in the font.
    virtual double textHeight(const QString& text, const QFont& font) const = 0;
};
