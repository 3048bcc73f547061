#pragma once

#include <functional>
#include <memory>
#include <optional>

class QObject;
class fuvClsPreviewWindow;
class fuvCtlPainter;
class qevClsDeal;

// The window sticker: the down payment in very large type, "DOWN" under it,
// and the car's make, model, VIN, mileage and price on ruled lines, on one
// Letter page through the print preview. The values are read from the
// sticker window at every paint.
class jzpClsPrintDown {
public:
    struct Values {
        const qevClsDeal* deal = nullptr;
        double price = 0;
        double down = 0;
    };
    using Source = std::function<Values()>;

    explicit jzpClsPrintDown(Source source);
    ~jzpClsPrintDown();
    jzpClsPrintDown(const jzpClsPrintDown&) = delete;
    jzpClsPrintDown& operator=(const jzpClsPrintDown&) = delete;

    void printPreview(std::optional<double> left = std::nullopt,
                      std::optional<double> top = std::nullopt, QObject* owner = nullptr);
    void paint(fuvCtlPainter& painter) const;

private:
    // The deal the page shows: the window's deal, taken at each paint; an
    // empty deal, made when first needed, while the window holds none.
    const qevClsDeal& deal() const;

    Source m_source;
    mutable const qevClsDeal* m_deal = nullptr;
    mutable std::unique_ptr<qevClsDeal> m_empty;
    std::unique_ptr<fuvClsPreviewWindow> m_frmPrintPreview;
};
