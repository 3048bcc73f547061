#include "printing/fuvClsPreviewPort.h"

#include "printing/fuvClsPreviewWindow.h"

namespace fuvClsPreviewPortHeadless {

// Without windows there is nothing to show and no printer to print on.
class ClosedWindow final : public fuvClsPreviewWindow {
public:
    bool isOpen() const override { return false; }
    bool isVisible() const override { return false; }
    void setFocus() override {}
    void display(std::optional<double>, std::optional<double>, QObject*, bool) override {}
    bool printDocument() override { return false; }
};

class HeadlessPort final : public fuvClsPreviewPort {
public:
    std::unique_ptr<fuvClsPreviewWindow> create(const Document&) override
    {
        return std::make_unique<ClosedWindow>();
    }
};

fuvClsPreviewPort* g_installed = nullptr;

} // namespace fuvClsPreviewPortHeadless

void fuvClsPreviewPort::install(fuvClsPreviewPort* port)
{
    fuvClsPreviewPortHeadless::g_installed = port;
}

fuvClsPreviewPort& fuvClsPreviewPort::current()
{
    static fuvClsPreviewPortHeadless::HeadlessPort headless;
    return fuvClsPreviewPortHeadless::g_installed ? *fuvClsPreviewPortHeadless::g_installed
                                                  : headless;
}
