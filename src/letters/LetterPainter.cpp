#include "letters/LetterPainter.h"

#include "letters/LetterLayout.h"
#include "letters/LetterSurface.h"
#include "letters/LetterUnits.h"

#include <QFont>

namespace LetterPainterParts {

// Fields left of this are centred on the 8.5-inch page.
constexpr float centringLimit = 0.25f;
constexpr float halfPage = 4.25f;

double downInches(float lines, float yOffset)
{
    return double(LetterUnits::linesToInches(lines)) + double(yOffset) / 1440.0;
}

void drawLineOrBox(LetterSurface& surface, const LetterLine& line, float yOffset)
{
    const double x1 = double(line.x1) / 1440.0;
    const double x2 = double(line.x2) / 1440.0;
    const double y1 = (double(line.y1) + double(yOffset)) / 1440.0;
    const double y2 = (double(line.y2) + double(yOffset)) / 1440.0;
    if (line.isBox == 0) {
        surface.drawLine(x1, y1, x2, y2);
        return;
    }
    surface.drawLine(x1, y1, x1, y2);
    surface.drawLine(x2, y1, x2, y2);
    surface.drawLine(x1, y1, x2, y1);
    surface.drawLine(x1, y2, x2, y2);
}

} // namespace LetterPainterParts

using namespace LetterPainterParts;

QString LetterPainter::valueAt(const LetterFieldValues& values, qsizetype i)
{
    return i < values.size() ? values.at(i).value : QString();
}

QList<float> LetterPainter::drawnFieldX(const LetterSurface& surface, const QFont& font,
                                        const LetterLayout& layout, const LetterFieldValues& values)
{
    QList<float> drawn;
    QList<float> widths;
    for (qsizetype i = 0; i < layout.fields.size(); ++i) {
        const QString value = valueAt(values, i);
        const auto width = float(surface.textWidth(value, font));
        float x = layout.fields.at(i).x;
        if (x < centringLimit)
            x = x + halfPage - width / 2;
        for (qsizetype j = 0; j < i; ++j) {
            if (layout.fields.at(j).y != layout.fields.at(i).y)
                continue;
            if (drawn.at(j) + widths.at(j) > x)
                x = float(double(drawn.at(j)) +
                          surface.textWidth(valueAt(values, j) + QLatin1Char(' '), font));
        }
        drawn.append(x);
        widths.append(width);
    }
    return drawn;
}

void LetterPainter::printLetter(LetterSurface& surface, const QFont& font,
                                const LetterLayout& layout, const LetterFieldValues& values,
                                float yOffset)
{
    if (layout.valid)
        for (const LetterText& text : layout.staticTexts)
            surface.drawText(text.text, font, double(text.x), downInches(text.y, yOffset));
    const QList<float> xs = drawnFieldX(surface, font, layout, values);
    for (qsizetype i = 0; i < layout.fields.size(); ++i)
        surface.drawText(valueAt(values, i), font, double(xs.at(i)),
                         downInches(layout.fields.at(i).y, yOffset));
    for (const LetterLine& line : layout.lines)
        drawLineOrBox(surface, line, yOffset);
}
