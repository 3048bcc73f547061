#include "printing/ui/fuvClsGridImage.h"

#include "controls/fuvModControls.h"

#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTableWidget>
#include <gtest/gtest.h>

// The grid's picture draws its heading row as the grid shows it.

namespace {

// The leftmost column of pixels darker than mid grey in the heading band of
// a one-column grid drawn with the heading's alignment.
int firstInkInHeading(Qt::Alignment alignment)
{
    QTableWidget grid(1, 1);
    grid.setAttribute(Qt::WA_DontShowOnScreen);
    grid.verticalHeader()->hide();
    grid.setHorizontalHeaderLabels({QStringLiteral("Date")});
    grid.horizontalHeaderItem(0)->setTextAlignment(alignment);
    grid.setColumnWidth(0, 300);
    grid.show();
    const fuvClsGridImage image(grid, QColor(Qt::white));
    const double width = image.fixedWidth() + image.colWidths().value(0);
    const double height = image.fixedHeight();
    const double twipsPerPixel = fuvModControls::twipsPerPixelX();
    QImage picture(int(width / twipsPerPixel), int(height / twipsPerPixel),
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(1 / twipsPerPixel, 1 / twipsPerPixel);
    image.paint(painter, QRectF(0, 0, width, height));
    painter.end();
    // Text, not the cell's frame: a column of pixels dark only in part.
    for (int x = 0; x < picture.width(); ++x) {
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
        if (dark > 0 && dark < picture.height() * 3 / 4)
            return x;
    }
    return -1;
}

} // namespace

TEST(fuvClsGridImage, TheHeadingRowKeepsTheAlignmentItShowsOnScreen)
{
    const int left = firstInkInHeading(Qt::AlignLeft | Qt::AlignVCenter);
    const int centred = firstInkInHeading(Qt::AlignCenter);
    ASSERT_GT(left, 0);
    EXPECT_LT(left, 40);
    EXPECT_GT(centred, left + 60);
}
