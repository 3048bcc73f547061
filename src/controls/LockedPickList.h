#pragma once

class QComboBox;
class QObject;

// A locked pick list keeps its choice and its text but stays enabled: it
// shows the choice in plain colours, takes the focus and lets its text be
// selected and copied, while the keys, clicks and wheel turns that would
// choose another entry, open the list or change the text are ignored.
namespace LockedPickList {

void setLocked(QComboBox* combo, bool locked);
// Whether the object is a locked pick list or the text box of one.
bool isLocked(const QObject* object);

} // namespace LockedPickList
