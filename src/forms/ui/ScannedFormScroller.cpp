#include "forms/ui/ScannedFormScroller.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

ScannedFormScroller::ScannedFormScroller(QWidget* frame, QWidget* picture, QPoint restingPlace,
                                         Moved moved)
    : QObject(frame), m_frame(frame), m_picture(picture), m_resting(restingPlace),
      m_moved(std::move(moved))
{
    m_horizontal = new QScrollBar(Qt::Horizontal, frame);
    m_horizontal->setObjectName(QStringLiteral("hsbPreview"));
    m_vertical = new QScrollBar(Qt::Vertical, frame);
    m_vertical->setObjectName(QStringLiteral("vsbPreview"));
    for (QScrollBar* bar : {m_horizontal, m_vertical}) {
        bar->hide();
        bar->setSingleStep(20);
        connect(bar, &QScrollBar::valueChanged, this, &ScannedFormScroller::scrolled);
    }
    frame->installEventFilter(this);
    picture->installEventFilter(this);
}

QPoint ScannedFormScroller::overhang(bool horizontalShown, bool verticalShown) const
{
    const int thickness = m_frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int visibleWidth = m_frame->width() - (verticalShown ? thickness : 0);
    const int visibleHeight = m_frame->height() - (horizontalShown ? thickness : 0);
    // The page rests at the resting place and leaves as much room after it.
    return {m_picture->width() + 2 * m_resting.x() - visibleWidth,
            m_picture->height() + 2 * m_resting.y() - visibleHeight};
}

void ScannedFormScroller::follow()
{
    if (m_following)
        return;
    m_following = true;
    // A bar that one direction needs takes room from the other.
    bool horizontalShown = false;
    bool verticalShown = false;
    for (int pass = 0; pass < 2; ++pass) {
        const QPoint over = overhang(horizontalShown, verticalShown);
        horizontalShown = over.x() > 0;
        verticalShown = over.y() > 0;
    }
    const QPoint over = overhang(horizontalShown, verticalShown);
    // Measured from the resting place: a picture dragged beyond either end
    // widens the range so that the bar still shows where it stands.
    const QPoint offset = m_resting - m_picture->pos();
    const int thickness = m_frame->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const auto place = [&](QScrollBar* bar, bool shown, int reach, int value, int page) {
        const QSignalBlocker quiet(bar);
        bar->setRange(qMin(0, value), qMax(reach, value));
        bar->setPageStep(qMax(1, page));
        bar->setValue(value);
        bar->setVisible(shown || value < 0 || value > qMax(0, reach));
    };
    place(m_horizontal, horizontalShown, qMax(0, over.x()), offset.x(), m_frame->width());
    place(m_vertical, verticalShown, qMax(0, over.y()), offset.y(), m_frame->height());
    const int right = m_vertical->isVisible() ? thickness : 0;
    const int bottom = m_horizontal->isVisible() ? thickness : 0;
    m_horizontal->setGeometry(0, m_frame->height() - thickness, m_frame->width() - right,
                              thickness);
    m_vertical->setGeometry(m_frame->width() - thickness, 0, thickness,
                            m_frame->height() - bottom);
    m_horizontal->raise();
    m_vertical->raise();
    m_following = false;
}

void ScannedFormScroller::scrolled()
{
    if (m_following)
        return;
    const QPoint place(m_resting.x() - m_horizontal->value(),
                       m_resting.y() - m_vertical->value());
    m_picture->move(place);
    if (m_moved)
        m_moved(place);
    follow();
}

bool ScannedFormScroller::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
        follow();
        break;
    case QEvent::Wheel: {
        // The wheel scrolls down and up, sideways with Shift or a sideways
        // wheel, as a scroll area does.
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const bool sideways = wheel->modifiers().testFlag(Qt::ShiftModifier) ||
                              qAbs(wheel->angleDelta().x()) > qAbs(wheel->angleDelta().y());
        QScrollBar* bar = sideways ? m_horizontal : m_vertical;
        if (!bar->isVisible())
            return false;
        const int notches = sideways && wheel->angleDelta().x() != 0 ? wheel->angleDelta().x()
                                                                     : wheel->angleDelta().y();
        bar->setValue(bar->value() - notches * 3 * bar->singleStep() / 120);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
