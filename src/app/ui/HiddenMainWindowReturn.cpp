#include "app/ui/HiddenMainWindowReturn.h"

#include "app/ui/OtherWindows.h"
#include "app/ui/qevFrmMainForm.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

HiddenMainWindowReturn::HiddenMainWindowReturn(qevFrmMainForm& mainForm)
    : QObject(&mainForm), m_mainForm(&mainForm)
{
    qApp->installEventFilter(this);
}

HiddenMainWindowReturn::~HiddenMainWindowReturn()
{
    stop();
}

void HiddenMainWindowReturn::stop()
{
    if (qApp)
        qApp->removeEventFilter(this);
    m_mainForm = nullptr;
}

bool HiddenMainWindowReturn::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches: every event goes on to its window unchanged.
    if (event->type() == QEvent::Hide && !m_checkQueued && m_mainForm && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        m_checkQueued = true;
        // The window that closes may be followed at once by the next one of
        // the same road; look once the event loop has its turn.
        QTimer::singleShot(0, this, &HiddenMainWindowReturn::bringBackWhenAlone);
    }
    return QObject::eventFilter(watched, event);
}

void HiddenMainWindowReturn::bringBackWhenAlone()
{
    m_checkQueued = false;
    if (!m_mainForm || m_mainForm->isVisible() || OtherWindows::anyVisibleBesides(m_mainForm))
        return;
    // Nothing else is open, so no work of a feature is under way any more.
    m_mainForm->endBusy();
    m_mainForm->show();
    m_mainForm->raise();
    m_mainForm->activateWindow();
}
