#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <memory>

class QImage;
class QPaintDevice;
class QPagedPaintDevice;
class QPainter;

// A printer-like drawing surface in twips with a current position, as the
// fixed-position printouts use it: the origin is the top-left corner of the
// printable area, Print writes at the current position and moves one line
// down. It paints on any paint device: a QImage, a QPdfWriter or a QPrinter.
class fuvClsPrintSurface {
public:
    // A paged device (QPdfWriter, QPrinter): the printable area is its page
    // layout's paint rectangle.
    explicit fuvClsPrintSurface(QPagedPaintDevice* device);
    // An image that stands for a sheet: its whole area is printable.
    explicit fuvClsPrintSurface(QImage* image);
    ~fuvClsPrintSurface();
    fuvClsPrintSurface(const fuvClsPrintSurface&) = delete;
    fuvClsPrintSurface& operator=(const fuvClsPrintSurface&) = delete;

    double CurrentX() const { return m_currentX; }
    double CurrentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }

    // The font in points; text is measured and drawn at its real size.
    QFont font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    void setFontSize(double points) { m_font.setPointSizeF(points); }

    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Prints the text with the top of its line at the current position, then
    // moves the position to the start of the next line.
    void Print(const QString& text);
    void Line(double x1, double y1, double x2, double y2, const QColor& color = Qt::black,
              double widthTwips = 0);
    void FillBox(const QRectF& box, const QColor& color);
    void PaintPicture(const QImage& picture, const QRectF& box);

    // The whole sheet and the printable area, in twips.
    double Width() const { return m_paper.width(); }
    double Height() const { return m_paper.height(); }
    double ScaleWidth() const { return m_printable.width(); }
    double ScaleHeight() const { return m_printable.height(); }

    // Ends the sheet; the next drawing starts a new one. No blank sheet
    // follows the last page.
    void NewPage();
    void EndDoc();
    int pagesStarted() const { return m_pagesStarted; }

    QPainter* painter();

private:
    QFont deviceFont() const;

    QPaintDevice* m_device = nullptr;
    QPagedPaintDevice* m_paged = nullptr;
    std::unique_ptr<QPainter> m_painter;
    QRectF m_paper;
    QRectF m_printable;
    QFont m_font;
    double m_currentX = 0;
    double m_currentY = 0;
    bool m_fullPage = false;
    bool m_newPagePending = false;
    int m_pagesStarted = 0;
};
