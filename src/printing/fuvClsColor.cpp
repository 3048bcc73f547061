#include "printing/fuvClsColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace {

constexpr quint32 systemColorFlag = 0x80000000u;

// Windows system colour indexes mapped to the nearest role of the palette.
QColor systemColor(quint32 index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0: // scroll bar
        return palette.color(QPalette::Mid);
    case 5: // window
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::Text);
    case 12: // application workspace
        return palette.color(QPalette::Dark);
    case 13: // highlight
        return palette.color(QPalette::Highlight);
    case 14: // highlight text
        return palette.color(QPalette::HighlightedText);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 16: // button shadow
        return palette.color(QPalette::Shadow);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 20: // 3-D highlight
        return palette.color(QPalette::Light);
    default:
        return palette.color(QPalette::Window);
    }
}

int scaled(int component, double factor)
{
    const double value = std::nearbyint(component * factor);
    if (!(value > 0)) // also catches NaN
        return 0;
    return value > 255 ? 255 : static_cast<int>(value);
}

} // namespace

fuvClsColor::fuvClsColor(QObject* parent) : QObject(parent) {}

quint32 fuvClsColor::rgb(int red, int green, int blue)
{
    return static_cast<quint32>(qBound(0, red, 255)) |
           (static_cast<quint32>(qBound(0, green, 255)) << 8) |
           (static_cast<quint32>(qBound(0, blue, 255)) << 16);
}

quint32 fuvClsColor::translateColor(quint32 oleColor)
{
    if ((oleColor & systemColorFlag) == 0)
        return oleColor;
    const QColor color = systemColor(oleColor & 0xFFFFu);
    return rgb(color.red(), color.green(), color.blue());
}

QColor fuvClsColor::toQColor(quint32 oleColor)
{
    const quint32 value = translateColor(oleColor);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

void fuvClsColor::splitColor(quint32& color, int* red, int* green, int* blue)
{
    // A colour object has always kept the scroll-bar colour as its bare value.
    if (color != systemColorFlag)
        color = translateColor(color);
    if (red)
        *red = int(color & 0xFF);
    if (green)
        *green = int((color >> 8) & 0xFF);
    if (blue)
        *blue = int((color >> 16) & 0xFF);
}

int fuvClsColor::Red()
{
    int value = 0;
    splitColor(m_color, &value);
    return value;
}

int fuvClsColor::Green()
{
    int value = 0;
    splitColor(m_color, nullptr, &value);
    return value;
}

int fuvClsColor::Blue()
{
    int value = 0;
    splitColor(m_color, nullptr, nullptr, &value);
    return value;
}

void fuvClsColor::setRed(int red)
{
    setColor(rgb(red & 255, Green(), Blue()));
}
void fuvClsColor::setGreen(int green)
{
    setColor(rgb(Red(), green & 255, Blue()));
}
void fuvClsColor::setBlue(int blue)
{
    setColor(rgb(Red(), Green(), blue & 255));
}

quint32 fuvClsColor::color()
{
    return rgb(scaled(Red(), m_brightness), scaled(Green(), m_brightness),
               scaled(Blue(), m_brightness));
}

void fuvClsColor::setColor(quint32 color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit Change();
}

void fuvClsColor::setBrightness(double brightness)
{
    if (brightness == m_brightness)
        return;
    m_brightness = brightness;
    emit Change();
}
