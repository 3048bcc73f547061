#pragma once

#include "forms/DealerFormImage.h"

#include <functional>
#include <memory>
#include <optional>

class DealPaperForm;
class QObject;
class fuvClsPreviewWindow;
class fuvCtlPainter;
class qevClsDeal;

// The power of attorney for the vehicle of the deal chosen in the Letters
// window: a one-page form with the vehicle's year, make, body, model, plate
// and VIN, shown modally in a preview from which the user prints it.
class jzpClsAttorney {
public:
    // The deal currently chosen where the printout was asked for; read again
    // at every paint (nullptr or stock number -1: no vehicle chosen).
    using DealSource = std::function<const qevClsDeal*()>;

    explicit jzpClsAttorney(DealSource deal);
    ~jzpClsAttorney();
    jzpClsAttorney(const jzpClsAttorney&) = delete;
    jzpClsAttorney& operator=(const jzpClsAttorney&) = delete;

    // Shows the preview (modal; over the owner when one is given). While it
    // is open a second call only brings it forward.
    void printPreview(std::optional<double> left = std::nullopt,
                      std::optional<double> top = std::nullopt, QObject* owner = nullptr);
    void paint(fuvCtlPainter& painter) const;

    static const DealPaperForm& sheet();

private:
    DealSource m_deal;
    std::unique_ptr<fuvClsPreviewWindow> m_frmPrintPreview;
    DealerFormImage m_formImage{QStringLiteral("Power of Attorney.jpg")};
};
