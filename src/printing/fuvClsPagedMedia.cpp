#include "printing/fuvClsPagedMedia.h"

#include "printing/fuvModPrinting.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {

QPageSize pageSizeOf(int paperSize)
{
    switch (paperSize) {
    case fuvModPrinting::paperLetter:
        return QPageSize(QPageSize::Letter);
    case fuvModPrinting::paperLegal:
        return QPageSize(QPageSize::Legal);
    case fuvModPrinting::paperA4:
        return QPageSize(QPageSize::A4);
    default:
        break;
    }
    const double width = fuvModPrinting::paperWidthTwips(paperSize) / 20.0;
    const double height = fuvModPrinting::paperHeightTwips(paperSize) / 20.0;
    if (width <= 0 || height <= 0)
        return QPageSize(QPageSize::Letter);
    return QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

} // namespace

fuvClsPagedMedia::fuvClsPagedMedia(QPagedPaintDevice* device, QObject* parent)
    : fuvClsMedia(parent), m_device(device)
{}

fuvClsPagedMedia::~fuvClsPagedMedia()
{
    endDoc();
}

double fuvClsPagedMedia::Width() const
{
    return m_device->pageLayout().fullRect(QPageLayout::Point).width() * 20;
}

double fuvClsPagedMedia::Height() const
{
    return m_device->pageLayout().fullRect(QPageLayout::Point).height() * 20;
}

int fuvClsPagedMedia::Orientation() const
{
    return m_device->pageLayout().orientation() == QPageLayout::Landscape
               ? fuvModPrinting::landscape
               : fuvModPrinting::portrait;
}

bool fuvClsPagedMedia::setPaper(int paperSize, int orientation)
{
    if (m_painter)
        return false; // a sheet cannot change inside a job
    const bool sized = setPaperSize(paperSize);
    return setOrientation(orientation) && sized;
}

bool fuvClsPagedMedia::setPaperSize(int paperSize)
{
    if (m_painter)
        return false;
    const bool sized = m_device->setPageSize(pageSizeOf(paperSize));
    m_device->setPageMargins(QMarginsF(0, 0, 0, 0));
    return sized;
}

bool fuvClsPagedMedia::setOrientation(int orientation)
{
    if (m_painter)
        return false;
    const bool turned = m_device->setPageOrientation(
        orientation == fuvModPrinting::landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    m_device->setPageMargins(QMarginsF(0, 0, 0, 0));
    return turned;
}

QPainter* fuvClsPagedMedia::painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_device)) {
            m_painter.reset();
            return nullptr;
        }
        m_painter->setRenderHint(QPainter::Antialiasing);
        m_sheets = 1;
        m_newPagePending = false;
        applyTransform();
    }
    return m_painter.get();
}

bool fuvClsPagedMedia::beginPage()
{
    if (m_painter && m_newPagePending) {
        m_newPagePending = false;
        if (!m_device->newPage())
            return false;
        ++m_sheets;
        applyTransform();
        return true;
    }
    return painter() != nullptr;
}

void fuvClsPagedMedia::endPage()
{
    if (m_painter)
        m_newPagePending = true;
}

void fuvClsPagedMedia::endDoc()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
    m_newPagePending = false;
}

void fuvClsPagedMedia::scaleChanged()
{
    if (m_painter)
        applyTransform();
}

void fuvClsPagedMedia::applyTransform()
{
    // Device pixels from the paper's corner, whatever margins the device keeps.
    const QPageLayout layout = m_device->pageLayout();
    const int dpiX = m_device->logicalDpiX();
    const int dpiY = m_device->logicalDpiY();
    const QRectF paint = layout.paintRectPixels(dpiX);
    QTransform transform;
    transform.translate(-paint.left(), -paint.top() * dpiY / dpiX);
    transform.scale(dpiX / 1440.0, dpiY / 1440.0);
    transform.translate(-ScaleLeft(), -ScaleTop());
    m_painter->setTransform(transform);
}
