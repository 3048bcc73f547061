#pragma once

#include "printing/fuvClsPreviewPort.h"
#include "printing/ui/fuvFrmPrintPreview.h"

#include <QHash>
#include <QPointer>

// The print preview of core documents in the preview window of the drawing
// kit: one window per document key, let go when it is closed.
class fuvClsWindowPreviewPort final : public fuvClsPreviewPort {
public:
    void show(const Document& document, std::optional<double> left, std::optional<double> top,
              QObject* owner) override;
    bool isOpen(const void* key) const override;
    // The open preview of the key, or nullptr.
    fuvFrmPrintPreview* window(const void* key) const { return m_open.value(key); }

private:
    QHash<const void*, QPointer<fuvFrmPrintPreview>> m_open;
};
