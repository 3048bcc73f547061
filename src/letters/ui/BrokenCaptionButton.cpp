#include "letters/ui/BrokenCaptionButton.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

BrokenCaptionButton::BrokenCaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{}

QString BrokenCaptionButton::shownCaption(const QString& caption)
{
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    QString shown = caption;
    return shown.replace(run, QStringLiteral("\n"));
}

QSize BrokenCaptionButton::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString shown = shownCaption(text());
    const QSize content = fontMetrics().size(Qt::TextShowMnemonic, shown);
    option.text = shown;
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, content, this);
}

QSize BrokenCaptionButton::minimumSizeHint() const
{
    return sizeHint();
}

void BrokenCaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shownCaption(text());
    painter.drawControl(QStyle::CE_PushButton, option);
}
