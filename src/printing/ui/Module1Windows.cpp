#include "printing/ui/Module1Windows.h"

#include "printing/Module1Printing.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace Module1 {

namespace {

struct ListAccess {
    std::function<int()> count;
    std::function<QString(int)> text;
    std::function<void(int)> select;
};

qint16 findInList(const ListAccess& list, const QString& pattern, bool selectFirstIfNone,
                  bool returnLast)
{
    const int count = list.count();
    if (count == 0)
        return 0;
    int lastMatch = -1;
    for (int i = 0; i < count; ++i) {
        if (!matchesPattern(list.text(i), pattern))
            continue;
        if (!returnLast) {
            list.select(i);
            return -1;
        }
        lastMatch = i;
    }
    if (returnLast)
        return static_cast<qint16>(lastMatch);
    if (selectFirstIfNone)
        list.select(0);
    return -1;
}

ListAccess accessOf(QComboBox* combo)
{
    return {[combo] { return combo->count(); }, [combo](int i) { return combo->itemText(i); },
            [combo](int i) {
                combo->setCurrentIndex(i);
            }};
}

// The selected position as the box shows it: text typed into an editable box
// that is not its current item's text leaves no item selected, although the
// box still remembers the item chosen before the typing.
int selectedPosition(const QComboBox* combo)
{
    const int index = combo->currentIndex();
    if (index >= 0 && combo->isEditable() && combo->itemText(index) != combo->currentText())
        return -1;
    return index;
}

// Refuses close requests: they come from the frame (close button, system
// menu, Alt+F4). The window leaves through its own buttons, which accept,
// reject or hide it without a close request.
class FrameCloseBlocker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

qint16 findListItem(QComboBox* list, const QString& pattern, bool selectFirstIfNone,
                    bool returnLast)
{
    if (!list)
        return 0;
    return findInList(accessOf(list), pattern, selectFirstIfNone, returnLast);
}

qint16 findListItem(QListWidget* list, const QString& pattern, bool selectFirstIfNone,
                    bool returnLast)
{
    if (!list)
        return 0;
    return findInList({[list] { return list->count(); },
                       [list](int i) { return list->item(i)->text(); },
                       [list](int i) {
                           list->setCurrentRow(i);
                       }},
                      pattern, selectFirstIfNone, returnLast);
}

qint32 autoCompleteCombo(QComboBox* combo, const QString& text, bool select)
{
    if (!combo)
        return 0;
    if (text.isEmpty()) {
        if (select)
            combo->setCurrentIndex(-1);
        return 0;
    }
    if (combo->count() == 0)
        return 0;
    findListItem(combo, text, select, false);
    if (combo->currentText().compare(text, Qt::CaseInsensitive) == 0) {
        const int position = selectedPosition(combo);
        if (position == -1 && combo->isEditable())
            combo->setEditText(QString());
        return position;
    }
    if (select)
        combo->setCurrentIndex(-1);
    const QString startsWith = text + QLatin1Char('*');
    for (int i = 0; i < combo->count(); ++i) {
        if (matchesPattern(combo->itemText(i), startsWith)) {
            if (select) {
                combo->setCurrentIndex(i);
                return -1;
            }
            return i;
        }
    }
    return -1;
}

qint16 disableCloseMenu(QWidget* window, bool)
{
    if (!window || !window->isWindow())
        return -1;
    const bool shown = window->isVisible();
    window->setWindowFlag(Qt::WindowCloseButtonHint, false);
    if (shown) // a change of window flags hides the window
        window->show();
    window->installEventFilter(new FrameCloseBlocker(window));
    return 0;
}

} // namespace Module1
