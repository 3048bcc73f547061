#include "printing/ui/fuvClsWindowPreviewPort.h"

#include "printing/fuvCtlPainter.h"
#include "printing/ui/fuvFrmPrintPreview.h"

#include <QWidget>

void fuvClsWindowPreviewPort::show(const Document& document, std::optional<double> left,
                                   std::optional<double> top, QObject* owner)
{
    if (fuvFrmPrintPreview* open = window(document.key)) {
        open->activateWindow();
        open->raise();
        return;
    }
    QWidget* ownerWindow = qobject_cast<QWidget*>(owner);
    auto* preview = new fuvFrmPrintPreview(ownerWindow);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    m_open.insert(document.key, preview);
    preview->setWindowTitle(document.caption);
    preview->setEnableEdit(document.enableEdit ? QStringLiteral("True") : QStringLiteral("False"));
    const void* key = document.key;
    QObject::connect(
        preview, &fuvFrmPrintPreview::Paginate, preview,
        [preview, document](fuvCtlPainter* painter) {
            if (document.paginate)
                preview->setPageCount(document.paginate(*painter));
        },
        Qt::DirectConnection);
    QObject::connect(
        preview, &fuvFrmPrintPreview::PaintPage, preview,
        [document](qint16 page, fuvCtlPainter* painter) {
            if (document.paintPage)
                document.paintPage(page, *painter);
        },
        Qt::DirectConnection);
    QObject::connect(
        preview, &fuvFrmPrintPreview::ClickClose, preview,
        [this, key, document](bool& cancel) {
            if (cancel)
                return;
            m_open.remove(key);
            if (document.closed)
                document.closed();
        },
        Qt::DirectConnection);
    if (document.setUpPage)
        document.setUpPage(*preview->Painter());
    preview->Display(left, top, std::nullopt, std::nullopt, ownerWindow, true);
}

bool fuvClsWindowPreviewPort::isOpen(const void* key) const
{
    return !m_open.value(key).isNull();
}
