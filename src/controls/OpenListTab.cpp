#include "controls/OpenListTab.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

void OpenListTab::install(QComboBox* box)
{
    if (box->findChild<OpenListTab*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
        new OpenListTab(box);
}

OpenListTab::OpenListTab(QComboBox* box) : QObject(box), m_box(box)
{
    box->view()->installEventFilter(this);
}

bool OpenListTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box->view() || event->type() != QEvent::KeyPress ||
        !m_box->view()->isVisible())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    // The box takes the focus back before Tab moves it on, so that leaving
    // the box runs what leaving it always runs.
    closeList(m_box);
    m_box->setFocus(Qt::PopupFocusReason);
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                   ushort(key->count()));
    QCoreApplication::sendEvent(m_box, &copy);
    return true;
}

void OpenListTab::closeList(QComboBox* box)
{
    // The open list is the active window. On some window systems nothing
    // gives the box's window the keyboard back once it closes, and the focus
    // changes of that window (leaving the box among them) would wait until
    // something did: it is made active again while the list is still open,
    // so that the box gets the focus back as from its own list.
    QWidget* window = box->window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    box->hidePopup();
}
