#pragma once

#include <QColor>
#include <QObject>

// An OLE colour (00BBGGRR, or a system colour with the high bit set) split into
// its red, green and blue bytes, with a brightness factor applied on reading.
class fuvClsColor : public QObject {
    Q_OBJECT
public:
    explicit fuvClsColor(QObject* parent = nullptr);

    int Red();
    int Green();
    int Blue();
    void setRed(int red);
    void setGreen(int green);
    void setBlue(int blue);

    // The colour with Brightness applied (components rounded half to even and
    // kept within 0..255); setting stores the colour unchanged.
    quint32 color();
    void setColor(quint32 color);

    double Brightness() const { return m_brightness; }
    void setBrightness(double brightness);

    // Helpers shared by the drawing kit.
    static quint32 rgb(int red, int green, int blue);
    static QColor toQColor(quint32 oleColor);
    // The current RGB value of a system colour; an RGB value comes back as is.
    static quint32 translateColor(quint32 oleColor);

signals:
    void Change();

private:
    // Translates a system colour into its current RGB value (kept in the
    // colour given) and fills whichever of the three parts are asked for.
    static void splitColor(quint32& color, int* red = nullptr, int* green = nullptr,
                           int* blue = nullptr);

    quint32 m_color = 0;
    double m_brightness = 1;
};
