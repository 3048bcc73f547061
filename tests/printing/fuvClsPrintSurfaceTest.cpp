#include "printing/fuvClsPrintSurface.h"

#include "PdfText.h"

#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(fuvClsPrintSurface, FullPagePrinterKeepsToItsPrintableArea)
{
    // The program's printer draws on the whole sheet; positions on the surface
    // still start at the corner of the area the printer can print, as they
    // always did, so nothing lands in the printer's unprintable band.
    const QString path = PdfText::outputFolder() + QStringLiteral("/surface-full-page.pdf");
    QFile::remove(path);
    {
        QPdfWriter writer(path);
        // The band in millimetres, as a page-setup dialog may leave the layout:
        // a quarter inch, 3/8, 1/2 and 5/8 of an inch.
        QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter,
                           QMarginsF(6.35, 9.525, 12.7, 15.875));
        layout.setMode(QPageLayout::FullPageMode);
        ASSERT_TRUE(writer.setPageLayout(layout));
        fuvClsPrintSurface surface(&writer);
        EXPECT_DOUBLE_EQ(surface.Width(), 12240);
        EXPECT_NEAR(surface.ScaleWidth(), 12240 - 360 - 720, 0.5);
        EXPECT_NEAR(surface.ScaleHeight(), 15840 - 540 - 900, 0.5);
        surface.setCurrentX(0);
        surface.setCurrentY(0);
        surface.Print(QStringLiteral("Corner"));
        surface.EndDoc();
    }
    if (!PdfText::available())
        GTEST_SKIP() << "poppler-utils not installed";
    const QString boxes = PdfText::run(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const QRegularExpression word(
        QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>Corner<"));
    const QRegularExpressionMatch match = word.match(boxes);
    ASSERT_TRUE(match.hasMatch()) << boxes.toStdString();
    EXPECT_NEAR(match.captured(1).toDouble(), 18, 1); // points from the paper's edge
    EXPECT_GE(match.captured(2).toDouble(), 27 - 1);
}
