#pragma once

// The window that asks for a car's removal while checks still name the car:
// the removal confirmation reads and sets its confirmed flag, and the car is
// removed only when the flag is true once that window has closed.
class ConfirmRemoveCaller {
public:
    bool confirmed = false;

protected:
    ~ConfirmRemoveCaller() = default;
};
