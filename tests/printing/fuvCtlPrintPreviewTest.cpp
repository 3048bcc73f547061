#include "printing/ui/fuvCtlPrintPreview.h"

#include "PdfText.h"
#include "controls/fuvModControls.h"
#include "printing/ui/fuvClsProgramPrinter.h"

#include <QFile>
#include <QPrinter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The control over the program's printer sent to a PDF file (no margins).
class PrintPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = PdfText::outputFolder() + QStringLiteral("/page-preview.pdf");
        QFile::remove(path);
        QPrinter& printer = fuvClsProgramPrinter::instance().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        fuvClsProgramPrinter::instance().resetPaper();
        control = std::make_unique<fuvCtlPrintPreview>();
        control->resize(500, 400);
        QObject::connect(control.get(), &fuvCtlPrintPreview::Paint, [this] { ++paints; });
    }
    void TearDown() override
    {
        control.reset();
        fuvClsProgramPrinter::instance().printer().setOutputFileName(QString());
    }

    int darkPixels(int x0, int y0, int x1, int y1) const
    {
        const QImage& image = control->screenImage();
        int count = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (image.valid(x, y) && qGray(image.pixel(x, y)) < 128)
                    ++count;
        return count;
    }

    QString path;
    std::unique_ptr<fuvCtlPrintPreview> control;
    int paints = 0;
};

} // namespace

TEST_F(PrintPreviewTest, SheetFollowsTheZoom)
{
    const double tpp = fuvModControls::twipsPerPixelX();
    EXPECT_DOUBLE_EQ(control->pageWidth(), 8.5);
    EXPECT_DOUBLE_EQ(control->pageHeight(), 11);
    EXPECT_NEAR(control->sheet()->width(), 6120 / tpp, 1);
    EXPECT_NEAR(control->sheet()->height(), 7920 / tpp, 1);
    control->setZoom(1);
    EXPECT_NEAR(control->sheet()->width(), 12240 / tpp, 1);
    EXPECT_NEAR(control->printableArea()->width(), 12240 / tpp, 1);
    control->setZoom(0);
    EXPECT_GT(control->sheet()->width(), 0);
    control->setZoom(-3);
    EXPECT_GT(control->sheet()->height(), 0);
}

TEST_F(PrintPreviewTest, UnchangedPaperOrOrientationDoesNothing)
{
    control->setZoom(0.5);
    paints = 0;
    control->setPaperSize(0);
    control->setPaperSize(-1);
    control->setPaperSize(control->PaperSize());
    control->setOrientation(control->Orientation());
    EXPECT_EQ(paints, 0);
    control->setOrientation(2);
    EXPECT_GE(paints, 1);
    EXPECT_DOUBLE_EQ(control->pageWidth(), 11);
    control->setOrientation(1);
}

TEST_F(PrintPreviewTest, DrawsInInchesFromThePrintableCorner)
{
    control->setZoom(0.5);
    const double pixelsPerInch = control->screenImage().width() / control->printableWidth();
    control->DrawRect(1, 2, 2, 3, 0, -1);
    const int x = int(1 * pixelsPerInch);
    const int y = int(2 * pixelsPerInch);
    EXPECT_GT(darkPixels(x - 1, y - 1, x + 1, y + 1), 0);
    const int middle = int(1.5 * pixelsPerInch);
    EXPECT_EQ(darkPixels(middle - 2, int(2.5 * pixelsPerInch) - 2, middle + 2,
                         int(2.5 * pixelsPerInch) + 2),
              0); // no fill
    control->ClearPage();
    EXPECT_EQ(
        darkPixels(0, 0, control->screenImage().width() - 1, control->screenImage().height() - 1),
        0);

    // Lower-case alignment words are not honoured: the text starts at x.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(20);
    control->DrawText(QStringLiteral("MMMM"), font, 4, 1, QStringLiteral("center"), 0);
    const int start = int(4 * pixelsPerInch);
    EXPECT_EQ(darkPixels(start - 20, int(pixelsPerInch), start - 2, int(1.3 * pixelsPerInch)), 0);
    EXPECT_GT(darkPixels(start, int(pixelsPerInch), start + 20, int(1.3 * pixelsPerInch)), 0);
}

TEST_F(PrintPreviewTest, PrintPagePaintsOnceOnThePrinter)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(12);
    double widthWhilePrinting = 0;
    QObject::connect(control.get(), &fuvCtlPrintPreview::Paint, [&] {
        control->DrawText(QStringLiteral("Dear customer"), font, 1, 1, QStringLiteral("Left"), 0);
        widthWhilePrinting = control->TextWidth(QStringLiteral("Dear customer"), font);
    });
    paints = 0;
    ASSERT_TRUE(control->PrintPage());
    EXPECT_EQ(paints, 1);
    EXPECT_DOUBLE_EQ(widthWhilePrinting, control->TextWidth(QStringLiteral("Dear customer"), font));
    ASSERT_TRUE(QFile::exists(path));
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_EQ(PdfText::pageCount(path), 1);
    EXPECT_TRUE(PdfText::text(path).contains(QStringLiteral("Dear customer")));
}

TEST_F(PrintPreviewTest, MousePointerCodesShowTheirPointers)
{
    const struct {
        int code;
        Qt::CursorShape shape;
    } cases[] = {{0, Qt::ArrowCursor},    {1, Qt::ArrowCursor},      {2, Qt::CrossCursor},
                 {3, Qt::IBeamCursor},    {5, Qt::SizeAllCursor},    {6, Qt::SizeBDiagCursor},
                 {7, Qt::SizeVerCursor},  {8, Qt::SizeFDiagCursor},  {9, Qt::SizeHorCursor},
                 {10, Qt::UpArrowCursor}, {11, Qt::WaitCursor},      {12, Qt::ForbiddenCursor},
                 {13, Qt::BusyCursor},    {14, Qt::WhatsThisCursor}, {15, Qt::SizeAllCursor}};
    for (const auto& c : cases) {
        control->setMousePointer(c.code);
        EXPECT_EQ(control->MousePointer(), c.code);
        EXPECT_EQ(control->printableArea()->cursor().shape(), c.shape) << c.code;
    }
}

// A click on the printable area is a button, the left or the right one,
// going down and up over it; a double click is one Click and then DblClick.
TEST_F(PrintPreviewTest, ClickIsRaisedOncePerClickOfEitherButton)
{
    QStringList raised;
    QObject::connect(control.get(), &fuvCtlPrintPreview::Click,
                     [&raised] { raised << QStringLiteral("Click"); });
    QObject::connect(control.get(), &fuvCtlPrintPreview::DblClick,
                     [&raised] { raised << QStringLiteral("DblClick"); });
    control->show();
    QWidget* area = control->printableArea();
    const QPoint at = area->rect().center();
    QTest::mouseClick(area, Qt::LeftButton, {}, at);
    EXPECT_EQ(raised, QStringList{QStringLiteral("Click")});
    raised.clear();
    // The second press of a double click comes as the double click itself.
    QTest::mouseClick(area, Qt::LeftButton, {}, at);
    QTest::mouseDClick(area, Qt::LeftButton, {}, at);
    QTest::mouseRelease(area, Qt::LeftButton, {}, at);
    EXPECT_EQ(raised, (QStringList{QStringLiteral("Click"), QStringLiteral("DblClick")}));
    raised.clear();
    QTest::mouseClick(area, Qt::RightButton, {}, at);
    EXPECT_EQ(raised, QStringList{QStringLiteral("Click")});
    raised.clear();
    // A press that comes up outside the area clicks nothing.
    QTest::mousePress(area, Qt::RightButton, {}, at);
    QTest::mouseRelease(area, Qt::RightButton, {}, QPoint(-5, -5));
    EXPECT_EQ(raised, QStringList{});
}
