#pragma once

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
// edits another. A mouse pick of the entry already chosen runs the rule
// too, as it always has; a pick that changes the entry runs it once.
//
// The handler runs in the receiver's context and is dropped with it.
// Windows that fill or select by code while loading and must not run the
// rule then guard it with their own flag, as they always have.
namespace SelectionClick {

using Handler = std::function<void()>;

// The box's chosen entry changed (to none as well: clearing the box), or
// the user picked the entry already chosen.
void onClick(QComboBox* box, QObject* receiver, Handler click);
// The list's current entry changed (to none as well), or the user clicked
// the entry already current.
void onClick(QListWidget* list, QObject* receiver, Handler click);
// The option became the chosen one; becoming unchosen runs nothing.
void onChosen(QAbstractButton* option, QObject* receiver, Handler click);

} // namespace SelectionClick
