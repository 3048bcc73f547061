#include "forms/ScannedFormBlank.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <utility>

ScannedFormBlank::ScannedFormBlank(QString title, QSize size, QList<Field> fields)
    : m_title(std::move(title)), m_size(size), m_fields(std::move(fields))
{}

QImage ScannedFormBlank::render() const
{
    QImage page(m_size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setPen(QPen(Qt::black, qMax(1, m_size.height() / 1100)));
    // Sizes follow the page so every blank reads alike at its own resolution.
    const int unit = qMax(1, m_size.height() / 110);
    QFont title(QStringLiteral("Arial"));
    title.setBold(true);
    title.setPixelSize(unit * 3);
    painter.setFont(title);
    painter.drawText(QRect(0, unit, m_size.width(), unit * 5), Qt::AlignCenter, m_title);
    // A caption reads as small print does (about 8.5 points on a letter
    // page), in a line just over its box.
    QFont caption(QStringLiteral("Arial"));
    caption.setPixelSize(unit * 12 / 10);
    painter.setFont(caption);
    const int captionHeight = unit * 14 / 10;
    for (const Field& field : m_fields) {
        painter.drawRect(field.box);
        painter.drawText(QRect(field.box.left(), field.box.top() - captionHeight,
                               field.box.width() + unit * 8, captionHeight - 1),
                         Qt::AlignLeft | Qt::AlignBottom, field.caption);
    }
    return page;
}
