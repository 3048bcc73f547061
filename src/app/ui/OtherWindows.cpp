#include "app/ui/OtherWindows.h"

#include <QApplication>
#include <QWidget>

namespace OtherWindows {

bool anyVisibleBesides(const QWidget* mainForm)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        if (window == mainForm || !window->isVisible())
            continue;
        const Qt::WindowType type = window->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop)
            continue;
        return true;
    }
    return false;
}

} // namespace OtherWindows
