#pragma once

#include "forms/BuyersGuideForm.h"
#include "forms/ui/ScannedFormWindow.h"

#include <functional>
#include <memory>

class QRadioButton;
class qevClsDeal;
class qevClsDealer;

// "Buyers Guide": the front of a vehicle's buyers guide in the preview, and
// either side printed on its own, in English or Spanish. Edit Info opens
// the warranty input; the warranty details stay for the rest of the run,
// while every opening starts as sold as is.
class QXVfrmBuyersGuidePrint : public ScannedFormWindow {
    Q_OBJECT
public:
    using CurrentLocation = std::function<QString()>;

    QXVfrmBuyersGuidePrint(BuyersGuideForm::Warranty& warranty, CurrentLocation location,
                           QWidget* parent = nullptr);
    ~QXVfrmBuyersGuidePrint() override;

    bool load();
    const std::shared_ptr<const qevClsDeal>& deal() const { return m_deal; }
    void setDeal(std::shared_ptr<const qevClsDeal> deal);
    bool isSpanish() const { return m_spanish; }
    // Loads the language's pair of images; false (told) when one cannot be
    // read, and the language stays as it was.
    bool chooseLanguage(bool spanish);
    void editInfo();
    BuyersGuideForm::Warranty& warranty() { return m_warranty; }
    QPushButton* printBackButton() const { return m_cmbPrintBack; }
    QRadioButton* spanishOption() const { return m_spanishBuyer; }

protected:
    void drawFields(ScannedFormPainter& painter, int pageSide) override;
    const QImage& formImage(int pageSide) const override;
    void activated() override;
    // The guide draws its front again whether the print went out or not.
    void printCancelled() override { drawPreview(); }
    void layoutControls(int width, int height) override;

private:
    // Each side is one page of its own; the painter scales it to its target.
    void DrawFront(ScannedFormPainter& painter, int pageNumber);
    void DrawBack(ScannedFormPainter& painter, int pageNumber);

    BuyersGuideForm::Warranty& m_warranty;
    CurrentLocation m_location;
    std::shared_ptr<const qevClsDeal> m_deal;
    std::unique_ptr<qevClsDealer> m_dealer;
    bool m_spanish = false;
    QImage m_front;
    QImage m_back;
    QPushButton* m_cmbEditInfo = nullptr;
    QPushButton* m_cmbPrintBack = nullptr;
    QRadioButton* m_englishBuyer = nullptr;
    QRadioButton* m_spanishBuyer = nullptr;
};
