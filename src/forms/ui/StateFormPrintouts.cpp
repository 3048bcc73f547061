#include "forms/ui/StateFormPrintouts.h"

#include "app/ui/qevFrmMainForm.h"
#include "deal/qevClsDeal.h"
#include "forms/fuvClsCountyOfTitleIssuance.h"
#include "forms/jzpClsPrintPrivacy.h"
#include "forms/ui/JZPfrmDownSheet.h"
#include "forms/ui/QXVfrmBuyersGuidePrint.h"
#include "forms/ui/QXVfrmPrintTradeEqDisc.h"
#include "forms/ui/QXVfrmRepoAffidavit.h"
#include "forms/ui/QXVfrmTitleAppPrint.h"
#include "forms/ui/qevFrmTitleInfo.h"
#include "inventory/DealSearchPort.h"
#include "inventory/PickerReceivers.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"

#include <QGroupBox>

namespace StateFormPrintoutsParts {

// The deal the results window hands on under one results code while a
// form's search runs; whatever was registered before is put back when the
// search ends.
class FormPick final : public DealReceiver {
public:
    explicit FormPick(qint32 resultsAction) : m_action(resultsAction)
    {
        RecordPickerTargets& targets = RecordPickerTargets::program();
        m_dealBefore = targets.deals.value(m_action);
        targets.deals.insert(m_action, this);
    }
    ~FormPick() override
    {
        RecordPickerTargets& targets = RecordPickerTargets::program();
        if (m_dealBefore)
            targets.deals.insert(m_action, m_dealBefore);
        else
            targets.deals.remove(m_action);
    }
    FormPick(const FormPick&) = delete;
    FormPick& operator=(const FormPick&) = delete;

    void receiveDeal(qint32, std::shared_ptr<qevClsDeal> chosen) override { deal = chosen; }

    std::shared_ptr<qevClsDeal> deal;

private:
    qint32 m_action;
    DealReceiver* m_dealBefore = nullptr;
};

// A caller's deal for a window that keeps it only while it is open.
std::shared_ptr<const qevClsDeal> borrowed(const qevClsDeal& deal)
{
    return std::shared_ptr<const qevClsDeal>(std::shared_ptr<const qevClsDeal>(), &deal);
}

void presetServerSearch(qevFrmQueriesFindVehicle& finder)
{
    finder.fmeConnect()->hide();
    finder.chooseServer();
    finder.options.chkFillTradeIn = true;
}

} // namespace StateFormPrintoutsParts

StateFormPrintouts::StateFormPrintouts(MainForm mainForm) : m_mainForm(std::move(mainForm)) {}

StateFormPrintouts::~StateFormPrintouts() = default;

QWidget* StateFormPrintouts::parentWindow() const
{
    return m_mainForm ? m_mainForm() : nullptr;
}

QString StateFormPrintouts::currentLocation() const
{
    const qevFrmMainForm* form = m_mainForm ? m_mainForm() : nullptr;
    return form ? form->currentLocation() : QString();
}

std::shared_ptr<const qevClsDeal> StateFormPrintouts::pick(qint32 findAction, qint32 resultsAction,
                                                           const Preset& preset)
{
    qevFrmMainForm* form = m_mainForm ? m_mainForm() : nullptr;
    if (!form)
        return nullptr;
    StateFormPrintoutsParts::FormPick kept(resultsAction);
    search(*form, findAction, preset);
    if (!kept.deal || kept.deal->stocknum() == -1)
        return nullptr;
    return kept.deal;
}

void StateFormPrintouts::search(qevFrmMainForm& form, qint32 findAction, const Preset& preset)
{
    const std::unique_ptr<DealSearchPort> search = DealSearchPort::overFacade(form.client());
    RecordPickerServices services(form.client());
    qevFrmQueriesFindVehicle finder(*search, services, &form);
    finder.setAction(findAction);
    finder.numUser = form.numUserID();
    finder.hidePrices = form.hidePrices();
    if (preset)
        preset(finder);
    finder.exec();
}

std::shared_ptr<const qevClsDeal> StateFormPrintouts::pickSoldDeal()
{
    return pick(titleAppFind, titleAppResults, [](qevFrmQueriesFindVehicle& finder) {
        finder.allowSoldVehiclesOnly();
        StateFormPrintoutsParts::presetServerSearch(finder);
    });
}

std::shared_ptr<const qevClsDeal> StateFormPrintouts::pickStickerDeal()
{
    // The results window hands the choice to the main window's deal, and the
    // sticker takes whatever that deal is once the search has closed.
    qevFrmMainForm* form = m_mainForm ? m_mainForm() : nullptr;
    if (!form)
        return nullptr;
    search(*form, stickerFind, {});
    auto shown = std::make_shared<qevClsDeal>();
    shown->copy(form->deal());
    return shown;
}

void StateFormPrintouts::printTitleApp(std::shared_ptr<const qevClsDeal> deal,
                                       qevFrmTitleInfo& info)
{
    if (!deal)
        return;
    info.setDeal(deal);
    if (deal->stocknum() == -1) {
        info.okToQuit = true;
        if (qevFrmMainForm* form = m_mainForm ? m_mainForm() : nullptr)
            form->endBusy();
        return;
    }
    info.setVehicle(deal->car().carInfo());
    QXVfrmTitleAppPrint window(info, parentWindow());
    if (window.load()) {
        window.openFor(deal);
        window.exec();
    }
    info.okToQuit = true;
}

void StateFormPrintouts::printTitleApp(const qevClsDeal& deal)
{
    qevFrmTitleInfo info([this] { return pickSoldDeal(); }, parentWindow());
    printTitleApp(StateFormPrintoutsParts::borrowed(deal), info);
}

void StateFormPrintouts::printCountyOfTitleIssuance(const qevClsDeal& /*deal*/)
{
    // The form is the fixed image alone: the deal is not handed to it.
    fuvClsCountyOfTitleIssuance county;
    county.printPreview();
}

void StateFormPrintouts::printBuyersGuide(const qevClsDeal& deal)
{
    QXVfrmBuyersGuidePrint window(
        m_warranty, [this] { return currentLocation(); }, parentWindow());
    if (!window.load())
        return;
    window.setDeal(StateFormPrintoutsParts::borrowed(deal));
    window.exec();
}

void StateFormPrintouts::printPrivacy(const qevClsDeal& deal)
{
    jzpClsPrintPrivacy privacy;
    privacy.setDeal(StateFormPrintoutsParts::borrowed(deal));
    privacy.printPreview();
}

void StateFormPrintouts::printTradeEqDisc(const qevClsDeal& deal)
{
    QXVfrmPrintTradeEqDisc window(parentWindow());
    if (!window.load())
        return;
    window.setDeal(StateFormPrintoutsParts::borrowed(deal));
    window.setTradeDeal(std::make_shared<qevClsDeal>());
    window.exec();
}

void StateFormPrintouts::printRepoAffidavit(const qevClsDeal& deal)
{
    QXVfrmRepoAffidavit window([this] { return currentLocation(); }, parentWindow());
    if (!window.load())
        return;
    window.setDeal(StateFormPrintoutsParts::borrowed(deal));
    window.exec();
}

MainFormFeatures::Opener StateFormPrintouts::titleAppButton()
{
    return [this](qevFrmMainForm& form, qevClsErrorMsgs&) {
        qevFrmTitleInfo info([this] { return pickSoldDeal(); }, &form);
        info.changeVehicle();
        printTitleApp(info.deal(), info);
        return MainFormFeatures::After::ClearBusy;
    };
}

// The form window is loaded (its form image read) before its search is
// shown; a form that cannot be read is told and no search follows.
MainFormFeatures::Opener StateFormPrintouts::buyersGuideButton()
{
    return [this](qevFrmMainForm&, qevClsErrorMsgs&) {
        QXVfrmBuyersGuidePrint window(
            m_warranty, [this] { return currentLocation(); }, parentWindow());
        if (!window.load())
            return MainFormFeatures::After::ClearBusy;
        const auto deal = pick(buyersGuideFind, buyersGuideResults,
                               [](qevFrmQueriesFindVehicle& finder) {
                                   StateFormPrintoutsParts::presetServerSearch(finder);
                                   finder.options.optIngnore0 = true;
                               });
        if (deal) {
            window.setDeal(StateFormPrintoutsParts::borrowed(*deal));
            window.exec();
        }
        return MainFormFeatures::After::ClearBusy;
    };
}

MainFormFeatures::Opener StateFormPrintouts::repoAffidavitButton()
{
    return [this](qevFrmMainForm&, qevClsErrorMsgs&) {
        QXVfrmRepoAffidavit window([this] { return currentLocation(); }, parentWindow());
        if (!window.load())
            return MainFormFeatures::After::ClearBusy;
        const auto deal = pick(repoAffidavitFind, repoAffidavitResults,
                               [](qevFrmQueriesFindVehicle& finder) {
                                   StateFormPrintoutsParts::presetServerSearch(finder);
                                   finder.options.optIngnore0 = true;
                               });
        if (deal) {
            window.setDeal(StateFormPrintoutsParts::borrowed(*deal));
            window.exec();
        }
        return MainFormFeatures::After::ClearBusy;
    };
}

MainFormFeatures::Opener StateFormPrintouts::windowStickerButton()
{
    return [this](qevFrmMainForm& form, qevClsErrorMsgs&) {
        JZPfrmDownSheet sheet([this] { return pickStickerDeal(); }, &form);
        sheet.load();
        sheet.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}
