#pragma once

class QEvent;
class QWidget;

// Tells, from the mouse events a control receives, when the user clicked
// it: the left button went down over the control and came up over it
// again. The second press of a double click reaches a widget as the double
// click itself; its release completes no click of its own, so a double
// click is one click followed by the double click. Other buttons click
// nothing.
class MouseClick {
public:
    // Whether the event is the release that completes a click on the widget.
    bool completes(const QEvent& event, const QWidget& widget);

private:
    bool m_pressed = false;
};
