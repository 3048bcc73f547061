#include "support/ModalDismisser.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

ModalDismisser::ModalDismisser(const QWidget* kept) : m_kept(kept)
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &ModalDismisser::poll);
    m_timer.start();
}

void ModalDismisser::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == m_kept || !modal->isVisible())
        return;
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
