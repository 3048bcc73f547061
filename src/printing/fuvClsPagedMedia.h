#pragma once

#include "printing/fuvClsMedia.h"

#include <memory>

class QPagedPaintDevice;

// A printer-like media over any paged device: a QPdfWriter, or the window
// layer's QPrinter. Drawing coordinates are twips; the canvas places the
// origin at the margin corner of the sheet.
class fuvClsPagedMedia : public fuvClsMedia {
    Q_OBJECT
public:
    explicit fuvClsPagedMedia(QPagedPaintDevice* device, QObject* parent = nullptr);
    ~fuvClsPagedMedia() override;

    bool isPrinter() const override { return true; }
    QPainter* painter() override;
    void clear() override {}

    double Width() const override;
    double Height() const override;

    bool setPaper(int paperSize, int orientation) override;
    bool setPaperSize(int paperSize) override;
    bool setOrientation(int orientation) override;
    int Orientation() const override;
    bool beginPage() override;
    void endPage() override;
    void endDoc() override;

    QPagedPaintDevice* device() const { return m_device; }
    int sheets() const { return m_sheets; }

protected:
    void scaleChanged() override;

private:
    void applyTransform();

    QPagedPaintDevice* m_device;
    std::unique_ptr<QPainter> m_painter;
    bool m_newPagePending = false;
    int m_sheets = 0;
};
