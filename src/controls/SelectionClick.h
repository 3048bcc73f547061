#pragma once

#include <QMetaObject>

#include <functional>

class QAbstractButton;
class QComboBox;
class QListWidget;
class QObject;

// The Click the windows' rules hang on a pick list, a combo box or an
// option button runs whenever the chosen entry changes: by the mouse, by
// the arrow keys, by typing and when code sets the index or the option
// (the completion that runs when a box is left included). Qt's activated
// and clicked signals come from the user's own picks only, so a rule
// connected to them would leave the window showing one entry while it
// edits another.
//
// The handler runs in the receiver's context and is dropped with it.
// Windows that fill or select by code while loading and must not run the
// rule then guard it with their own flag, as they always have.
namespace SelectionClick {

using Handler = std::function<void()>;

// The box's chosen entry changed (to none as well: clearing the box).
QMetaObject::Connection onClick(QComboBox* box, QObject* receiver, Handler click);
// The list's current entry changed (to none as well).
QMetaObject::Connection onClick(QListWidget* list, QObject* receiver, Handler click);
// The option became the chosen one; becoming unchosen runs nothing.
QMetaObject::Connection onChosen(QAbstractButton* option, QObject* receiver, Handler click);

} // namespace SelectionClick
