#include "support/ModalDismisser.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

ModalDismisser::ModalDismisser(int pollsBeforeClosing) : m_pollsBeforeClosing(pollsBeforeClosing)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ModalDismisser::poll);
    m_timer.start();
}

void ModalDismisser::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || m_kept.contains(modal) || !modal->isVisible()) {
        m_current = nullptr;
        return;
    }
    if (modal != m_current) {
        m_current = modal;
        m_polls = 0;
    }
    if (m_polls++ < m_pollsBeforeClosing)
        return;
    m_closed.append(QString::fromUtf8(modal->metaObject()->className()));
    m_current = nullptr;
    const QPointer<QWidget> closing(modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
    // A window that refuses to close (it asks first, or ignores the close)
    // must still not hold the test.
    if (closing && closing->isVisible() && QApplication::activeModalWidget() == closing)
        closing->hide();
}
