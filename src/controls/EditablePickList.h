#pragma once

class QComboBox;

// A pick list the user may type into: the typed text is the box's text, to
// be matched against the list by the window, and never becomes an entry of
// the list itself (Qt's editable combo box would add it on Enter).
class EditablePickList {
public:
    static void makeEditable(QComboBox* box);
};
