#include "letters/LetterEditorPage.h"

#include "RecordingLetterSurface.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using Tool = LetterEditorPage::Tool;

namespace {

const QFont font(u"Arial"_s, 10);

} // namespace

TEST(LetterEditorPageTest, FieldsAndLinesSnapToTheNearestLineHalvesToEven)
{
    LetterEditorPage page;
    RecordingLetterSurface surface;
    page.snapToLines = true;
    page.tool = Tool::AddFields;
    EXPECT_FALSE(page.mouseDown(1, 1, 1, surface, font)); // no code chosen
    page.fieldType = u"<VIN>"_s;
    EXPECT_TRUE(page.mouseDown(2, 1.5, 2.5 / 6, surface, font));
    EXPECT_TRUE(page.mouseDown(1, -0.2, 3.5 / 6, surface, font));
    ASSERT_EQ(page.layout.fields.size(), 2);
    EXPECT_EQ(page.layout.fields[0].y, 2.0f);
    EXPECT_EQ(page.layout.fields[1].y, 4.0f);
    EXPECT_EQ(page.layout.fields[1].x, -0.2f); // no margin when placing
    ASSERT_EQ(page.values.size(), 2);
    EXPECT_EQ(page.values[1].value, u"<VIN>"_s);
    page.tool = Tool::DrawLines;
    page.drawBoxes = true;
    page.mouseDown(1, 1, 2.5 / 6, surface, font);
    page.mouseMove(1, 2, 3.5 / 6);
    page.mouseUp();
    ASSERT_EQ(page.layout.lines.size(), 1);
    const LetterLine& box = page.layout.lines[0];
    EXPECT_EQ(box.isBox, 1);
    EXPECT_FLOAT_EQ(box.y1, 480);
    EXPECT_FLOAT_EQ(box.y2, 960);
    EXPECT_FLOAT_EQ(box.x2, 2880);
}

TEST(LetterEditorPageTest, ALinePointIsGrabbedWithinFifteenTwips)
{
    RecordingLetterSurface surface;
    const struct {
        double dx;
        double dy;
        bool grabbed;
    } cases[] = {{15, 15, true}, {-15, 15, true}, {16, 0, false}, {0, 16, false}};
    for (const auto& c : cases) {
        LetterEditorPage page;
        page.layout.lines.append({0, 1440, 1440, 2880, 1440});
        page.tool = Tool::MoveItem;
        page.mouseDown(1, (1440 + c.dx) / 1440, (1440 + c.dy) / 1440, surface, font);
        EXPECT_EQ(page.hasSelection(), c.grabbed) << c.dx << " " << c.dy;
    }
}

TEST(LetterEditorPageTest, MovedItemsStopAtTheMargins)
{
    RecordingLetterSurface surface;
    LetterEditorPage page;
    page.layout.staticTexts.append({u"Dear"_s, 1, 12});
    page.layout.lines.append({0, 2880, 2880, 4320, 2880});
    page.tool = Tool::MoveItem;
    page.leftMargin = 0.5;
    page.topMargin = 1;
    // Grab the text in its middle and drag it far up and left.
    page.mouseDown(1, 1.2, 12.5 / 6, surface, font);
    ASSERT_TRUE(page.hasSelection());
    EXPECT_TRUE(page.mouseMove(1, 0.1, 0.1));
    page.mouseUp();
    EXPECT_FLOAT_EQ(page.layout.staticTexts[0].x, 0.5f);
    EXPECT_FLOAT_EQ(page.layout.staticTexts[0].y, 6.0f);
    page.mouseDown(1, 2, 2, surface, font);
    page.mouseMove(1, 0, 0);
    page.mouseUp();
    EXPECT_FLOAT_EQ(page.layout.lines[0].x1, 720);
    EXPECT_FLOAT_EQ(page.layout.lines[0].y1, 1440);
    EXPECT_FLOAT_EQ(page.layout.lines[0].x2, 4320); // only the grabbed point moves
    // Empty page: nothing selected, nothing moves.
    page.mouseDown(1, 7, 9, surface, font);
    EXPECT_FALSE(page.hasSelection());
    EXPECT_FALSE(page.mouseMove(1, 1, 1));
}

TEST(LetterEditorPageTest, DeleteRemovesTheItemAndItsValueAndTheLastHitWins)
{
    RecordingLetterSurface surface;
    LetterEditorPage page;
    for (const QString& code : {u"<A>"_s, u"<B>"_s, u"<C>"_s})
        page.layout.fields.append({1, 10 + float(page.layout.fields.size()), code});
    page.rebuildValues();
    page.tool = Tool::Delete;
    page.mouseDown(1, 1.1, 10.5 / 6, surface, font);
    EXPECT_TRUE(page.mouseUp());
    ASSERT_EQ(page.layout.fields.size(), 2);
    EXPECT_EQ(page.values[0].code, u"<B>"_s);
    EXPECT_EQ(page.values[1].value, u"<C>"_s);
    // A line end over a field is the one taken.
    page.layout.lines.append({0, 0, 0, 1440 * 1.1f, 1440 * 11.5f / 6});
    page.mouseDown(1, 1.1, 11.5 / 6, surface, font);
    page.mouseUp();
    EXPECT_TRUE(page.layout.lines.isEmpty());
    EXPECT_EQ(page.layout.fields.size(), 2);
    // The static texts kept from a failed read are not drawn, so none is hit.
    for (const bool read : {false, true}) {
        page.layout.staticTexts = {{u"Dear"_s, 1, 20}};
        page.layout.valid = read;
        page.mouseDown(1, 1.05, 20.5 / 6, surface, font);
        page.mouseUp();
        EXPECT_EQ(page.layout.staticTexts.isEmpty(), read) << (read ? "read" : "failed read");
    }
}

TEST(LetterEditorPageTest, TheLetterHeadAddsFourCentredFieldsEachTime)
{
    LetterEditorPage page;
    page.addLetterHead();
    page.addLetterHead();
    ASSERT_EQ(page.layout.fields.size(), 8);
    EXPECT_EQ(page.values.size(), 8);
    EXPECT_EQ(page.layout.fields[6].code, u"<Company CityStZip>"_s);
    EXPECT_FLOAT_EQ(page.layout.fields[6].x, -0.25f);
    EXPECT_FLOAT_EQ(page.layout.fields[6].y, 8);
    page.clear();
    EXPECT_TRUE(page.layout.fields.isEmpty());
    EXPECT_TRUE(page.values.isEmpty());
}
