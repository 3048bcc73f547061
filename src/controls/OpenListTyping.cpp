#include "controls/OpenListTyping.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

void OpenListTyping::install(QComboBox* box, Enter enter)
{
    if (OpenListTyping* there = on(box))
        there->m_enter = enter;
    else
        new OpenListTyping(box, enter);
}

void OpenListTyping::installUnlessThere(QComboBox* box)
{
    if (!on(box))
        new OpenListTyping(box, Enter::ReachesTheBox);
}

void OpenListTyping::installKeepingTheText(QComboBox* box)
{
    installUnlessThere(box);
    on(box)->m_followText = false;
}

OpenListTyping* OpenListTyping::on(const QComboBox* box)
{
    for (QObject* child : box->children())
        if (auto* typing = dynamic_cast<OpenListTyping*>(child))
            return typing;
    return nullptr;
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
    if ((!override && event->type() != QEvent::KeyPress) || !m_box->view()->isVisible())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (override && key->key() == Qt::Key_Escape) {
        // Escape is the open list's: it closes the list, not the window.
        key->accept();
        return true;
    }
    if (!m_box->lineEdit())
        return !override && keyInOpenChoice(*key);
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

bool OpenListTyping::movesInTheList(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

bool OpenListTyping::keyInOpenList(const QKeyEvent& key)
{
    // Moves in the list are the list's own; they choose its entry.
    if (movesInTheList(key)) {
        m_arrowChosen = true;
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        closeList();
        leaveBy(key);
        return true;
    case Qt::Key_Escape:
        stayInTheBox();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_arrowChosen) {
            takeHighlightedEntry();
            return true;
        }
        closeList();
        // Given to the box, as with its list closed: the box hands it to its
        // text once, and what the text leaves goes on to the window.
        if (m_enter == Enter::ReachesTheBox)
            passToBox(key, m_box);
        else if (m_box->currentIndex() >= 0)
            emit m_box->activated(m_box->currentIndex());
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        m_arrowChosen = false;
        passToBox(key, m_box->lineEdit());
        followTheText();
        return true;
    default:
        break;
    }
    if (!isTyping(key))
        return false;
    m_arrowChosen = false;
    passToBox(key, m_box->lineEdit());
    followTheText();
    return true;
}

void OpenListTyping::followTheText()
{
    // The box holds the entry its text names, or none: never an entry the
    // arrows highlighted before the typing replaced it.
    if (!m_followText)
        return;
    QLineEdit* edit = m_box->lineEdit();
    const QString shown = edit->text();
    const int row = shown.isEmpty() ? -1 : m_box->findText(shown, Qt::MatchFixedString);
    if (row != m_box->currentIndex()) {
        const int cursor = edit->cursorPosition();
        const int selectionStart = edit->selectionStart();
        const int selectionLength = int(edit->selectedText().size());
        m_box->setCurrentIndex(row);
        // Choosing no entry empties the text: what was typed stays.
        if (row < 0 && edit->text() != shown)
            edit->setText(shown);
        if (selectionStart >= 0)
            edit->setSelection(selectionStart, selectionLength);
        else
            edit->setCursorPosition(cursor);
    }
    QAbstractItemView* list = m_box->view();
    if (row >= 0)
        list->setCurrentIndex(
            m_box->model()->index(row, m_box->modelColumn(), m_box->rootModelIndex()));
    else
        list->clearSelection();
}

bool OpenListTyping::keyInOpenChoice(const QKeyEvent& key)
{
    // Moves in the list are the list's own; they choose its entry.
    if (movesInTheList(key)) {
        m_arrowChosen = true;
        return false;
    }
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (m_arrowChosen)
            takeHighlightedEntry();
        else
            closeList();
        leaveBy(key);
        return true;
    case Qt::Key_Escape:
        stayInTheBox();
        return true;
    default:
        // The list looks the typed letters up itself.
        if (isTyping(key))
            m_arrowChosen = true;
        return false;
    }
}

bool OpenListTyping::isTyping(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier;
}

void OpenListTyping::leaveBy(const QKeyEvent& tab)
{
    // The box takes the focus back before Tab moves it on, so that leaving
    // the box runs what leaving it always runs.
    m_box->setFocus(Qt::PopupFocusReason);
    passToBox(tab, m_box);
}

void OpenListTyping::stayInTheBox()
{
    closeList();
    m_box->setFocus(Qt::PopupFocusReason);
}

void OpenListTyping::closeList(QComboBox* box)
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

void OpenListTyping::passToBox(const QKeyEvent& key, QObject* receiver)
{
    QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                   ushort(key.count()));
    QCoreApplication::sendEvent(receiver, &copy);
}
