#pragma once

#include <memory>

class fuvClsPreviewWindow;

// What a deal object keeps for its printouts: the preview window of each
// printout (empty until the first one is asked for).
class qevClsDealPrintouts {
public:
    qevClsDealPrintouts();
    ~qevClsDealPrintouts();
    qevClsDealPrintouts(const qevClsDealPrintouts&) = delete;
    qevClsDealPrintouts& operator=(const qevClsDealPrintouts&) = delete;

    std::unique_ptr<fuvClsPreviewWindow> billOfSalePreview;
};
