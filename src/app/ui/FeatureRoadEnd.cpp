#include "app/ui/FeatureRoadEnd.h"

#include "app/ui/OtherWindows.h"
#include "app/ui/qevFrmMainForm.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FeatureRoadEnd::FeatureRoadEnd(qevFrmMainForm& mainForm) : QObject(&mainForm), m_mainForm(&mainForm)
{
}

FeatureRoadEnd::~FeatureRoadEnd()
{
    if (m_watching && qApp)
        qApp->removeEventFilter(this);
}

void FeatureRoadEnd::watch()
{
    if (!m_watching) {
        m_watching = true;
        qApp->installEventFilter(this);
    }
    // The road's window may already be gone again.
    queueCheck();
}

void FeatureRoadEnd::queueCheck()
{
    if (m_checkQueued)
        return;
    m_checkQueued = true;
    // The window that goes may be followed at once by the next one of the
    // same road (the wizard's next page): look once the event loop has its
    // turn.
    QTimer::singleShot(0, this, &FeatureRoadEnd::endWhenAlone);
}

bool FeatureRoadEnd::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches: every event goes on to its window unchanged.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Hide || type == QEvent::Close || type == QEvent::DeferredDelete) &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
        watched != m_mainForm)
        queueCheck();
    return QObject::eventFilter(watched, event);
}

void FeatureRoadEnd::endWhenAlone()
{
    m_checkQueued = false;
    if (!m_watching || !m_mainForm)
        return;
    if (!m_mainForm->isBusy()) {
        // The road ended its busy state itself.
        m_watching = false;
        qApp->removeEventFilter(this);
        return;
    }
    if (QApplication::activeModalWidget() ||
        OtherWindows::anyVisibleBesides(m_mainForm))
        return;
    m_watching = false;
    qApp->removeEventFilter(this);
    m_mainForm->endBusy();
    if (m_mainForm && !m_mainForm->isVisible())
        m_mainForm->show();
}
