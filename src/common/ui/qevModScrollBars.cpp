#include "common/ui/qevModScrollBars.h"

#include <QAbstractScrollArea>

namespace qevModScrollBars {

void setWindowStyleBit(QWidget* window, bool set, qint32 styleBits)
{
    if (!window)
        return;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(window)) {
        const Qt::ScrollBarPolicy policy = set ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
        if (styleBits & WS_VSCROLL)
            area->setVerticalScrollBarPolicy(policy);
        if (styleBits & WS_HSCROLL)
            area->setHorizontalScrollBarPolicy(policy);
    }
    window->updateGeometry();
    window->update();
}

} // namespace qevModScrollBars
