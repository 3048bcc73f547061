#pragma once

#include <optional>

class QObject;

// One print-preview window as a printout object holds it: the window itself
// lives with the windows; the core only shows it, brings it forward or prints
// from it. The object stays valid after the window was closed; isOpen then
// answers false and the owner opens a new one.
class fuvClsPreviewWindow {
public:
    virtual ~fuvClsPreviewWindow() = default;

    // True while the window exists, shown or kept hidden after printing.
    virtual bool isOpen() const = 0;
    virtual bool isVisible() const = 0;
    virtual void setFocus() = 0;
    // Shows the window at the position (twips; a missing value keeps the
    // window's own). With an owner window it is modal over that owner;
    // without one modal when asked, else modeless.
    virtual void display(std::optional<double> left, std::optional<double> top, QObject* owner,
                         bool modal) = 0;
    // As display, with the window's width and height too (twips; a missing
    // value keeps the window's own). A window that cannot be sized is only
    // placed.
    virtual void displaySized(std::optional<double> left, std::optional<double> top,
                              std::optional<double> width, std::optional<double> height,
                              QObject* owner, bool modal)
    {
        static_cast<void>(width);
        static_cast<void>(height);
        display(left, top, owner, modal);
    }
    // Prints every page without showing the window; false when nothing could
    // be printed (the window has already told the user why).
    virtual bool printDocument() = 0;
};
