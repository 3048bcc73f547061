#include "reports/ui/WrappedCaptionButton.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// Room (pixels) between the caption and the button's edges.
constexpr int kSideMargin = 3;
constexpr int kEndMargin = 1;
// The caption is made smaller in these steps (points), down to the least.
constexpr double kStep = 0.5;
constexpr double kLeastPoints = 6;

} // namespace

WrappedCaptionButton::WrappedCaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{}

QRect WrappedCaptionButton::captionRect() const
{
    return rect().adjusted(kSideMargin, kEndMargin, -kSideMargin, -kEndMargin);
}

bool WrappedCaptionButton::fitsIn(const QFont& font) const
{
    const QRect area = captionRect();
    const QRect needed = QFontMetrics(font).boundingRect(area, kFlags, text());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

QFont WrappedCaptionButton::captionFont() const
{
    QFont font = this->font();
    if (font.pointSizeF() <= 0)
        return font;
    while (!fitsIn(font) && font.pointSizeF() - kStep >= kLeastPoints)
        font.setPointSizeF(font.pointSizeF() - kStep);
    return font;
}

bool WrappedCaptionButton::captionFits() const
{
    return fitsIn(captionFont());
}

int WrappedCaptionButton::captionLines() const
{
    const QFontMetrics metrics(captionFont());
    const QRect needed = metrics.boundingRect(captionRect(), kFlags, text());
    return text().isEmpty() ? 0 : qRound(double(needed.height()) / metrics.lineSpacing());
}

void WrappedCaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the face and the focus; the caption is drawn here, broken.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setFont(captionFont());
    style()->drawItemText(&painter, captionRect(), kFlags, palette(), isEnabled(), text(),
                          QPalette::ButtonText);
}
