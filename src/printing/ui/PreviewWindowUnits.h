#pragma once

#include "printing/fuvClsImageMedia.h"

#include <cmath>

// The preview window lays its controls out in twips; the widgets take pixels.
namespace PreviewWindowUnits {

constexpr double twipsPerPixel = fuvClsImageMedia::twipsPerPixel;
constexpr double toolbarHeightTwips = 720;

inline int px(double twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

inline double twips(int pixels)
{
    return pixels * twipsPerPixel;
}

} // namespace PreviewWindowUnits
