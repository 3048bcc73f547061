#include "controls/PromptedLineEdit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

// The space QLineEdit keeps between its contents rectangle and its text.
constexpr int textHorizontalMargin = 2;

} // namespace

PromptedLineEdit::PromptedLineEdit(int places, QChar prompt, QWidget* parent)
    : QLineEdit(parent), m_prompt(prompt)
{
    setMaxLength(places);
    // Room for every place, so the text never scrolls away from the prompt.
    const QFontMetrics metrics(font());
    const int widest = std::max(metrics.horizontalAdvance(QString(places, QLatin1Char('W'))),
                                metrics.horizontalAdvance(QString(places, m_prompt)));
    setMinimumWidth(widest + 4 * textHorizontalMargin + 8);
}

QString PromptedLineEdit::promptShown() const
{
    const qsizetype left = maxLength() - text().size();
    return left > 0 ? QString(left, m_prompt) : QString();
}

void PromptedLineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    const QString prompt = promptShown();
    if (prompt.isEmpty() || echoMode() != QLineEdit::Normal)
        return;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    const QFontMetrics metrics(font());
    const int x = contents.x() + textHorizontalMargin + metrics.horizontalAdvance(text());
    // A text scrolled inside a box too narrow has no fixed end to draw after.
    if (x + metrics.horizontalAdvance(prompt) > contents.right() - textHorizontalMargin)
        return;
    const int lineHeight = std::max(metrics.boundingRect(text()).height(), metrics.height());
    const int top = contents.y() + (contents.height() - lineHeight + 1) / 2;
    QPainter painter(this);
    painter.setClipRect(contents);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(QPoint(x, top + metrics.ascent()), prompt);
}
