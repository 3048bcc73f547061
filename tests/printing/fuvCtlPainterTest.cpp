#include "printing/fuvCtlPainter.h"

#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsImageMedia.h"
#include "printing/fuvClsRectangle.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr double twipsPerPixel = fuvClsImageMedia::twipsPerPixel;

// A painter drawing at full size on a Letter page surface with 360-twip margins.
class PainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        painter.Canvas()->Margins()->Adjust(360, 360, 360, 360);
        media.Move(0, 0, 12240, 15840);
        painter.Canvas()->setMedia(&media);
    }

    double lineHeight() const { return painter.FontMetrics().Height; }

    // Page pixels of a band of page-coordinate rows [top, bottom) that are not white.
    struct Extent {
        int left = -1;
        int right = -1;
    };
    Extent inkBetween(double top, double bottom) const
    {
        const QImage& image = media.image();
        Extent extent;
        const int firstRow = int((top + 360) / twipsPerPixel);
        const int lastRow = qMin(image.height() - 1, int((bottom + 360) / twipsPerPixel));
        for (int y = firstRow; y <= lastRow; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 160) {
                    if (extent.left < 0 || x < extent.left)
                        extent.left = x;
                    extent.right = qMax(extent.right, x);
                }
            }
        }
        return extent;
    }
    double toPage(int pixel) const { return pixel * twipsPerPixel - 360; }

    fuvCtlPainter painter;
    fuvClsImageMedia media;
};

} // namespace

TEST_F(PainterTest, ShortTextStaysPendingUntilFlushed)
{
    QString text = QStringLiteral("Hello");
    painter.DrawText(text);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_DOUBLE_EQ(painter.Baseline(), 0);
    EXPECT_EQ(inkBetween(0, 400).left, -1);
    painter.FlushText();
    EXPECT_DOUBLE_EQ(painter.Baseline(), lineHeight());
    EXPECT_GE(inkBetween(0, 400).left, 0);
}

TEST_F(PainterTest, LineBreaksEndLinesAtOnce)
{
    const double h = lineHeight();
    QString text = QStringLiteral("First line\r\n");
    painter.DrawText(text);
    EXPECT_DOUBLE_EQ(painter.Baseline(), h);

    QString breakOnly = QStringLiteral("\r\n");
    painter.DrawText(breakOnly);
    EXPECT_DOUBLE_EQ(painter.Baseline(), 2 * h);

    QString twoBreaks = QStringLiteral("one\r\n\r\ntwo");
    painter.DrawText(twoBreaks);
    EXPECT_DOUBLE_EQ(painter.Baseline(), 4 * h);
    painter.FlushText();
    EXPECT_DOUBLE_EQ(painter.Baseline(), 5 * h);
}

TEST_F(PainterTest, SpacingScalesTheLineAdvance)
{
    painter.setSpacing(0.85);
    QString text = QStringLiteral("a\r\nb\r\n");
    painter.DrawText(text);
    EXPECT_NEAR(painter.Baseline(), 2 * 0.85 * lineHeight(), 1e-9);
}

TEST_F(PainterTest, FullBoundsReturnTheRestAndShrink)
{
    const double h = lineHeight();
    painter.TextBounds()->Move(0, 0, 3000, 3 * h + h / 2);
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    const QString original = text;
    painter.DrawText(text);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(original.endsWith(text));
    EXPECT_TRUE(text.startsWith(QStringLiteral("word")));
    EXPECT_DOUBLE_EQ(painter.TextBounds()->Height(), 3 * h);
    EXPECT_DOUBLE_EQ(painter.Baseline(), 0); // the height changed, so writing restarts on top
}

TEST_F(PainterTest, BoundsLowerThanOneLineTakeNothing)
{
    painter.TextBounds()->Move(0, 0, 3000, lineHeight() / 2);
    QString text = QStringLiteral("nothing fits");
    painter.DrawText(text);
    EXPECT_EQ(text, QStringLiteral("nothing fits"));
    EXPECT_DOUBLE_EQ(painter.TextBounds()->Height(), 0);
    EXPECT_EQ(painter.textLeftOut(), QStringList{QStringLiteral("nothing fits")});
}

TEST_F(PainterTest, LongWordStandsAloneAndOverflows)
{
    const double h = lineHeight();
    painter.TextBounds()->Move(0, 0, painter.TextWidth(QStringLiteral("ab cd ef")), 20 * h);
    QString text = QStringLiteral("ab cd Supercalifragilistic ef");
    painter.DrawText(text);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_DOUBLE_EQ(painter.Baseline(), 2 * h); // "ab cd", the long word; "ef" pending
}

TEST_F(PainterTest, LineBreakSurvivesAWrapBeforeIt)
{
    const double h = lineHeight();
    painter.TextBounds()->Move(0, 0, painter.TextWidth(QStringLiteral("aaa bb")), 20 * h);
    QString text = QStringLiteral("aaa bbb\r\nc");
    painter.DrawText(text);
    // "aaa", then "bbb" ended by its line break; "c" is pending on the third line.
    EXPECT_DOUBLE_EQ(painter.Baseline(), 2 * h);
}

TEST_F(PainterTest, RightAlignmentEndsAtTheRightEdge)
{
    painter.TextBounds()->Move(1000, 1000, 6000, 2000);
    painter.setAlignment(1);
    QString text = QStringLiteral("Right  ");
    painter.DrawText(text);
    painter.FlushText();
    const auto ink = inkBetween(1000, 1000 + lineHeight());
    ASSERT_GE(ink.right, 0);
    EXPECT_NEAR(toPage(ink.right), 7000, 3 * twipsPerPixel);
}

TEST_F(PainterTest, JustifiedWrappedLinesFillTheWidth)
{
    const double h = lineHeight();
    painter.setJustification(1);
    painter.TextBounds()->Move(0, 0, 6000, 10 * h);
    QString text =
        QStringLiteral("The quick brown fox jumps over the lazy dog and keeps on running "
                       "far away from here. End.\r\n");
    painter.DrawText(text);
    const auto first = inkBetween(0, h * 0.8);
    EXPECT_NEAR(toPage(first.right), 6000, 4 * twipsPerPixel);
    const double lines = painter.Baseline() / h;
    const auto last = inkBetween((lines - 1) * h, (lines - 1) * h + h * 0.8);
    // The paragraph's last line is not stretched: it ends well short of the
    // full width (about 5,500 twips in the forms' fonts).
    EXPECT_LT(toPage(last.right), 5800);
}

TEST_F(PainterTest, BoxesAndMasks)
{
    fuvClsRectangle box;
    box.Move(3000, 3000, 1500, 1500);
    painter.DrawBox(box, 0, 0, 0, 0x0000FF);
    EXPECT_EQ(inkBetween(2900, 4600).left, -1); // border 0: not even the fill

    painter.DrawBox(box, 2, 0, 0, std::nullopt, fuvCtlPainter::maskPrinter);
    EXPECT_EQ(inkBetween(2900, 4600).left, -1); // printer only

    painter.DrawBox(box, -30, 0, 0);
    const auto outside = inkBetween(2900, 4600);
    EXPECT_NEAR(toPage(outside.left), 3000 - 30, twipsPerPixel + 1);
    EXPECT_NEAR(toPage(outside.right), 4500 + 30, twipsPerPixel + 1);
}

TEST_F(PainterTest, TextBoundsStayInsideTheInterior)
{
    painter.TextBounds()->Move(-100, -50, 50000, 500000);
    EXPECT_DOUBLE_EQ(painter.TextBounds()->Left(), 0);
    EXPECT_DOUBLE_EQ(painter.TextBounds()->Top(), 0);
    EXPECT_DOUBLE_EQ(painter.TextBounds()->Right(), 11518);
    EXPECT_DOUBLE_EQ(painter.TextBounds()->Bottom(), 500000 - 50);
}

TEST_F(PainterTest, MovingTheBoundsDrawsThePendingLineFirst)
{
    QString text = QStringLiteral("pending");
    painter.DrawText(text);
    painter.TextBounds()->Move(0, 2000, 5000, 2000);
    EXPECT_DOUBLE_EQ(painter.Baseline(), 0);
    EXPECT_GE(inkBetween(0, 300).left, 0);
    painter.setBaseline(400);
    painter.TextBounds()->Move(0, 2000, 5000, 2000); // unchanged: Baseline stays
    EXPECT_DOUBLE_EQ(painter.Baseline(), 400);
}

TEST_F(PainterTest, CanvasPaintResetsAllButJustification)
{
    painter.SetFont(QStringLiteral("DejaVu Sans"), 20, true, false, false, false);
    painter.setAlignment(2);
    painter.setJustification(2);
    painter.setSpacing(0.8);
    painter.setMask(1);
    painter.setFillMode(1);
    painter.TextBounds()->Move(10, 10, 100, 100);
    painter.Canvas()->Refresh();
    EXPECT_EQ(painter.Font().pointSizeF(), 12);
    EXPECT_FALSE(painter.Font().bold());
    EXPECT_EQ(painter.Alignment(), 0);
    EXPECT_EQ(painter.Justification(), 2);
    EXPECT_DOUBLE_EQ(painter.Spacing(), 1);
    EXPECT_EQ(painter.Mask(), 3);
    EXPECT_EQ(painter.FillMode(), 2);
    EXPECT_DOUBLE_EQ(painter.TextBounds()->Width(), 11518);
}

TEST_F(PainterTest, TabStops)
{
    painter.setTabStops({720, 2160, 2880});
    EXPECT_DOUBLE_EQ(painter.nextTabStop(0), 720);
    EXPECT_DOUBLE_EQ(painter.nextTabStop(720), 2160);
    EXPECT_DOUBLE_EQ(painter.nextTabStop(2880), 3600);
    EXPECT_DOUBLE_EQ(painter.nextTabStop(3600), 4320);
    painter.setTabInterval(1440);
    EXPECT_DOUBLE_EQ(painter.nextTabStop(0), 1440);
    EXPECT_DOUBLE_EQ(painter.nextTabStop(1440), 2880);
    painter.setTabStops({});
    EXPECT_GT(painter.nextTabStop(10), 10); // tabs off never stands still
}

TEST_F(PainterTest, MixedFontsShareOneBaseline)
{
    painter.SetFont(QStringLiteral("Times New Roman"), 10, true, false, false, false);
    QString first = QStringLiteral("small ");
    painter.DrawText(first);
    painter.SetFont(QStringLiteral("Times New Roman"), 24, false, false, false, false);
    QString second = QStringLiteral("LARGE");
    painter.DrawText(second);
    const double large = painter.FontMetrics().Height;
    painter.FlushText();
    EXPECT_DOUBLE_EQ(painter.Baseline(), large);
}

TEST_F(PainterTest, StretchedUnderlineCoversTheWholeWidth)
{
    painter.TextBounds()->Move(1000, 1000, 3000, 3000);
    painter.SetFont(QStringLiteral("Times New Roman"), 12, false, false, true, false);
    painter.setJustification(2);
    QString one = QStringLiteral("x"); // one letter: an underline of one copy or none
    painter.DrawText(one);
    painter.FlushText();
    const auto ink = inkBetween(1000, 1000 + lineHeight());
    EXPECT_NEAR(toPage(ink.left), 1000, 2 * twipsPerPixel);
    EXPECT_NEAR(toPage(ink.right), 4000, 2 * twipsPerPixel);
    QString blank = QStringLiteral(" \r\n"); // an empty piece once trimmed
    painter.DrawText(blank);
    EXPECT_DOUBLE_EQ(painter.Baseline(), 2 * lineHeight());
}

#include "PdfText.h"
#include "printing/fuvClsPagedMedia.h"

#include <QFile>
#include <QPdfWriter>

TEST(PainterOnPaper, ScreenOnlyTextAndOverflowingPiecesStayOffThePaper)
{
    const QString path = PdfText::outputFolder() + QStringLiteral("/painter-paper.pdf");
    QFile::remove(path);
    {
        QPdfWriter writer(path);
        fuvCtlPainter painter;
        painter.Canvas()->Margins()->Adjust(360, 360, 360, 360);
        fuvClsPagedMedia media(&writer);
        media.setPaper(1, 1);
        painter.Canvas()->setMedia(&media);
        ASSERT_TRUE(media.beginPage());
        QString shown = QStringLiteral("PrintedLine\r\n");
        painter.DrawText(shown);
        QString screenOnly = QStringLiteral("ScreenOnly\r\n");
        painter.DrawText(screenOnly, fuvCtlPainter::maskScreen);
        EXPECT_EQ(screenOnly, QStringLiteral("ScreenOnly\r\n")); // masked: nothing laid out
        // A word wider than the interior overflows its right edge: left out on paper.
        painter.TextBounds()->Move(11000, 2000, 400, 2000);
        QString tooWide = QStringLiteral("Overflowing");
        painter.DrawText(tooWide);
        painter.FlushText();
        media.endPage();
        media.endDoc();
        EXPECT_EQ(media.sheets(), 1); // no blank sheet after the last page
    }
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString text = PdfText::text(path);
    EXPECT_EQ(PdfText::pageCount(path), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("PrintedLine")));
    EXPECT_FALSE(text.contains(QStringLiteral("ScreenOnly")));
    EXPECT_FALSE(text.contains(QStringLiteral("Overflowing")));
}

// A text of n lines fits in bounds as high as its own measured height, and the
// height of one line is the whole-unit font height, whatever the font size.
TEST_F(PainterTest, TextFitsInBoundsOfItsOwnMeasuredHeight)
{
    for (const double size : {7.0, 10.0, 12.0, 20.0, 24.0}) {
        SCOPED_TRACE(size);
        painter.Canvas()->Refresh();
        painter.SetFont(QStringLiteral("Times New Roman"), size, false, false, false, false);
        EXPECT_DOUBLE_EQ(painter.TextHeight(QStringLiteral("Q")), painter.FontMetrics().Height);
        const QString cell = QStringLiteral("first\r\nsecond\r\nthird");
        painter.TextBounds()->Move(0, 0, 5000, painter.TextHeight(cell));
        QString text = cell;
        painter.DrawText(text);
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    }
}

// With tab stops on, the letters around a tab keep their natural places: the
// tab's jump is part of the width the device draws, not a gap between letters.
TEST_F(PainterTest, LettersBeforeATabKeepTheirPlaces)
{
    painter.TextBounds()->Move(0, 0, 6000, 2000);
    painter.setTabInterval(1440);
    QString text = QStringLiteral("ab\tc");
    painter.DrawText(text);
    painter.FlushText();
    const QImage& image = media.image();
    int lastInkBeforeStop = -1;
    int firstInkAfterStop = -1;
    const int stopPixel = int((360 + 1440) / twipsPerPixel);
    for (int y = int(360 / twipsPerPixel); y < int((360 + lineHeight()) / twipsPerPixel); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 160)
                continue;
            if (x < stopPixel - 2)
                lastInkBeforeStop = qMax(lastInkBeforeStop, x);
            else if (firstInkAfterStop < 0 || x < firstInkAfterStop)
                firstInkAfterStop = x;
        }
    }
    EXPECT_NEAR(toPage(lastInkBeforeStop), painter.TextWidth(QStringLiteral("ab")),
                3 * twipsPerPixel);
    EXPECT_NEAR(toPage(firstInkAfterStop), 1440, 3 * twipsPerPixel);
}
