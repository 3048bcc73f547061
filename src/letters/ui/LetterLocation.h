#pragma once

#include <QString>

// The location whose heading a letter carries: the one the main window
// shows in its current-location box. Only read: nothing is told and nothing
// is written.
class LetterLocation {
public:
    // The main window's current location; with no main window open (a letter
    // window on its own), the location marked current, or empty.
    static QString shown();
};
