#pragma once

#include <Qt>

class QEvent;
class QWidget;

// Tells, from the mouse events a control receives, when the user clicked
// it: the left button went down over the control and came up over it
// again. The second press of a double click reaches a widget as the double
// click itself; its release completes no click of its own, so a double
// click is one click followed by the double click. Only the buttons given
// click (the left one unless told otherwise); the release must be of the
// button that went down.
class MouseClick {
public:
    explicit MouseClick(Qt::MouseButtons buttons = Qt::LeftButton) : m_buttons(buttons) {}

    // Whether the event is the release that completes a click on the widget.
    bool completes(const QEvent& event, const QWidget& widget);

private:
    Qt::MouseButtons m_buttons;
    Qt::MouseButton m_pressed = Qt::NoButton;
};
