#pragma once

#include "letters/LetterSurface.h"

class fuvCtlPrintPreview;

// The page preview as the letter painter's surface: the screen page, or the
// printer while the preview prints.
class PreviewLetterSurface final : public LetterSurface {
public:
    explicit PreviewLetterSurface(fuvCtlPrintPreview& preview) : m_preview(preview) {}

    void drawText(const QString& text, const QFont& font, double x, double y) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    double textWidth(const QString& text, const QFont& font) const override;
    double textHeight(const QString& text, const QFont& font) const override;

private:
    fuvCtlPrintPreview& m_preview;
};
