#include "letters/LetterEditorPage.h"

#include "common/fuvModMath.h"
#include "letters/LetterPainter.h"
#include "letters/LetterSurface.h"
#include "letters/LetterUnits.h"

#include <QFont>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace LetterEditorPageParts {

constexpr float twipsPerLine = LetterUnits::twipsPerInch / LetterUnits::linesPerInch;

bool inside(double x, double y, double left, double top, double width, double height)
{
    return left < x && x < left + width && top < y && y < top + height;
}

bool near(double pointerTwips, float pointTwips)
{
    return std::abs(pointerTwips - double(pointTwips)) <= LetterEditorPage::grabDistance;
}

} // namespace LetterEditorPageParts

using namespace LetterEditorPageParts;

float LetterEditorPage::lineOf(double y, bool snap) const
{
    const double lines = y * LetterUnits::linesPerInch;
    return float(snap ? fuvModMath::roundTo(lines, 0) : lines);
}

bool LetterEditorPage::mouseDown(int button, double x, double y, const LetterSurface& surface,
                                 const QFont& font)
{
    switch (tool) {
    case Tool::MoveItem:
    case Tool::Delete:
        if (button & leftButton)
            select(x, y, surface, font);
        return false;
    case Tool::DrawLines:
        startLine(x, y);
        return true;
    case Tool::AddFields:
        if (fieldType.isEmpty())
            return false;
        addField(x, y);
        return true;
    default:
        return false;
    }
}

bool LetterEditorPage::mouseMove(int button, double x, double y)
{
    if ((button & leftButton) && m_selection.kind != Kind::None) {
        if (tool == Tool::MoveItem) {
            moveSelection(x, y);
            return true;
        }
        if (tool == Tool::DrawLines && m_selection.kind == Kind::LineEnd) {
            drawTo(x, y);
            return true;
        }
    }
    return tool == Tool::AddFields && !fieldType.isEmpty();
}

bool LetterEditorPage::mouseUp()
{
    const bool removes = tool == Tool::Delete && m_selection.kind != Kind::None;
    if (removes)
        deleteSelection();
    m_selection = Selection();
    return removes;
}

void LetterEditorPage::select(double x, double y, const LetterSurface& surface, const QFont& font)
{
    // A template that failed to read shows no static texts: none is hit.
    for (qsizetype i = 0; i < layout.staticTextCount(); ++i) {
        const LetterText& text = layout.staticTexts.at(i);
        const double top = double(text.y) / LetterUnits::linesPerInch;
        if (inside(x, y, double(text.x), top, surface.textWidth(text.text, font),
                   surface.textHeight(text.text, font)))
            m_selection = {Kind::Text, i, x - double(text.x), y - top};
    }
    const QList<float> drawn = LetterPainter::drawnFieldX(surface, font, layout, values);
    for (qsizetype i = 0; i < layout.fields.size(); ++i) {
        const QString shown = LetterPainter::valueAt(values, i);
        const double top = double(layout.fields.at(i).y) / LetterUnits::linesPerInch;
        if (inside(x, y, double(drawn.at(i)), top, surface.textWidth(shown, font),
                   surface.textHeight(shown, font)))
            m_selection = {Kind::Field, i, x - double(drawn.at(i)), y - top};
    }
    const double px = x * LetterUnits::twipsPerInch;
    const double py = y * LetterUnits::twipsPerInch;
    for (qsizetype i = 0; i < layout.lines.size(); ++i) {
        const LetterLine& line = layout.lines.at(i);
        if (near(px, line.x1) && near(py, line.y1))
            m_selection = {Kind::LineStart, i, x - double(line.x1) / 1440.0,
                           y - double(line.y1) / 1440.0};
        if (near(px, line.x2) && near(py, line.y2))
            m_selection = {Kind::LineEnd, i, x - double(line.x2) / 1440.0,
                           y - double(line.y2) / 1440.0};
    }
}

void LetterEditorPage::startLine(double x, double y)
{
    LetterLine line;
    line.x1 = float(x * LetterUnits::twipsPerInch);
    line.y1 = snapToLines ? lineOf(y, true) * twipsPerLine : float(y * LetterUnits::twipsPerInch);
    line.x2 = line.x1;
    line.y2 = line.y1;
    line.isBox = drawBoxes ? 1 : 0;
    layout.lines.append(line);
    m_selection = {Kind::LineEnd, layout.lines.size() - 1, 0, 0};
}

void LetterEditorPage::addField(double x, double y)
{
    layout.fields.append({float(x), lineOf(y, snapToLines), fieldType});
    values.append({fieldType, fieldType});
}

void LetterEditorPage::moveSelection(double x, double y)
{
    const double left = x - m_selection.grabX;
    const double top = y - m_selection.grabY;
    const auto place = [this, left, top](float& itemX, float& itemY) {
        itemX = std::max(float(left), float(leftMargin));
        itemY = std::max(lineOf(top, snapToLines), float(topMargin * LetterUnits::linesPerInch));
    };
    const auto placePoint = [this, left, top](float& pointX, float& pointY) {
        pointX = std::max(float(left * LetterUnits::twipsPerInch),
                          float(leftMargin * LetterUnits::twipsPerInch));
        pointY = std::max(lineOf(top, snapToLines) * twipsPerLine,
                          float(topMargin * LetterUnits::twipsPerInch));
    };
    const qsizetype i = m_selection.index;
    switch (m_selection.kind) {
    case Kind::Text:
        place(layout.staticTexts[i].x, layout.staticTexts[i].y);
        break;
    case Kind::Field:
        place(layout.fields[i].x, layout.fields[i].y);
        break;
    case Kind::LineStart:
        placePoint(layout.lines[i].x1, layout.lines[i].y1);
        break;
    case Kind::LineEnd:
        placePoint(layout.lines[i].x2, layout.lines[i].y2);
        break;
    case Kind::None:
        break;
    }
}

void LetterEditorPage::drawTo(double x, double y)
{
    LetterLine& line = layout.lines[m_selection.index];
    const double px = x * LetterUnits::twipsPerInch;
    const float py =
        snapToLines ? lineOf(y, true) * twipsPerLine : float(y * LetterUnits::twipsPerInch);
    const bool vertical =
        std::abs(px - double(line.x1)) < std::abs(y * LetterUnits::twipsPerInch - double(line.y1));
    if (snapVertHoriz && vertical) {
        line.x2 = line.x1;
        line.y2 = py;
    } else if (snapVertHoriz) {
        line.x2 = float(px);
        line.y2 = line.y1;
    } else {
        line.x2 = float(px);
        line.y2 = py;
    }
}

void LetterEditorPage::deleteSelection()
{
    const qsizetype i = m_selection.index;
    switch (m_selection.kind) {
    case Kind::Text:
        layout.staticTexts.removeAt(i);
        break;
    case Kind::Field:
        layout.fields.removeAt(i);
        if (i < values.size())
            values.removeAt(i);
        break;
    case Kind::LineStart:
    case Kind::LineEnd:
        layout.lines.removeAt(i);
        break;
    case Kind::None:
        break;
    }
}

void LetterEditorPage::appendLetterHead(LetterLayout& layout)
{
    const QStringList codes{u"<Company Name>"_s, u"<Company Address>"_s, u"<Company CityStZip>"_s,
                            u"<Company Phone>"_s};
    for (qsizetype i = 0; i < codes.size(); ++i)
        layout.fields.append({-0.25f, 6 + float(i), codes.at(i)});
}

void LetterEditorPage::addLetterHead()
{
    appendLetterHead(layout);
    for (qsizetype i = values.size(); i < layout.fields.size(); ++i)
        values.append({layout.fields.at(i).code, layout.fields.at(i).code});
}

void LetterEditorPage::clear()
{
    tool = Tool::None;
    layout.clear();
    values.clear();
    m_selection = Selection();
}

void LetterEditorPage::rebuildValues()
{
    values.clear();
    for (const LetterField& field : layout.fields)
        values.append({field.code, field.code});
}

std::optional<std::pair<double, double>> LetterEditorPage::fieldPreviewAt(double x, double y) const
{
    if (tool != Tool::AddFields || fieldType.isEmpty())
        return std::nullopt;
    return std::make_pair(x, snapToLines ? double(lineOf(y, true)) / LetterUnits::linesPerInch : y);
}
