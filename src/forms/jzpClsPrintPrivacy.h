#pragma once

#include <QString>
#include <memory>
#include <optional>

class QObject;
class fuvClsPreviewWindow;
class fuvCtlPainter;
class qevClsDeal;

// The customer privacy notice of the location that sold a deal: the
// location's name and address, the title and the notice with the company
// name in it, on one Letter page through the print preview. The location is
// read again at every paint; a deal whose location has no row gives a blank
// page.
class jzpClsPrintPrivacy {
public:
    jzpClsPrintPrivacy();
    ~jzpClsPrintPrivacy();
    jzpClsPrintPrivacy(const jzpClsPrintPrivacy&) = delete;
    jzpClsPrintPrivacy& operator=(const jzpClsPrintPrivacy&) = delete;

    void setDeal(std::shared_ptr<const qevClsDeal> deal) { m_deal = std::move(deal); }
    void printPreview(std::optional<double> left = std::nullopt,
                      std::optional<double> top = std::nullopt, QObject* owner = nullptr);
    void paint(fuvCtlPainter& painter) const;
    // The notice with the company's name put in.
    static QString notice(const QString& company);

private:
    std::shared_ptr<const qevClsDeal> m_deal;
    std::unique_ptr<fuvClsPreviewWindow> m_frmPrintPreview;
};
