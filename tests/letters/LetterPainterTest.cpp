#include "letters/LetterPainter.h"

#include "RecordingLetterSurface.h"
#include "letters/LetterLayout.h"

#include <gtest/gtest.h>

namespace {

LetterFieldValues valuesOf(const LetterLayout& layout, const QStringList& texts)
{
    LetterFieldValues values;
    for (qsizetype i = 0; i < layout.fields.size(); ++i)
        values.append({texts.value(i), layout.fields[i].code});
    return values;
}

LetterLayout fieldsAt(const QList<std::pair<float, float>>& places)
{
    LetterLayout layout;
    for (const auto& [x, y] : places)
        layout.fields.append({x, y, QStringLiteral("<Code>")});
    return layout;
}

const QFont letterFont(QStringLiteral("Arial"), 10);

} // namespace

TEST(LetterPainterTest, FieldsLeftOfAQuarterInchAreCentredOnThePage)
{
    RecordingLetterSurface surface;
    surface.widths = {{QStringLiteral("two"), 2.0}, {QStringLiteral("one"), 1.0}};
    const struct {
        float x;
        QString value;
        float drawn;
    } cases[] = {
        {-0.25f, QStringLiteral("two"), 3.0f},
        {-0.25f, QStringLiteral("one"), 3.5f},
        {0.25f, QStringLiteral("one"), 0.25f}, // at the limit: not centred
        {0.2499f, QStringLiteral("one"), 0.2499f + 4.25f - 0.5f},
    };
    for (const auto& c : cases) {
        const LetterLayout layout = fieldsAt({{c.x, 8}});
        const QList<float> xs =
            LetterPainter::drawnFieldX(surface, letterFont, layout, valuesOf(layout, {c.value}));
        EXPECT_FLOAT_EQ(xs.at(0), c.drawn) << c.x;
    }
}

TEST(LetterPainterTest, AFieldStartsOneBlankAfterAnEarlierFieldOnItsLine)
{
    RecordingLetterSurface surface;
    const LetterLayout layout = fieldsAt({{0.75f, 8}, {1.5f, 8}, {1.5f, 8.001f}});
    // "JONATHAN" is 0.8 in wide: past 1.5, so the second field is pushed.
    const QList<float> pushed = LetterPainter::drawnFieldX(
        surface, letterFont, layout,
        valuesOf(layout,
                 {QStringLiteral("JONATHAN"), QStringLiteral("SMITH"), QStringLiteral("X")}));
    EXPECT_FLOAT_EQ(pushed.at(1), 0.75f + 0.9f);
    EXPECT_FLOAT_EQ(pushed.at(2), 1.5f); // another line, however close
    const QList<float> kept = LetterPainter::drawnFieldX(
        surface, letterFont, layout,
        valuesOf(layout, {QStringLiteral("JANE"), QStringLiteral("SMITH")}));
    EXPECT_FLOAT_EQ(kept.at(1), 1.5f);
    // Three blanks of an empty merge still push.
    const LetterLayout close = fieldsAt({{1.3f, 2}, {1.5f, 2}});
    const QList<float> blanks = LetterPainter::drawnFieldX(
        surface, letterFont, close, valuesOf(close, {QStringLiteral("   "), QStringLiteral("B")}));
    EXPECT_FLOAT_EQ(blanks.at(1), 1.3f + 0.4f);
}

TEST(LetterPainterTest, DrawsTextsThenFieldsThenLinesShiftedByTheOffset)
{
    RecordingLetterSurface surface;
    LetterLayout layout;
    layout.staticTexts.append({QStringLiteral("Hello"), 1, 6});
    layout.fields.append({2, 12, QStringLiteral("<VIN>")});
    layout.lines.append({0, 1440, 2880, 2880, 2880});
    layout.lines.append({1, 2880, 1440, 1440, 2880});
    const LetterFieldValues values = valuesOf(layout, {QStringLiteral("1FA")});
    LetterPainter::printLetter(surface, letterFont, layout, values, 1440);
    ASSERT_EQ(surface.texts.size(), 2);
    EXPECT_EQ(surface.texts[0].text, QStringLiteral("Hello"));
    EXPECT_DOUBLE_EQ(surface.texts[0].y, 2.0);
    EXPECT_EQ(surface.texts[1].text, QStringLiteral("1FA"));
    EXPECT_DOUBLE_EQ(surface.texts[1].x, 2.0);
    EXPECT_DOUBLE_EQ(surface.texts[1].y, 3.0);
    ASSERT_EQ(surface.lines.size(), 5);
    EXPECT_DOUBLE_EQ(surface.lines[0].y1, 3.0);
    EXPECT_DOUBLE_EQ(surface.lines[0].x2, 2.0);
    // The box: left, right, top, bottom edges, corners as given.
    EXPECT_DOUBLE_EQ(surface.lines[1].x1, 2.0);
    EXPECT_DOUBLE_EQ(surface.lines[1].x2, 2.0);
    EXPECT_DOUBLE_EQ(surface.lines[2].x1, 1.0);
    EXPECT_DOUBLE_EQ(surface.lines[3].y1, 2.0);
    EXPECT_DOUBLE_EQ(surface.lines[4].y1, 3.0);
    EXPECT_FLOAT_EQ(layout.fields[0].x, 2.0f); // the layout is not changed
}

TEST(LetterPainterTest, AFailedTemplateDrawsNoTextsButItsFields)
{
    RecordingLetterSurface surface;
    LetterLayout layout;
    layout.staticTexts.append({QStringLiteral("Hello"), 1, 6});
    layout.fields.append({2, 12, QStringLiteral("<VIN>")});
    layout.valid = false;
    LetterPainter::printLetter(surface, letterFont, layout, valuesOf(layout, {QStringLiteral("V")}),
                               -720);
    ASSERT_EQ(surface.texts.size(), 1);
    EXPECT_DOUBLE_EQ(surface.texts[0].y, 1.5);
}
