#include "forms/ui/ScannedFormWindow.h"

#include "forms/ScannedFormImage.h"
#include "forms/ui/ScannedFormScroller.h"
#include "platform/DataFolder.h"
#include "platform/MessageBox.h"
#include "printing/ui/fuvClsProgramPrinter.h"
#include "printing/ui/fuvModPrintingUi.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cmath>

namespace ScannedFormWindowParts {

// The print dialog's request: a printer to draw on, no selection to print.
constexpr long printFlags = 260;
// The window frame around the client area, for rules given for the outer
// size.
constexpr int outerExtraWidth = 8;
constexpr int outerExtraHeight = 27;

} // namespace ScannedFormWindowParts

ScannedFormWindow::ScannedFormWindow(QString documentName, double startZoom, QWidget* parent)
    : QDialog(parent), m_documentName(std::move(documentName)), m_zoom(startZoom)
{
    resize(px(10935), px(8415));
    setMinimumSize(px(10845) - ScannedFormWindowParts::outerExtraWidth,
                   px(6570) - ScannedFormWindowParts::outerExtraHeight);
    m_frame = new QWidget(this);
    m_frame->setObjectName(QStringLiteral("Picture2"));
    m_frame->setAutoFillBackground(true);
    m_picture = new QLabel(m_frame);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->move(px(240), px(240));
    m_picture->setCursor(Qt::SizeAllCursor);
    m_picture->installEventFilter(this);
    // The bars and the wheel move the picture as a drag does, so the next
    // drag goes on from where they left it.
    m_scroller = new ScannedFormScroller(m_frame, m_picture, m_picture->pos(),
                                         [this](const QPoint& place) { m_place = place; });
    m_cmbZoomin = new QPushButton(QStringLiteral("+"), this);
    m_cmbZoomin->setObjectName(QStringLiteral("cmbZoomin"));
    m_cmbZoomout = new QPushButton(QStringLiteral("-"), this);
    m_cmbZoomout->setObjectName(QStringLiteral("cmbZoomout"));
    m_cmbPrint = new QPushButton(QStringLiteral("Print"), this);
    m_cmbPrint->setObjectName(QStringLiteral("cmbPrint"));
    for (QPushButton* zoomButton : {m_cmbZoomin, m_cmbZoomout})
        zoomButton->resize(px(375), px(375));
    m_cmbPrint->resize(px(1215), px(375));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgProgress"));
    m_progress->setTextVisible(false);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    connect(m_cmbZoomin, &QPushButton::clicked, this, &ScannedFormWindow::zoomIn);
    connect(m_cmbZoomout, &QPushButton::clicked, this, &ScannedFormWindow::zoomOut);
    connect(m_cmbPrint, &QPushButton::clicked, this, [this] { print(0); });
}

ScannedFormWindow::~ScannedFormWindow() = default;

QImage ScannedFormWindow::readImage(const QString& fileName, const ScannedFormBlank& blank,
                                    QString* error)
{
    ScannedFormImage::Loaded loaded =
        ScannedFormImage::load(DataFolder::current().path(), fileName, blank);
    if (error)
        *error = loaded.error;
    return loaded.image;
}

bool ScannedFormWindow::loadImage(const QString& fileName, const ScannedFormBlank& blank)
{
    QString error;
    QImage image = readImage(fileName, blank, &error);
    if (!error.isEmpty()) {
        MessageBox::error(error);
        return false;
    }
    m_image = std::move(image);
    return true;
}

const QImage& ScannedFormWindow::formImage(int) const
{
    return m_image;
}

int ScannedFormWindow::screenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 1080;
}

void ScannedFormWindow::zoomIn()
{
    m_zoom = ScannedFormFrame::clampZoom(m_zoom + ScannedFormFrame::zoomStep);
    drawPreview();
}

void ScannedFormWindow::zoomOut()
{
    m_zoom = ScannedFormFrame::clampZoom(m_zoom - ScannedFormFrame::zoomStep);
    drawPreview();
}

void ScannedFormWindow::drawPreview()
{
    const QSize page = ScannedFormFrame::pageSize(screenHeight(), m_zoom);
    QPixmap pixmap(page);
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        ScannedFormFrame::paint(painter, formImage(0), page,
                                [this](ScannedFormPainter& writer) { drawFields(writer, 0); });
    }
    m_picture->setPixmap(pixmap);
    m_picture->resize(page);
    emit previewDrawn(m_zoom);
}

bool ScannedFormWindow::print(int pageSide)
{
    return ShowPrinter(this, ScannedFormWindowParts::printFlags, 1, pageSide == 0);
}

bool ScannedFormWindow::ShowPrinter(QWidget* frmOwner, qint32 PrintFlags, qint16 NumPages,
                                    bool Front)
{
    const int pageSide = Front ? 0 : 1;
    int first = 1;
    int last = NumPages;
    if (!fuvModPrinting::showPrintDialog(frmOwner, PrintFlags, first, last, m_documentName)) {
        printCancelled();
        return false;
    }
    fuvClsProgramPrinter& program = fuvClsProgramPrinter::instance();
    QPrinter& printer = program.printer();
    program.beginJob(m_documentName);
    bool printed = false;
    {
        QPainter painter;
        if (program.isUsable() && painter.begin(&printer)) {
            const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
            if (printer.fullPage())
                painter.translate(area.topLeft());
            const QSize page = ScannedFormFrame::pageSize(area.height(), 1.0);
            for (int number = first; number <= last; ++number) {
                if (number > first)
                    printer.newPage();
                ScannedFormFrame::paint(
                    painter, formImage(pageSide), page,
                    [this, pageSide](ScannedFormPainter& writer) { drawFields(writer, pageSide); });
            }
            printed = painter.end();
        }
    }
    // The paper and orientation chosen in the dialog stay with the program's
    // printer for what prints next.
    program.endJob();
    if (!printed)
        MessageBox::error(QStringLiteral("Print error"));
    drawPreview();
    return printed;
}

void ScannedFormWindow::activated()
{
    drawPreview();
}

void ScannedFormWindow::startOneShotZoomOut()
{
    m_timer->disconnect();
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ScannedFormWindow::zoomOut);
    m_timer->start(500);
}

bool ScannedFormWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        m_activationDue = true;
    if (event->type() == QEvent::WindowActivate && m_activationDue) {
        m_activationDue = false;
        activated();
    }
    return QDialog::event(event);
}

void ScannedFormWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutControls(width() + ScannedFormWindowParts::outerExtraWidth,
                   height() + ScannedFormWindowParts::outerExtraHeight);
}

void ScannedFormWindow::placeFrame(int width, int height)
{
    m_frame->setGeometry(px(360), px(360), std::abs(width - px(870)), std::abs(height - px(2970)));
    m_progress->setGeometry(px(360), height - px(780), width - px(840), px(255));
}

void ScannedFormWindow::placeZoomButtonsCentred(int width, int height)
{
    for (QPushButton* zoomButton : {m_cmbZoomin, m_cmbZoomout})
        zoomButton->move(std::abs(width / 2 - (zoomButton->width() / 2 + px(75))), 0);
    m_cmbZoomout->move(m_cmbZoomout->x(), height - px(1305));
    m_cmbZoomin->move(m_cmbZoomin->x(), height - px(1665));
}

void ScannedFormWindow::layoutControls(int width, int height)
{
    placeFrame(width, height);
    placeZoomButtonsCentred(width, height);
    m_cmbPrint->move(std::abs(width - px(1725)), std::abs(height - px(1290)));
}

bool ScannedFormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_picture)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_anchor = static_cast<QMouseEvent*>(event)->position().toPoint();
        return true;
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() != Qt::NoButton)
            drag(mouse->position().toPoint());
        return true;
    }
    case QEvent::MouseButtonRelease:
        drag(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void ScannedFormWindow::drag(const QPoint& position)
{
    m_place += position - m_anchor;
    m_picture->move(m_place);
}
