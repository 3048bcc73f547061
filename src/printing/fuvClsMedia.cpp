#include "printing/fuvClsMedia.h"

void fuvClsMedia::Move(double, double, double, double) {}

void fuvClsMedia::setScale(double left, double top, double width, double height)
{
    m_scale = QRectF(left, top, width, height);
    scaleChanged();
}

bool fuvClsMedia::setPaper(int, int)
{
    return true;
}

bool fuvClsMedia::setPaperSize(int)
{
    return true;
}

bool fuvClsMedia::setOrientation(int)
{
    return true;
}
