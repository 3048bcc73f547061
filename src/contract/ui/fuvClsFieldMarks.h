#pragma once

class QWidget;

// Shows whether a wizard field holds an acceptable value by colouring its
// caption label: dark red with white text when it does not, the button face
// with window text when it does.
class fuvClsFieldMarks {
public:
    // Marks the control and hands the flag back, so a caller can remember the
    // input of the last field found invalid.
    static bool markField(QWidget* control, bool valid);
};
