#include "controls/OpenListTyping.h"

#include "controls/OpenListTab.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

void OpenListTyping::install(QComboBox* box, Enter enter)
{
    new OpenListTyping(box, enter);
}

OpenListTyping::OpenListTyping(QComboBox* box, Enter enter)
    : QObject(box), m_box(box), m_enter(enter)
{
    box->view()->installEventFilter(this);
}

bool OpenListTyping::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_box->view())
        return false;
    if (event->type() == QEvent::Show)
        m_arrowChosen = false;
    const bool override = event->type() == QEvent::ShortcutOverride;
    if ((!override && event->type() != QEvent::KeyPress) || !m_box->lineEdit() ||
        !m_box->view()->isVisible())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (override && isEnter(*key)) {
        // The open list would take Enter here already, before the key
        // press, and then pass the press on to the box: Enter is decided
        // once, as a key press, below.
        key->accept();
        return true;
    }
    return !override && keyInOpenList(*key);
}

bool OpenListTyping::isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

void OpenListTyping::takeHighlightedEntry()
{
    const QModelIndex highlighted = m_box->view()->currentIndex();
    closeList();
    if (!highlighted.isValid())
        return;
    m_box->setCurrentIndex(highlighted.row());
    m_box->setEditText(m_box->itemText(highlighted.row()));
    emit m_box->activated(highlighted.row());
}

bool OpenListTyping::keyInOpenList(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        m_arrowChosen = true;
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The box takes the focus back before Tab moves it on, so that
        // leaving the box runs what leaving it always runs.
        closeList();
        m_box->setFocus(Qt::PopupFocusReason);
        passToBox(key, m_box);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_arrowChosen) {
            takeHighlightedEntry();
            return true;
        }
        closeList();
        if (m_enter == Enter::ReachesTheBox)
            passToBox(key, m_box->lineEdit());
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        passToBox(key, m_box->lineEdit());
        return true;
    default:
        break;
    }
    const QString text = key.text();
    if (text.isEmpty() || !text.at(0).isPrint() ||
        (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    m_arrowChosen = false;
    passToBox(key, m_box->lineEdit());
    return true;
}

void OpenListTyping::closeList()
{
    OpenListTab::closeList(m_box);
}

void OpenListTyping::passToBox(const QKeyEvent& key, QObject* receiver)
{
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                   ushort(key.count()));
    QCoreApplication::sendEvent(receiver, &copy);
}
