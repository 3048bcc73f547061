#pragma once

#include "printing/fuvClsMedia.h"

#include <QImage>
#include <memory>

// The page surface of a preview: an image of the sheet at the screen's
// resolution (15 twips to the pixel) that a window shows and tests inspect.
class fuvClsImageMedia : public fuvClsMedia {
    Q_OBJECT
public:
    static constexpr double twipsPerPixel = 15;

    explicit fuvClsImageMedia(QObject* parent = nullptr);
    ~fuvClsImageMedia() override;

    bool isPrinter() const override { return false; }
    QPainter* painter() override;
    void clear() override;

    double Left() const override { return m_place.left(); }
    double Top() const override { return m_place.top(); }
    double Width() const override { return m_place.width(); }
    double Height() const override { return m_place.height(); }
    void Move(double left, double top, double width, double height) override;

    // What has been drawn so far (the painter stays usable).
    const QImage& image() const { return m_image; }

signals:
    void Moved();

protected:
    void scaleChanged() override;

private:
    void endPainting();
    void applyTransform();

    QRectF m_place;
    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
};
