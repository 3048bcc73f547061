#pragma once

#include "app/ui/MainFormFeatures.h"
#include "contract/fuvClsNoteDealPrintouts.h"
#include "forms/BuyersGuideForm.h"

#include <QString>
#include <functional>
#include <memory>

class QWidget;
class qevClsDeal;
class qevFrmMainForm;
class qevFrmQueriesFindVehicle;
class qevFrmTitleInfo;

// The state and disclosure forms as the main window prints them: the title
// application (through the title information window), the county of title
// issuance form, the buyers guide, the privacy notice and the trade-in
// equity disclosure of a deal, each shown modally so they follow one
// another; and the main window's buttons that pick a deal for them.
class StateFormPrintouts final : public fuvClsNoteDealPrintouts {
public:
    // The main window once it is open; nullptr before (no search can run).
    using MainForm = std::function<qevFrmMainForm*()>;

    explicit StateFormPrintouts(MainForm mainForm);
    ~StateFormPrintouts() override;

    void printTitleApp(const qevClsDeal& deal) override;
    void printCountyOfTitleIssuance(const qevClsDeal& deal) override;
    void printBuyersGuide(const qevClsDeal& deal) override;
    void printPrivacy(const qevClsDeal& deal) override;
    void printTradeEqDisc(const qevClsDeal& deal) override;
    void printRepoAffidavit(const qevClsDeal& deal);

    // The information window holds the deal; an empty one (nothing chosen)
    // lets it go and prints nothing.
    void printTitleApp(std::shared_ptr<const qevClsDeal> deal, qevFrmTitleInfo& info);

    // The main window's buttons.
    MainFormFeatures::Opener titleAppButton();
    MainFormFeatures::Opener buyersGuideButton();
    MainFormFeatures::Opener repoAffidavitButton();
    MainFormFeatures::Opener windowStickerButton();

    BuyersGuideForm::Warranty& warranty() { return m_warranty; }

    // The find-vehicle codes of the buttons and the results codes they lead
    // to.
    static constexpr qint32 titleAppFind = 12;
    static constexpr qint32 titleAppResults = 34;
    static constexpr qint32 buyersGuideFind = 16;
    static constexpr qint32 buyersGuideResults = 40;
    static constexpr qint32 repoAffidavitFind = 32;
    static constexpr qint32 repoAffidavitResults = 49;
    static constexpr qint32 stickerFind = 38;

private:
    using Preset = std::function<void(qevFrmQueriesFindVehicle&)>;
    // The deal the results window hands on under the results code; nullptr
    // when nothing was chosen.
    std::shared_ptr<const qevClsDeal> pick(qint32 findAction, qint32 resultsAction,
                                           const Preset& preset);
    // The vehicle search of the action, over the main window.
    static void search(qevFrmMainForm& form, qint32 findAction, const Preset& preset);
    std::shared_ptr<const qevClsDeal> pickSoldDeal();
    std::shared_ptr<const qevClsDeal> pickStickerDeal();
    QWidget* parentWindow() const;
    QString currentLocation() const;

    MainForm m_mainForm;
    // The main window's deal as the window-sticker searches hand it on;
    // null until one is chosen.
    BuyersGuideForm::Warranty m_warranty;
};
