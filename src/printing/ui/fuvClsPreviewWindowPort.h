#pragma once

#include "printing/fuvClsPreviewPort.h"

// Opens the core printouts' documents in real print-preview windows.
class fuvClsPreviewWindowPort final : public fuvClsPreviewPort {
public:
    std::unique_ptr<fuvClsPreviewWindow> create(const Document& document) override;
};
