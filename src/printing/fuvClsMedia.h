#pragma once

#include <QObject>
#include <QRectF>

class QPainter;

// The drawing surface of a canvas: the page surface of a preview (a picture
// shown on screen) or a printer-like paged device. Lengths are in twips. The
// canvas sets up the user coordinates (ScaleLeft, ScaleTop, ScaleWidth,
// ScaleHeight) that the painter then draws in.
class fuvClsMedia : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isPrinter() const = 0;
    // An active painter with the user coordinates applied, or nullptr when
    // the device cannot be painted on (no printer, no size).
    virtual QPainter* painter() = 0;
    // Erases what was drawn (does nothing on a printer).
    virtual void clear() = 0;

    // The media's own place and size, in twips (a printer: its sheet).
    virtual double Left() const { return 0; }
    virtual double Top() const { return 0; }
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    // Moves and sizes a picture media; a change of size raises Resize.
    virtual void Move(double left, double top, double width, double height);

    // The user coordinate system: (ScaleLeft, ScaleTop) is the top-left corner
    // of the media and ScaleWidth by ScaleHeight its extent.
    void setScale(double left, double top, double width, double height);
    double ScaleLeft() const { return m_scale.left(); }
    double ScaleTop() const { return m_scale.top(); }
    double ScaleWidth() const { return m_scale.width(); }
    double ScaleHeight() const { return m_scale.height(); }

    // Printer only: the sheet, and the pages of a job. A page ended directly
    // before the end of the job leaves no blank sheet.
    virtual bool setPaper(int paperSize, int orientation);
    // Printer only: one of the two, the other left as the printer has it.
    virtual bool setPaperSize(int paperSize);
    virtual bool setOrientation(int orientation);
    virtual int Orientation() const { return 1; }
    virtual bool beginPage() { return painter() != nullptr; }
    virtual void endPage() {}
    virtual void endDoc() {}

signals:
    void Resize();

protected:
    virtual void scaleChanged() {}

private:
    QRectF m_scale{0, 0, 1, 1};
};
