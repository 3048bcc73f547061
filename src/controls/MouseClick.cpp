#include "controls/MouseClick.h"

#include <QMouseEvent>
#include <QWidget>

bool MouseClick::completes(const QEvent& event, const QWidget& widget)
{
    const QEvent::Type type = event.type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return false;
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    if (!(m_buttons & mouse.button()))
        return false;
    if (type != QEvent::MouseButtonRelease) {
        m_pressed = type == QEvent::MouseButtonPress ? mouse.button() : Qt::NoButton;
        return false;
    }
    const bool click =
        m_pressed == mouse.button() && widget.rect().contains(mouse.position().toPoint());
    m_pressed = Qt::NoButton;
    return click;
}
