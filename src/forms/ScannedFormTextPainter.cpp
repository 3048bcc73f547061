#include "forms/ScannedFormTextPainter.h"

#include <QFontMetricsF>
#include <QPainter>

namespace ScannedFormTextPainterParts {

// A text box wide and high enough for any field; the text keeps to its
// corner.
constexpr int kRoom = 100000;

} // namespace ScannedFormTextPainterParts

ScannedFormTextPainter::ScannedFormTextPainter(QPainter& painter)
    : m_painter(painter), m_font(QStringLiteral("Arial"))
{
    setFontHeight(30);
}

void ScannedFormTextPainter::setFontHeight(int pixels)
{
    // The height given is the character cell (ascent and descent): the
    // pixel size is scaled until the font's own line height matches it.
    m_font.setPixelSize(qMax(1, pixels));
    const qreal cell = QFontMetricsF(m_font).height();
    if (cell > 0)
        m_font.setPixelSize(qMax(1, qRound(pixels * pixels / cell)));
}

void ScannedFormTextPainter::drawText(int x, int y, const QString& text)
{
    using ScannedFormTextPainterParts::kRoom;
    if (text.isEmpty())
        return;
    m_painter.setFont(m_font);
    m_painter.setPen(Qt::black);
    if (m_right)
        m_painter.drawText(QRect(x - kRoom, y, kRoom, kRoom), Qt::AlignRight | Qt::AlignTop, text);
    else
        m_painter.drawText(QRect(x, y, kRoom, kRoom), Qt::AlignLeft | Qt::AlignTop, text);
}
