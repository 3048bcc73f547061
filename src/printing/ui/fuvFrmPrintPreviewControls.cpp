// The preview window's own controls: layout, zoom, the placing and dragging
// of the page, the zoom and font boxes' keys, and the measuring aid.
#include "common/fuvModDebug.h"
#include "controls/fuvCtlDialogButtons.h"
#include "controls/fuvCtlNumberBox.h"
#include "printing/fuvClsCanvas.h"
#include "printing/fuvClsImageMedia.h"
#include "printing/ui/PreviewWindowUnits.h"
#include "printing/ui/fuvFrmPrintPreview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolBar>
#include <cmath>

namespace previewUnits = PreviewWindowUnits;

// ---- layout, zoom and placement ----

void fuvFrmPrintPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isMinimized())
        return;
    layoutControls();
    if (m_loaded && !m_initialFit)
        fitPageWidth();
}

void fuvFrmPrintPreview::layoutControls()
{
    const int inner = width();
    m_toolbar->setGeometry(0, 0, inner, previewUnits::px(previewUnits::toolbarHeightTwips));
    for (QFrame* separator : m_separators)
        separator->setGeometry(0, previewUnits::px(previewUnits::toolbarHeightTwips),
                               inner + previewUnits::px(120), 2);
    const int top = previewUnits::px(previewUnits::toolbarHeightTwips) + previewUnits::px(150);
    const int barHeight = previewUnits::px(720);
    m_picPreview->setGeometry(0, top, qMax(0, inner), qMax(0, height() - barHeight - top));
    if (m_loaded)
        placePage();
}

void fuvFrmPrintPreview::placePage(std::optional<double> left, std::optional<double> top,
                                   std::optional<double> width, std::optional<double> height)
{
    const double w = width.value_or(m_pageMedia->Width());
    const double h = height.value_or(m_pageMedia->Height());
    double l = left.value_or(m_pageMedia->Left());
    double t = top.value_or(m_pageMedia->Top());
    const double a = previewUnits::twips(m_picPreview->width()) - 15;
    const double b = previewUnits::twips(m_picPreview->height()) - 15;
    const double gx = w < a ? std::nearbyint((a - w) / 2) : 120;
    const double gy = h < b ? std::nearbyint((b - h) / 2) : 120;
    l = qMin(l, gx);
    t = qMin(t, gy);
    l = qMax(l, a - gx - w + 15);
    t = qMax(t, b - gy - h);
    m_pageMedia->Move(l, t, w, h);
}

void fuvFrmPrintPreview::fitPageWidth()
{
    m_initialFit = true;
    if (m_pageMedia->Width() <= 0)
        return;
    const double available = std::nearbyint(previewUnits::twips(m_picPreview->width()) - 240);
    const double percent = std::floor(available / m_pageMedia->Width() * 100);
    m_cboZoom->setEditText(QString::number(qMax(0.0, percent)) + QLatin1Char('%'));
    applyZoom();
}

double fuvFrmPrintPreview::zoomOf(std::optional<int> index)
{
    QString text = m_cboZoom->currentText();
    if (index)
        text = m_cboZoom->itemText(qBound(0, *index, m_cboZoom->count() - 1));
    text.remove(QLatin1Char('%'));
    const double factor = text.trimmed().toDouble() / 100;
    return qBound(0.0, factor, 3.0);
}

void fuvFrmPrintPreview::applyZoom()
{
    QString text = m_cboZoom->currentText();
    text.remove(QLatin1Char('%'));
    const double factor = std::trunc(text.trimmed().toDouble()) / 100;
    if (factor == m_zoom)
        return;
    m_zoom = factor;
    m_pageMedia->clear();
    placePage(std::nullopt, std::nullopt, m_canvas->PaperWidth() * factor,
              m_canvas->PaperHeight() * factor);
}

void fuvFrmPrintPreview::commitZoomBox()
{
    const double zoom = zoomOf();
    m_cboZoom->setEditText(QString::number(std::lround(zoom * 100)) + QLatin1Char('%'));
    applyZoom();
    m_dlgButtons->setDefault(true);
}

double fuvFrmPrintPreview::zoomPosition()
{
    const double zoom = zoomOf();
    double position = 0;
    for (int i = 0; i < m_cboZoom->count(); ++i) {
        if (zoom == zoomOf(i))
            return i;
        if (i + 1 < m_cboZoom->count() && zoom > zoomOf(i) && zoom < zoomOf(i + 1))
            position = i + 0.5;
    }
    return position;
}

void fuvFrmPrintPreview::selectZoomItem(int index)
{
    m_cboZoom->setCurrentIndex(index);
    m_cboZoom->setEditText(m_cboZoom->itemText(index));
    applyZoom();
}

void fuvFrmPrintPreview::zoomOut()
{
    ensureLoaded();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    selectZoomItem(qMax(0, int(std::lround(zoomPosition() - 0.9))));
    QApplication::restoreOverrideCursor();
}

void fuvFrmPrintPreview::zoomIn()
{
    ensureLoaded();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    selectZoomItem(qMin(m_cboZoom->count() - 1, int(std::lround(zoomPosition() + 0.9))));
    QApplication::restoreOverrideCursor();
}

void fuvFrmPrintPreview::onToolbarClick(const QString& key)
{
    ensureLoaded();
    if (key == QStringLiteral("PageSetup"))
        pageSetup();
    else if (key == QStringLiteral("Print"))
        printWithDialog();
    else if (key == QStringLiteral("FirstPage"))
        setPageNumber(1);
    else if (key == QStringLiteral("PrevPage"))
        setPageNumber(m_numPageNumber->value() - 1);
    else if (key == QStringLiteral("NextPage"))
        setPageNumber(m_numPageNumber->value() + 1);
    else if (key == QStringLiteral("LastPage"))
        setPageNumber(m_numPageCount->value());
    else if (key == QStringLiteral("ZoomOut"))
        zoomOut();
    else if (key == QStringLiteral("ZoomIn"))
        zoomIn();
}

// ---- keys and mouse ----

void fuvFrmPrintPreview::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5 && m_canvas)
        m_canvas->Refresh();
    QDialog::keyReleaseEvent(event);
}

bool fuvFrmPrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F5) {
        if (m_canvas)
            m_canvas->Refresh();
        return true;
    }
    const auto isBox = [watched](QComboBox* box) {
        return watched == box || watched == box->lineEdit();
    };
    // Opening a box's list is no leaving of the box.
    const bool leaving = event->type() == QEvent::FocusOut &&
                         static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
    if (isBox(m_cboZoom)) {
        if (event->type() == QEvent::KeyPress)
            return zoomBoxKey(static_cast<QKeyEvent*>(event));
        if (leaving)
            commitZoomBox();
        return false;
    }
    if ((isBox(m_cboFontName) || isBox(m_cboFontSize)) && leaving) {
        Canvas_Paint();
        return false;
    }
    if (watched == m_picPreview) {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (text == QStringLiteral("=") || text == QStringLiteral("+")) {
                zoomIn();
                return true;
            }
            if (text == QStringLiteral("-")) {
                zoomOut();
                return true;
            }
        }
        return handlePreviewMouse(event);
    }
    return QDialog::eventFilter(watched, event);
}

// Digits, Backspace and Enter are all that can be typed into the zoom box;
// keys that type no character (arrows, Delete, Tab, Escape) keep their usual
// work.
bool fuvFrmPrintPreview::zoomBoxKey(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        commitZoomBox();
        m_cboZoom->lineEdit()->selectAll();
        return true;
    }
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab ||
        key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape ||
        key->key() == Qt::Key_Delete)
        return false;
    const QString text = key->text();
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9')) {
        m_dlgButtons->setDefault(false);
        return false;
    }
    return !text.isEmpty();
}

bool fuvFrmPrintPreview::handlePreviewMouse(QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove &&
        event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const double x = previewUnits::twips(int(mouse->position().x()));
    const double y = previewUnits::twips(int(mouse->position().y()));
    if (event->type() == QEvent::MouseButtonPress) {
        m_grabX = int(x - m_pageMedia->Left());
        m_grabY = int(y - m_pageMedia->Top());
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        showMeasure(false);
        return true;
    }
    if (mouse->buttons() & Qt::LeftButton)
        placePage(x - m_grabX, y - m_grabY);
    else if (mouse->buttons() & Qt::RightButton)
        showMeasure(true, x - m_pageMedia->Left(), y - m_pageMedia->Top());
    return true;
}

// A measuring aid for the people who lay out printouts: a rectangle dragged
// with the right button, shown in page units in the caption and copied as
// the call that places the text bounds there.
void fuvFrmPrintPreview::showMeasure(bool visible, double x, double y)
{
    if (!fuvModDebug::isDebug())
        return;
    for (QFrame* line : m_outline)
        line->setVisible(visible);
    if (!visible) {
        if (!m_savedCaption.isEmpty()) {
            setWindowTitle(m_savedCaption);
            m_savedCaption.clear();
        }
        return;
    }
    const double k =
        m_pageMedia->Height() > 0 ? m_pageMedia->ScaleHeight() / m_pageMedia->Height() : 0;
    const double x0 = m_pageMedia->ScaleLeft() + k * m_grabX;
    const double y0 = m_pageMedia->ScaleTop() + k * m_grabY;
    const double x1 = m_pageMedia->ScaleLeft() + k * x;
    const double y1 = m_pageMedia->ScaleTop() + k * y;
    const QRect box = QRect(QPoint(previewUnits::px(m_grabX), previewUnits::px(m_grabY)),
                            QPoint(previewUnits::px(x), previewUnits::px(y)))
                          .normalized();
    m_outline[0]->setGeometry(box.left(), box.top(), box.width(), 1);
    m_outline[1]->setGeometry(box.right(), box.top(), 1, box.height());
    m_outline[2]->setGeometry(box.left(), box.bottom(), box.width(), 1);
    m_outline[3]->setGeometry(box.left(), box.top(), 1, box.height());
    if (m_savedCaption.isEmpty())
        m_savedCaption = windowTitle();
    const qint64 l = std::lround(qMin(x0, x1));
    const qint64 t = std::lround(qMin(y0, y1));
    const qint64 w = std::lround(std::abs(x1 - x0));
    const qint64 h = std::lround(std::abs(y1 - y0));
    setWindowTitle(m_savedCaption +
                   QStringLiteral(" (%1, %2) [%3, %4]").arg(l).arg(t).arg(w).arg(h));
    QApplication::clipboard()->setText(
        QStringLiteral(".TextBounds.Move(%1, %2, %3, %4)").arg(l).arg(t).arg(w).arg(h));
}
