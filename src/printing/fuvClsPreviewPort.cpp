#include "printing/fuvClsPreviewPort.h"

namespace fuvClsPreviewPortSlot {

fuvClsPreviewPort*& slot()
{
    static fuvClsPreviewPort* port = nullptr;
    return port;
}

} // namespace fuvClsPreviewPortSlot

void fuvClsPreviewPort::install(fuvClsPreviewPort* port)
{
    fuvClsPreviewPortSlot::slot() = port;
}

fuvClsPreviewPort* fuvClsPreviewPort::installed()
{
    return fuvClsPreviewPortSlot::slot();
}
