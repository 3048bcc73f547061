#pragma once

#include "forms/ScannedFormPainter.h"

#include <QFont>

class QPainter;

// Writes a form's fields through a painter whose coordinates are those of
// the form image (the caller scales them onto the screen or the printer
// page), as real text, so a printed PDF keeps it searchable.
class ScannedFormTextPainter final : public ScannedFormPainter {
public:
    explicit ScannedFormTextPainter(QPainter& painter);

    void setFontHeight(int pixels) override;
    void setRightAligned(bool right) override { m_right = right; }
    void drawText(int x, int y, const QString& text) override;

private:
    QPainter& m_painter;
    QFont m_font;
    bool m_right = false;
};
