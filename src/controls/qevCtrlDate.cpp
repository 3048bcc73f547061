#include "controls/qevCtrlDate.h"

#include "controls/fuvModControls.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>

using namespace Qt::Literals::StringLiterals;

qevCtrlDate::qevCtrlDate(QWidget* parent) : QWidget(parent)
{
    m_dtpDate = new QDateEdit(QDate::currentDate(), this);
    m_dtpDate->setObjectName(u"dtpDate"_s);
    m_dtpDate->setCalendarPopup(true);
    m_dtpDate->setDisplayFormat(u"M/d/yyyy"_s);
    m_dtpDate->installEventFilter(this);
    // The overlay lies inside the picker, on its date text.
    m_txtDate = new QLineEdit(m_dtpDate);
    m_txtDate->setObjectName(u"txtDate"_s);
    m_txtDate->setFrame(false);
    m_txtDate->installEventFilter(this);
    // Picking from the calendar closes it and picks the date; so does closing
    // it without a choice: the clerk has seen the date the picker holds.
    connect(m_dtpDate->calendarWidget(), &QCalendarWidget::clicked, this,
            [this] { showOverlay(false); });
    connect(m_dtpDate->calendarWidget(), &QCalendarWidget::activated, this,
            [this] { showOverlay(false); });
    m_calendarPopup = m_dtpDate->calendarWidget()->window();
    m_calendarPopup->installEventFilter(this);
    setFocusProxy(m_dtpDate);
    resize(fuvModControls::twipsToPixelsX(1500), fuvModControls::twipsToPixelsY(315));
}

qevCtrlDate::~qevCtrlDate()
{
    m_calendarPopup->removeEventFilter(this);
    m_txtDate->removeEventFilter(this);
    m_dtpDate->removeEventFilter(this);
}

QDate qevCtrlDate::value() const
{
    return m_dtpDate->date();
}

void qevCtrlDate::setValue(const QDate& date)
{
    m_dtpDate->setDate(date);
}

bool qevCtrlDate::datepicked() const
{
    return m_txtDate->isHidden();
}

void qevCtrlDate::setDatepicked(bool picked)
{
    showOverlay(!picked);
}

void qevCtrlDate::clearDate()
{
    m_dtpDate->setDate(QDate::currentDate());
    showOverlay(true);
}

void qevCtrlDate::showOverlay(bool show)
{
    m_txtDate->setVisible(show);
    if (show)
        m_txtDate->raise();
}

void qevCtrlDate::layoutParts()
{
    m_dtpDate->setGeometry(rect());
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    const int width = m_dtpDate->width() - scrollBar - 2 * frame - 1;
    const int height = m_dtpDate->height() - frame - 1;
    m_txtDate->setGeometry(1, 1, qMax(width, 0), qMax(height, 0));
}

void qevCtrlDate::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

// A key typed into the blank overlay: Backspace keeps it blank; a month digit
// picks that month; any other character picks the picker's date as it is.
bool qevCtrlDate::overlayKey(int keyAscii)
{
    if (keyAscii == 8) {
        m_txtDate->clear();
        return true;
    }
    if (keyAscii >= '1' && keyAscii <= '9') {
        const QDate current = m_dtpDate->date();
        const int month = keyAscii - '0';
        // A day the month lacks falls back to the month's last day.
        const int day = qMin(current.day(), QDate(current.year(), month, 1).daysInMonth());
        m_dtpDate->setDate(QDate(current.year(), month, day));
    }
    showOverlay(false);
    m_dtpDate->setFocus(Qt::OtherFocusReason);
    return true;
}

bool qevCtrlDate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_calendarPopup) {
        if (event->type() == QEvent::Hide)
            showOverlay(false);
    } else if (watched == m_txtDate && event->type() == QEvent::KeyPress) {
        // The overlay lies inside the picker, which would take Tab for a step
        // between its own hidden fields: Tab leaves the blank control instead.
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        const bool plain = !(keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && (key == Qt::Key_Tab || key == Qt::Key_Backtab))
            return focusNextPrevChild(key == Qt::Key_Tab);
        const int keyAscii = fuvModControls::vbKeyAscii(keyEvent);
        if (keyAscii != 0)
            return overlayKey(keyAscii);
    } else if (watched == m_dtpDate) {
        if (event->type() == QEvent::FocusIn && !m_txtDate->isHidden()) {
            // Shift+Tab out of the overlay reaches the picker first; handing the
            // focus back to the overlay would never let the user past it.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason)
                focusNextPrevChild(false);
            else
                m_txtDate->setFocus(Qt::OtherFocusReason);
        } else if (event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
            m_txtDate->clear();
            showOverlay(true);
            m_txtDate->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
