#pragma once

#include <QString>

class QComboBox;
class QListWidget;
class QWidget;

// The window routines of the main module: list search and auto-completion of
// combo boxes, and keeping a window from being closed from its frame.
namespace Module1 {

// Searches the items for the pattern (case ignored; "*", "?", "#" and
// bracketed lists as wildcards). Without returnLast the first match is
// selected and -1 returned; with it, nothing is selected and the position of
// the last match (or -1) is returned. selectFirstIfNone selects item 0 when
// nothing matched. An empty list gives 0.
qint16 findListItem(QComboBox* list, const QString& pattern, bool selectFirstIfNone,
                    bool returnLast);
qint16 findListItem(QListWidget* list, const QString& pattern, bool selectFirstIfNone,
                    bool returnLast);

// Completes a combo box's typed text with the first item that matches it or
// starts with it; see the module's documentation of the steps.
qint32 autoCompleteCombo(QComboBox* combo, const QString& text, bool select);

// Keeps the window from being closed from its frame (close button, system
// menu, Alt+F4): close requests are refused, and the window is left through
// its own buttons (accept, reject or hide). 0 on success, -1 when there
// is no window. The flag is accepted and not used.
qint16 disableCloseMenu(QWidget* window, bool flag);

} // namespace Module1
