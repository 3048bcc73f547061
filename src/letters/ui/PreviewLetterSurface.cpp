#include "letters/ui/PreviewLetterSurface.h"

#include "printing/ui/fuvCtlPrintPreview.h"

void PreviewLetterSurface::drawText(const QString& text, const QFont& font, double x, double y)
{
    m_preview.DrawText(text, font, x, y, QStringLiteral("Left"), 0);
}

void PreviewLetterSurface::drawLine(double x1, double y1, double x2, double y2)
{
    m_preview.DrawLine(x1, y1, x2, y2, 0);
}

double PreviewLetterSurface::textWidth(const QString& text, const QFont& font) const
{
    return m_preview.TextWidth(text, font);
}

double PreviewLetterSurface::textHeight(const QString& text, const QFont& font) const
{
    return m_preview.TextHeight(text, font);
}
