#pragma once

#include <memory>

class QWidget;
class fuvFrmPrintPreview;
class qevClsDealList;
class qevClsDealListPrintout;

// The print preview of a deal list in the columns it shows, from which the
// clerk prints it. The preview is modal; it returns when closed.
class DealListPreview {
public:
    explicit DealListPreview(const qevClsDealList& deals);
    ~DealListPreview();

    // Builds the preview window without showing it (tests print from it).
    fuvFrmPrintPreview& window(QWidget* owner = nullptr);
    void show(QWidget* owner);

private:
    std::unique_ptr<qevClsDealListPrintout> m_printout;
    std::unique_ptr<fuvFrmPrintPreview> m_preview;
};
