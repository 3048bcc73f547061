#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <functional>

class fuvClsPrintSurface;

// The viewport of the contract print preview: a sheet of paper at a zoom,
// centred when it fits and dragged with the mouse when it does not, with the
// printer's printable area inside it on which the contract is drawn.
// Positions are kept in twips; the screen shows 15 twips to a pixel.
class fuvCtlContractPreview : public QWidget {
    Q_OBJECT
public:
    static constexpr double twipsPerPixel = 15;

    explicit fuvCtlContractPreview(QWidget* parent = nullptr);

    // Lays the sheet out again for this paper, printable area and zoom.
    void layoutSheet(const QSizeF& paper, const QSizeF& printable, int zoom);
    // Draws the printable area again; an empty drawing leaves it blank.
    void redraw(const std::function<void(fuvClsPrintSurface&)>& draw);
    // Moves the sheet as a drag to this pointer position would (twips).
    void dragTo(const QPointF& pointerTwips);

    QRectF sheet() const { return m_sheet; }
    QRectF printableArea() const { return m_area; }
    QSizeF viewportTwips() const;
    const QImage& areaImage() const { return m_image; }

signals:
    // A click anywhere on the viewport; the page gives the focus to its zoom.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF m_sheet;
    QRectF m_area;
    QSizeF m_paper;
    QSizeF m_printable;
    int m_zoom = 25;
    QPointF m_anchor;
    QImage m_image;
};
