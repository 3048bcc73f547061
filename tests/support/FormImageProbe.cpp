#include "support/FormImageProbe.h"

#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsImageMedia.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"

#include <QDir>

namespace FormImageProbe {

void placeRedImage(const QString& folder, const QString& fileName)
{
    QImage red(170, 210, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    red.save(QDir(folder).filePath(fileName), "JPG", 100);
}

QColor Sheet::at(double x, double y) const
{
    const int column = int((x + marginLeft) / fuvClsImageMedia::twipsPerPixel);
    const int row = int((y + marginTop) / fuvClsImageMedia::twipsPerPixel);
    if (!image.rect().contains(column, row))
        return {};
    return image.pixelColor(column, row);
}

bool Sheet::inkIn(const QRectF& box) const
{
    const double step = fuvClsImageMedia::twipsPerPixel;
    for (double y = box.top(); y < box.bottom(); y += step)
        for (double x = box.left(); x < box.right(); x += step)
            if (qMax(qMax(at(x, y).red(), at(x, y).green()), at(x, y).blue()) < 120)
                return true;
    return false;
}

Sheet paint(const std::function<void(fuvCtlPainter&)>& draw)
{
    fuvCtlPainter painter;
    fuvClsImageMedia media;
    media.Move(0, 0, 12240, 15840);
    painter.Canvas()->setMedia(&media);
    draw(painter);
    painter.FlushText();
    Sheet sheet;
    sheet.image = media.image().copy();
    sheet.marginLeft = painter.Canvas()->Margins()->Left();
    sheet.marginTop = painter.Canvas()->Margins()->Top();
    return sheet;
}

bool isRed(const QColor& color)
{
    return color.red() > 200 && color.green() < 70 && color.blue() < 70;
}

bool isWhite(const QColor& color)
{
    return color.red() > 240 && color.green() > 240 && color.blue() > 240;
}

} // namespace FormImageProbe
