#include "repairs/ui/HiddenIdBox.h"

#include "controls/fuvCtlNumberBox.h"

#include <QString>
#include <cmath>
#include <limits>

fuvCtlNumberBox* HiddenIdBox::make(QWidget* parent, const QString& name, qint32 id)
{
    auto* box = new fuvCtlNumberBox(parent);
    box->setObjectName(name);
    box->setMin(std::numeric_limits<qint32>::min());
    box->setMax(std::numeric_limits<qint32>::max());
    box->setValue(id);
    box->hide();
    return box;
}

qint32 HiddenIdBox::id(const fuvCtlNumberBox& box)
{
    return qint32(std::lround(box.value()));
}
