#include "printing/fuvClsCanvas.h"

#include "PdfText.h"
#include "printing/fuvClsImageMedia.h"
#include "printing/fuvClsPagedMedia.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvModPrinting.h"

#include <QPdfWriter>
#include <gtest/gtest.h>

namespace {

struct CanvasEvents {
    explicit CanvasEvents(fuvClsCanvas& canvas)
    {
        QObject::connect(&canvas, &fuvClsCanvas::Resize, [this] { ++resize; });
        QObject::connect(&canvas, &fuvClsCanvas::Paint, [this] { ++paint; });
    }
    int resize = 0;
    int paint = 0;
};

} // namespace

TEST(fuvClsCanvas, NewCanvasIsLetterPortraitInTwips)
{
    fuvClsCanvas canvas;
    EXPECT_EQ(canvas.Orientation(), 1);
    EXPECT_EQ(canvas.PaperSize(), 1);
    EXPECT_EQ(canvas.ScaleMode(), 1);
    EXPECT_EQ(canvas.Margins()->toRectF(), canvas.MinMargins()->toRectF());
    EXPECT_DOUBLE_EQ(canvas.PaperWidth(), 12240);
    EXPECT_DOUBLE_EQ(canvas.PaperHeight(), 15840);
}

TEST(fuvClsCanvas, InteriorOfLetterWithQuarterInchMargins)
{
    fuvClsCanvas canvas;
    canvas.Margins()->Adjust(360, 360, 360, 360);
    auto interior = canvas.Interior();
    EXPECT_DOUBLE_EQ(interior->Left(), 0);
    EXPECT_DOUBLE_EQ(interior->Top(), 0);
    EXPECT_DOUBLE_EQ(interior->Width(), 11518);
    EXPECT_DOUBLE_EQ(interior->Height(), 15120);
}

TEST(fuvClsCanvas, MarginsNeverInsideTheMinimumMargins)
{
    fuvClsCanvas canvas;
    canvas.MinMargins()->Adjust(200, 200, 200, 200);
    EXPECT_DOUBLE_EQ(canvas.Margins()->Top(), 200);
    canvas.Margins()->setLeft(100);
    EXPECT_DOUBLE_EQ(canvas.Margins()->Left(), 200);
    canvas.Margins()->setLeft(500);
    canvas.MinMargins()->setTop(300);
    EXPECT_DOUBLE_EQ(canvas.Margins()->Top(), 300);
    EXPECT_DOUBLE_EQ(canvas.Margins()->Left(), 500);
}

TEST(fuvClsCanvas, UpdateRaisesOnePaint)
{
    fuvClsCanvas canvas;
    fuvClsImageMedia media;
    media.Move(0, 0, 6120, 7920);
    canvas.setMedia(&media);
    CanvasEvents events(canvas);
    fuvClsRectangle minimum(100, 100, 100, 100);
    fuvClsRectangle margins(360, 360, 360, 360);
    canvas.update(5, 2, &minimum, &margins);
    EXPECT_EQ(events.paint, 1);
    EXPECT_GE(events.resize, 1);
    EXPECT_EQ(canvas.PaperSize(), 5);
    EXPECT_EQ(canvas.Orientation(), 2);
    EXPECT_DOUBLE_EQ(canvas.Margins()->Left(), 360);
}

TEST(fuvClsCanvas, OrientationKeepsTheZoomOfThePageSurface)
{
    fuvClsCanvas canvas;
    fuvClsImageMedia media;
    media.Move(0, 0, 6120, 7920); // half of Letter
    canvas.setMedia(&media);
    CanvasEvents events(canvas);
    canvas.setOrientation(1);
    EXPECT_EQ(events.paint + events.resize, 0);
    canvas.setOrientation(2);
    EXPECT_DOUBLE_EQ(media.Width(), 7920);
    EXPECT_DOUBLE_EQ(media.Height(), 6120);
    EXPECT_EQ(events.resize, 1);
    EXPECT_EQ(events.paint, 1);
    canvas.setOrientation(3);
    EXPECT_EQ(canvas.PaperWidth(), 0);
    EXPECT_EQ(canvas.PaperHeight(), 0);
}

TEST(fuvClsCanvas, RefreshWithoutMediaOnlyPaints)
{
    fuvClsCanvas canvas;
    CanvasEvents events(canvas);
    canvas.Refresh();
    canvas.setPaperSize(5);
    EXPECT_EQ(events.paint, 1);
    EXPECT_EQ(events.resize, 0);
}

TEST(fuvClsCanvas, OnAPrinterOnlyTheChangedSettingIsSet)
{
    QPdfWriter writer(PdfText::outputFolder() + QStringLiteral("/canvas-printer.pdf"));
    writer.setPageSize(QPageSize(QPageSize::Legal));
    fuvClsPagedMedia printer(&writer);
    fuvClsCanvas canvas;
    canvas.setOrientation(2);
    // Taking the printer turns it to the canvas's orientation; the paper the
    // printer was given stays.
    canvas.setMedia(&printer);
    EXPECT_EQ(writer.pageLayout().pageSize().id(), QPageSize::Legal);
    EXPECT_EQ(writer.pageLayout().orientation(), QPageLayout::Landscape);
    writer.setPageOrientation(QPageLayout::Portrait);
    canvas.setPaperSize(fuvModPrinting::paperA4);
    EXPECT_EQ(writer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(writer.pageLayout().orientation(), QPageLayout::Portrait);
    writer.setPageSize(QPageSize(QPageSize::Legal));
    canvas.setOrientation(1);
    EXPECT_EQ(writer.pageLayout().pageSize().id(), QPageSize::Legal);
    EXPECT_EQ(writer.pageLayout().orientation(), QPageLayout::Portrait);
}

TEST(fuvClsCanvas, MarginsAlreadyClearOfTheMinimumAreLeftAlone)
{
    fuvClsCanvas canvas;
    canvas.MinMargins()->Adjust(200, 200, 200, 200);
    int presize = 0;
    QObject::connect(canvas.Margins(), &fuvClsRectangle::Presize, [&presize] { ++presize; });
    canvas.Margins()->setRight(500);
    EXPECT_EQ(presize, 1); // the caller's change only
    canvas.MinMargins()->setLeft(100);
    EXPECT_EQ(presize, 1);
    canvas.MinMargins()->Adjust(300, 300, 200, 200);
    EXPECT_DOUBLE_EQ(canvas.Margins()->Left(), 300);
    EXPECT_DOUBLE_EQ(canvas.Margins()->Top(), 300);
    EXPECT_DOUBLE_EQ(canvas.Margins()->Right(), 500);
    EXPECT_EQ(presize, 3); // one for each edge raised
}
