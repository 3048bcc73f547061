#include "forms/DealerFormImage.h"

#include "forms/ScannedFormImage.h"
#include "platform/DataFolder.h"
#include "printing/fuvClsRectangle.h"
#include "printing/fuvCtlPainter.h"

#include <utility>

DealerFormImage::DealerFormImage(QString fileName) : m_fileName(std::move(fileName)) {}

const QImage& DealerFormImage::image() const
{
    if (!m_image)
        m_image = ScannedFormImage::dealerImage(DataFolder::current().path(), m_fileName);
    return *m_image;
}

bool DealerFormImage::draw(fuvCtlPainter& painter, const QRectF& box) const
{
    const QImage& picture = image();
    if (picture.isNull())
        return false;
    fuvClsRectangle place;
    place.Move(box.left(), box.top(), box.width(), box.height());
    painter.DrawPicture(place, picture);
    return true;
}
