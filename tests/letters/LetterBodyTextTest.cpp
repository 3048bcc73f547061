#include "letters/LetterBodyText.h"

#include "letters/LetterLayout.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A tenth of an inch per character; lines at most 2 inches (20 characters).
QStringList laidOut(const QString& text, LetterLayout layout = {}, bool overlongAtOnce = true,
                    bool emptyWord = true)
{
    LetterBodyText::layOut(layout, text, {19, 0.75f, 2.0, overlongAtOnce, emptyWord},
                           [](const QString& line) { return 0.1 * double(line.size()); });
    QStringList lines;
    for (const LetterText& item : layout.staticTexts)
        lines.append(item.text);
    return lines;
}

} // namespace

TEST(LetterBodyTextTest, ParagraphsWrapAtTheLastBlankWithinTheWidth)
{
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {QString(), {u"  "_s}},
        {u"Hello"_s, {u"Hello"_s, u"  "_s}},
        {u"one two three four five six"_s, {u"one two three four"_s, u"five six"_s, u"  "_s}},
        {u"a\r\n\r\nb"_s, {u"a"_s, u"  "_s, u"b"_s, u"  "_s}},
        {u"tiny abcdefghijklmnopqrstuvwxyz end"_s,
         {u"tiny"_s, u"abcdefghijklmnopqrstuvwxyz"_s, u"end"_s, u"  "_s}},
        // The first word of a paragraph is never measured.
        {u"abcdefghijklmnopqrstuvwxyz"_s, {u"abcdefghijklmnopqrstuvwxyz"_s, u"  "_s}},
        {u"end\r\n"_s, {u"end"_s, u"  "_s, u"  "_s}},
        // A lone carriage return ends the line and takes the next character.
        {u"x\ry"_s, {u"x"_s, u"  "_s, u"  "_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(laidOut(c.text), c.lines) << c.text.toStdString();
}

TEST(LetterBodyTextTest, AWordTooWideOnItsOwnEndsItsLineAtOnceOnlyInTheEditor)
{
    const struct {
        QString text;
        bool atOnce;
        QStringList lines;
    } cases[] = {
        {u"tiny abcdefghijklmnopqrstuvwxyz"_s, true,
         {u"tiny"_s, u"abcdefghijklmnopqrstuvwxyz"_s, u"  "_s, u"  "_s}},
        {u"tiny abcdefghijklmnopqrstuvwxyz"_s, false,
         {u"tiny"_s, u"abcdefghijklmnopqrstuvwxyz"_s, u"  "_s}},
        {u"tiny abcdefghijklmnopqrstuvwxyz end"_s, false,
         {u"tiny"_s, u"abcdefghijklmnopqrstuvwxyz"_s, u"end"_s, u"  "_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(laidOut(c.text, {}, c.atOnce), c.lines)
            << c.text.toStdString() << (c.atOnce ? " at once" : " kept");
}

TEST(LetterBodyTextTest, TwoBlanksMakeAnEmptyWordOnlyInTheEditor)
{
    // The editor measures the word after the second blank and wraps before
    // it; the print window takes the second blank as the word and appends
    // the next word unmeasured.
    const struct {
        QString text;
        bool emptyWord;
        QStringList lines;
    } cases[] = {
        {u"abcdefghijklmnopq  rst"_s, true, {u"abcdefghijklmnopq "_s, u"rst"_s, u"  "_s}},
        {u"abcdefghijklmnopq  rst"_s, false, {u"abcdefghijklmnopq  rst"_s, u"  "_s}},
        {u"a  b"_s, true, {u"a  b"_s, u"  "_s}},
        {u"a  b"_s, false, {u"a  b"_s, u"  "_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(laidOut(c.text, {}, c.emptyWord, c.emptyWord), c.lines)
            << c.text.toStdString() << (c.emptyWord ? " editor" : " print window");
}

TEST(LetterBodyTextTest, LinesFollowEachOtherAndAFailedTemplateStartsEmpty)
{
    LetterLayout failed;
    failed.valid = false;
    failed.staticTexts.append({u"old"_s, 1, 1});
    LetterLayout layout = failed;
    LetterBodyText::layOut(layout, u"a b"_s, {19, 0.75f, 6.5},
                           [](const QString& line) { return 0.1 * double(line.size()); });
    EXPECT_TRUE(layout.valid);
    ASSERT_EQ(layout.staticTexts.size(), 2);
    EXPECT_EQ(layout.staticTexts[0].text, u"a b"_s);
    EXPECT_FLOAT_EQ(layout.staticTexts[0].x, 0.75f);
    EXPECT_FLOAT_EQ(layout.staticTexts[0].y, 19);
    EXPECT_FLOAT_EQ(layout.staticTexts[1].y, 20);
}
