#pragma once

#include "printing/fuvClsMedia.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <memory>
#include <optional>

class fuvClsRectangle;

// The page the painter draws on: paper code and orientation, margins (never
// inside the minimum margins), the interior left for drawing and the media
// that receives the strokes. The media's coordinates put (0, 0) at the margin
// corner, so an owner draws a page with the same numbers on screen and paper.
class fuvClsCanvas : public QObject {
    Q_OBJECT
public:
    explicit fuvClsCanvas(QObject* parent = nullptr);
    ~fuvClsCanvas() override;

    fuvClsRectangle* Margins() const { return m_margins.get(); }
    fuvClsRectangle* MinMargins() const { return m_minMargins.get(); }
    // A new rectangle at (0, 0): the paper less the margins, 2 units narrower.
    std::unique_ptr<fuvClsRectangle> Interior() const;
    // The same as a plain value, for the hot paths of drawing.
    QRectF interiorRect() const;

    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    int PaperSize() const { return m_paperSize; }
    void setPaperSize(int paperSize);
    double PaperWidth() const;
    double PaperHeight() const;

    fuvClsMedia* Media() const { return m_media; }
    void setMedia(fuvClsMedia* media);

    int ScaleMode() const { return m_scaleMode; }
    void setScaleMode(int scaleMode) { m_scaleMode = scaleMode; }

    // Changes any of the four in one step, with at most one Paint.
    void update(std::optional<int> paperSize, std::optional<int> orientation = std::nullopt,
                const fuvClsRectangle* minMargins = nullptr,
                const fuvClsRectangle* margins = nullptr);
    void Refresh();

signals:
    void Resize();
    void Paint();

private:
    void setPaper(int& field, int value);
    void setSuspendPaint(bool suspend);
    void marginsResized();
    void applyScale();
    void raisePaint();

    int m_orientation = 1;
    int m_paperSize = 1;
    int m_scaleMode = 1;
    QPointer<fuvClsMedia> m_media;
    QMetaObject::Connection m_mediaResize;
    bool m_paintSuspended = false;
    bool m_paintPending = false;
    std::unique_ptr<fuvClsRectangle> m_margins;
    std::unique_ptr<fuvClsRectangle> m_minMargins;
};
