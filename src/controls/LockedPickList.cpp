#include "controls/LockedPickList.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

namespace LockedPickListParts {

// What would choose another entry, open the list or change its text.
bool changesChoice(const QComboBox* list, const QObject* watched, const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return watched == list;
    case QEvent::Wheel:
        return true;
    case QEvent::KeyPress: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll))
            return false;
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return false;
        default:
            return true;
        }
    }
    default:
        return false;
    }
}

} // namespace LockedPickListParts

LockedPickList::LockedPickList(QComboBox* list) : QObject(list), m_list(list)
{
    list->installEventFilter(this);
    if (QLineEdit* text = list->lineEdit())
        text->installEventFilter(this);
}

void LockedPickList::setLocked(QComboBox* list, bool locked)
{
    auto* lock = list->findChild<LockedPickList*>(QString(), Qt::FindDirectChildrenOnly);
    if (!lock) {
        if (!locked)
            return;
        lock = new LockedPickList(list);
    }
    lock->m_locked = locked;
    if (QLineEdit* text = list->lineEdit())
        text->setReadOnly(locked);
    if (locked)
        list->hidePopup();
}

bool LockedPickList::isLocked(const QComboBox* list)
{
    const auto* lock = list->findChild<LockedPickList*>(QString(), Qt::FindDirectChildrenOnly);
    return lock && lock->m_locked;
}

bool LockedPickList::eventFilter(QObject* watched, QEvent* event)
{
    if (m_locked && LockedPickListParts::changesChoice(m_list, watched, event))
        return true;
    return QObject::eventFilter(watched, event);
}
