#include "controls/LockedPickList.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace LockedPickListParts {

const char* const lockedProperty = "lockedList";
const char* const guardName = "lockedListGuard";

// What would choose another entry or open the list: a click on the list,
// the wheel, and every key but moving on, leaving and copying.
bool changesChoice(const QObject* watched, const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return qobject_cast<const QComboBox*>(watched) != nullptr;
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

// Sees the list's keys and clicks before the list's own type-ahead does.
class Guard final : public QObject {
public:
    explicit Guard(QComboBox* combo) : QObject(combo) { setObjectName(QLatin1String(guardName)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (LockedPickList::isLocked(watched) && changesChoice(watched, event))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace LockedPickListParts

namespace LockedPickList {

void setLocked(QComboBox* combo, bool locked)
{
    using namespace LockedPickListParts;
    combo->setProperty(lockedProperty, locked);
    if (QLineEdit* text = combo->lineEdit())
        text->setReadOnly(locked);
    if (!locked)
        return;
    combo->hidePopup();
    auto* guard = combo->findChild<Guard*>(QLatin1String(guardName), Qt::FindDirectChildrenOnly);
    if (!guard)
        guard = new Guard(combo);
    // Installed again, the guard acts as the last one installed: it sees the
    // events before any other filter of the list.
    combo->installEventFilter(guard);
    if (QLineEdit* text = combo->lineEdit())
        text->installEventFilter(guard);
}

bool isLocked(const QObject* object)
{
    auto* list = qobject_cast<const QComboBox*>(object);
    if (!list && qobject_cast<const QLineEdit*>(object))
        list = qobject_cast<const QComboBox*>(object->parent());
    return list && list->property(LockedPickListParts::lockedProperty).toBool();
}

} // namespace LockedPickList
