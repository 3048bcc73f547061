#include "deal/DealPaperForm.h"

#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"

#include <utility>

namespace DealPaperFormDrawing {

constexpr quint32 kBlack = 0;
constexpr double kThin = 10;
constexpr double kCaptionHeight = 170;

void put(fuvCtlPainter& painter, double left, double top, double width, double height,
         const QString& text, int alignment)
{
    painter.TextBounds()->Move(left, top, width, height);
    painter.setAlignment(alignment);
    QString copy = text;
    painter.DrawText(copy);
}

} // namespace DealPaperFormDrawing

DealPaperForm::DealPaperForm(QString title, QRectF titleBox, QList<Field> fields)
    : m_title(std::move(title)), m_titleBox(titleBox), m_fields(std::move(fields))
{}

const DealPaperForm::Field* DealPaperForm::find(const QString& field) const
{
    for (const Field& entry : m_fields)
        if (entry.field == field)
            return &entry;
    return nullptr;
}

QRectF DealPaperForm::box(const QString& field) const
{
    const Field* entry = find(field);
    return entry ? entry->box : QRectF();
}

void DealPaperForm::drawCaption(fuvCtlPainter& painter, const Field& field, double lineHeight) const
{
    using DealPaperFormDrawing::kCaptionHeight;
    using DealPaperFormDrawing::put;
    const QRectF& box = field.box;
    if (!field.caption.isEmpty()) {
        switch (field.place) {
        case Field::Caption::Above:
            put(painter, box.left(), box.top() - kCaptionHeight - 20, box.width(),
                kCaptionHeight + 20, field.caption, 0);
            break;
        case Field::Caption::Below:
            put(painter, box.left(), box.bottom() + 10, box.width(), kCaptionHeight + 20,
                field.caption, 0);
            break;
        case Field::Caption::Left:
            put(painter, box.left() - 1500, box.top(), 1440, kCaptionHeight + 20, field.caption, 1);
            break;
        }
    }
    const double step = lineHeight * field.lineSpacing;
    for (int line = 0; line < field.lineCaptions.size(); ++line) {
        if (field.lineCaptions.at(line).isEmpty())
            continue;
        put(painter, field.lineCaptionLeft, box.top() + line * step + 30,
            field.lineCaptionRight - field.lineCaptionLeft, kCaptionHeight + 20,
            field.lineCaptions.at(line), field.lineCaptionAlignment);
    }
}

void DealPaperForm::draw(fuvCtlPainter& painter, double lineHeight) const
{
    using DealPaperFormDrawing::kBlack;
    using DealPaperFormDrawing::kThin;
    using DealPaperFormDrawing::put;
    painter.SetFont(QStringLiteral("Arial"), 14, true, false, false, false);
    put(painter, m_titleBox.left(), m_titleBox.top(), m_titleBox.width(), m_titleBox.height(),
        m_title, 2);
    painter.FlushText();

    for (const Field& field : m_fields) {
        if (!field.outlined)
            continue;
        const QRectF frame = field.frame.isEmpty() ? field.box : field.frame;
        painter.TextBounds()->Move(frame.left(), frame.top(), frame.width(), frame.height());
        fuvClsRectangle outline;
        outline.Move(-20, -10, frame.width() + 40, frame.height() + 20);
        painter.DrawBox(outline, kThin, fuvCtlPainter::styleSolid, kBlack);
    }
    painter.SetFont(QStringLiteral("Arial"), 6, false, false, false, false);
    for (const Field& field : m_fields)
        drawCaption(painter, field, lineHeight);
    painter.FlushText();
    painter.setAlignment(0);
}
