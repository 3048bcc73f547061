#include "deal/ui/CashSaleFeatures.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevClsString.h"
#include "common/qevClsStringList.h"
#include "contract/fuvClsCompanionProgram.h"
#include "deal/CashSaleEntry.h"
#include "deal/CashSaleRates.h"
#include "deal/FacadePayoffSource.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsItemizedCharges.h"
#include "deal/ui/qevFrmBOSSaleInfo.h"
#include "deal/ui/qevFrmChangeStatus.h"
#include "deal/ui/qevFrmDriveOut.h"
#include "deal/ui/qevFrmPayoff.h"
#include "inventory/DealSearchArguments.h"
#include "inventory/DealSearchPort.h"
#include "inventory/PickerReceivers.h"
#include "inventory/RecordPickerServices.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "inventory/ui/qevFrmQueryResults.h"
#include "parties/qevClsPersonList.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentType.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "platform/ui/ComboBoxSink.h"
#include "platform/ui/ProgressBarSink.h"
#include "service/qevClsVoreClient.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace CashSaleFeaturesParts {

qevFrmBOSSaleInfo::Services windowServices(const qevFrmMainForm& form,
                                           const CashSaleFeatures::Services& services)
{
    qevClsVoreClient& client = form.client();
    qevFrmBOSSaleInfo::Services window;
    window.currentLocation = form.currentLocation();
    window.payments = services.payments;
    window.printouts = services.printouts;
    window.unsubmittedFolder = client.getUnsubmittedContractPath();
    window.companion = [](qint32 stockNumber, QString* reason) {
        return fuvClsCompanionProgram(fuvClsCompanionProgram::configuredPath())
            .start(stockNumber, reason);
    };
    window.chooseCustomer = [&client](QWidget* parent, std::shared_ptr<qevClsPersonList> persons,
                                      int action) {
        // The results window's OK hands the pick to the bill of sale.
        RecordPickerServices services(client);
        qevFrmQueryResults results(services, parent);
        results.setPersonList(std::move(persons));
        results.setAction(action);
        results.pickfirstInGrid();
        results.exec();
        return std::shared_ptr<qevClsPerson>();
    };
    return window;
}

// The warnings before a car is sold; false when the user stops. The click's
// list may already hold the posting-role message: any message makes the
// car check a failure that is told, and the sale goes on without the
// warnings.
bool acceptsWarnings(qevClsVoreClient& client, qint32 stockNumber, qint32 user,
                     qevClsErrorMsgs& errors, bool cashDeal)
{
    qevClsStringList warnings;
    client.getDealWarnings(warnings, stockNumber, user, errors);
    if (!errors.isEmpty()) {
        MessageBox::show(CashSaleFeatures::carCheckFailed(errors.Display(), cashDeal), QString());
        return true;
    }
    if (warnings.Count() == 0)
        return true;
    // The warnings join the click's list, which is shown as it stands.
    bool stop = false;
    for (const auto& warning : warnings.NewEnum()) {
        errors.Add(warning->value());
        stop = stop || warning->id() > 0;
    }
    return MessageBox::show(errors.Display(), QStringLiteral("Confirmation Required."),
                            MessageBox::Buttons::YesNo,
                            stop ? MessageBox::Icon::Critical : MessageBox::Icon::Warning) ==
           MessageBox::Answer::Yes;
}

// A drive-out's one check: whether a note deal on the car's VIN was
// repossessed less than 10 days ago; false when the user stops. A failed
// search is told and the drive-out goes on.
bool acceptsDriveOut(qevFrmMainForm& form, const QString& vin, qevClsErrorMsgs& errors)
{
    qevClsVoreClient& client = form.client();
    ProgressBarSink progress(form.prgProgress());
    DealSearchArguments recent;
    recent.Vin = vin;
    recent.isSold = true;
    recent.ignoreZero = true;
    recent.showNoteDealsOnly = true;
    recent.lessThan10SinceRepo = true;
    // Every stay of the VIN: a repossessed car back in stock has a newer
    // stock number than its repossessed note deal.
    recent.showCurrent = false;
    std::shared_ptr<qevClsDealList> deals =
        DealSearchPort::overFacade(client)->getDealList(errors, recent, &progress);
    if (!errors.isEmpty()) {
        MessageBox::show(CashSaleFeatures::carCheckFailed(errors.Display(), false), QString());
        return true;
    }
    if (!deals || deals->Count() == 0)
        return true;
    return MessageBox::show(QStringLiteral("This car was repossessed less than 10 days ago.\r\n"
                                           "You may not sell this vehicle at this time. \r\n"
                                           "Do you wish to proceed?"),
                            QStringLiteral("Confirmation Required."),
                            MessageBox::Buttons::YesNo) == MessageBox::Answer::Yes;
}

// A car's prepared cash sale: the contract settings' fees and taxes and the
// deposits held on it. None when the user stops at the deposit question
// (a drive-out asks none).
std::shared_ptr<qevClsDeal> preparedSale(qint32 stockNumber, const CashSaleRates& rates,
                                         qevClsPaymentGroupList& deposits, bool driveOut)
{
    auto deal = std::make_shared<qevClsDeal>();
    qevClsErrorMsgs errors;
    try {
        deal->fromStock(stockNumber, errors, false);
        if (!errors.isEmpty()) {
            MessageBox::error(errors.Display());
            return nullptr;
        }
        // A new sale starts with the Etag fee, as the bill of sale does; a
        // drive-out takes its fee from its own box once a cash on delivery
        // is typed.
        if (driveOut) {
            rates.applyToDriveOut(*deal);
        } else {
            rates.applyTo(*deal);
            deal->itemized().setAmount(qevClsItemizedCharges::EtagFeeCode, CashSaleEntry::etagFee);
        }
        // The deposits are the stored groups, credited with what their lines
        // applied: change given back on one is no deposit.
        deal->setClientInfoOnly(false);
        deal->getDepositHistory(deposits);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return nullptr;
    }
    if (!driveOut && deposits.Count() > 0 &&
        !MessageBox::confirm(
            QStringLiteral("A deposit exists on this account, do you wish to continue?")))
        return nullptr;
    deal->setTotalDeposits(deposits.total());
    return deal;
}

void showBillOfSale(qevFrmMainForm& form, const CashSaleFeatures::Services& services,
                    std::shared_ptr<qevClsDeal> deal, const qevClsPaymentGroupList& deposits,
                    bool retail, const CashSaleRates& rates)
{
    qevFrmBOSSaleInfo window(form.client(), form.numUserID(), windowServices(form, services),
                             &form);
    window.setSettings(rates);
    window.setChargeInvTax(deal->car().chargeInvTax());
    window.setDeal(std::move(deal));
    window.setDeposits(deposits);
    window.fromDeal();
    if (retail)
        window.findChild<QRadioButton*>(QStringLiteral("optRetail"))->click();
    window.exec();
}

// Takes what the find-vehicle window's results hand on under one action
// code while the pick runs: a deal, or a cash sale's car.
class CashSalePick : public DealReceiver, public BillOfSaleReceiver {
public:
    void receiveDeal(qint32, std::shared_ptr<qevClsDeal> chosen) override { deal = chosen; }
    void receiveSaleCar(std::shared_ptr<qevClsCar>, qint32 stockNumber) override
    {
        stock = stockNumber;
    }
    std::shared_ptr<qevClsDeal> deal;
    qint32 stock = -1;
};

// The VIN of the car picked: the deal handed on carries it; a car handed to
// the bill of sale is read by its stock number.
QString vinOf(const CashSalePick& pick, qint32 stock)
{
    if (pick.deal)
        return pick.deal->car().Vin();
    qevClsCar car;
    try {
        car.fromStock(stock);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
    }
    return car.Vin();
}

// Runs the find-vehicle window under the action code for the purpose.
void runFinder(qevFrmMainForm& form, qint32 action, const QString& purpose,
               const std::function<void(qevFrmQueriesFindVehicle&)>& limit)
{
    const std::unique_ptr<DealSearchPort> search = DealSearchPort::overFacade(form.client());
    RecordPickerServices services(form.client());
    qevFrmQueriesFindVehicle finder(*search, services, &form);
    finder.setAction(action);
    finder.numUser = form.numUserID();
    finder.hidePrices = form.hidePrices();
    if (limit)
        limit(finder);
    // Without a purpose the finder keeps its own caption.
    if (!purpose.isEmpty())
        finder.setWindowTitle(finder.windowTitle() + QStringLiteral(" - ") + purpose);
    finder.exec();
}

// The deal picked for the results action; none when nothing was chosen.
std::shared_ptr<qevClsDeal> pickDeal(qevFrmMainForm& form, qint32 findAction, qint32 resultsAction,
                                     const QString& purpose,
                                     const std::function<void(qevFrmQueriesFindVehicle&)>& limit)
{
    CashSalePick pick;
    RecordPickerTargets& targets = RecordPickerTargets::program();
    DealReceiver* before = targets.deals.value(resultsAction);
    targets.deals.insert(resultsAction, &pick);
    runFinder(form, findAction, purpose, limit);
    if (before)
        targets.deals.insert(resultsAction, before);
    else
        targets.deals.remove(resultsAction);
    if (pick.deal && pick.deal->stocknum() == -1)
        return nullptr;
    return pick.deal;
}

// The unsold car the user picks for a cash sale or a drive-out (the
// one-hit search and the results' OK both hand it to the bill of sale),
// once its warnings are accepted, with its prepared sale; none when the user
// stops on the way.
std::shared_ptr<qevClsDeal> chosenSale(qevFrmMainForm& form, qint32 findAction,
                                       const QString& purpose, qevClsPaymentGroupList& deposits,
                                       qevClsErrorMsgs& errors, CashSaleRates& rates)
{
    const bool cashDeal = findAction == CashSaleFeatures::cashDealFind;
    // The bill of sale reads its settings as it loads, before the car is
    // looked for; a drive-out reads them once the car is accepted.
    if (cashDeal)
        rates = CashSaleRates::load();
    CashSalePick pick;
    RecordPickerTargets& targets = RecordPickerTargets::program();
    BillOfSaleReceiver* before = targets.billOfSale;
    targets.billOfSale = &pick;
    // A drive-out's results hand a deal on, as the payoff's do.
    DealReceiver* dealBefore = targets.deals.value(CashSaleFeatures::driveOutResults);
    targets.deals.insert(CashSaleFeatures::driveOutResults, &pick);
    runFinder(form, findAction, purpose, [cashDeal](qevFrmQueriesFindVehicle& finder) {
        // A car to sell is looked for locally among the unsold cars of this
        // lot, stock number 0 left out, with the View menu and without the
        // buyer, purchase-price and status columns.
        finder.chooseLocal();
        finder.allowUnSoldVehiclesOnly();
        finder.options.optIngnore0 = true;
        finder.allowCurrLocationOnly();
        if (cashDeal) {
            finder.options.chkMnu = true;
            finder.options.chkBuyer = false;
            finder.options.chkPurchasePrice = false;
            finder.options.chkStatus = false;
        }
    });
    targets.billOfSale = before;
    if (dealBefore)
        targets.deals.insert(CashSaleFeatures::driveOutResults, dealBefore);
    else
        targets.deals.remove(CashSaleFeatures::driveOutResults);
    // The car's checks are asked with the main window usable; the sale is
    // prepared with it busy again.
    form.endBusy();
    const qint32 stock = pick.deal ? pick.deal->stocknum() : pick.stock;
    if (stock == -1 || (cashDeal && stock == 0))
        return nullptr;
    if (!cashDeal) {
        form.beginBusy();
        if (!acceptsDriveOut(form, vinOf(pick, stock), errors))
            return nullptr;
        rates = CashSaleRates::load();
        return preparedSale(stock, rates, deposits, true);
    }
    if (!acceptsWarnings(form.client(), stock, form.numUserID(), errors, true))
        return nullptr;
    form.beginBusy();
    return preparedSale(stock, rates, deposits, false);
}

} // namespace CashSaleFeaturesParts

MainFormFeatures::Opener CashSaleFeatures::cashDeal(Services services)
{
    return [services](qevFrmMainForm& form, qevClsErrorMsgs& errors) {
        using namespace CashSaleFeaturesParts;
        qevClsPaymentGroupList deposits;
        CashSaleRates rates;
        if (auto deal = chosenSale(form, cashDealFind, QStringLiteral("Cash Deal"), deposits,
                                   errors, rates))
            showBillOfSale(form, services, deal, deposits, false, rates);
        return MainFormFeatures::After::ClearBusy;
    };
}

MainFormFeatures::Opener CashSaleFeatures::driveOut(Services services)
{
    return [services](qevFrmMainForm& form, qevClsErrorMsgs& errors) {
        using namespace CashSaleFeaturesParts;
        qevClsPaymentGroupList deposits;
        CashSaleRates rates;
        auto deal =
            chosenSale(form, driveOutFind, QStringLiteral("Drive Out"), deposits, errors, rates);
        if (!deal)
            return MainFormFeatures::After::ClearBusy;
        qevFrmDriveOut window(
            deal, form.numUserID(),
            [&form, services, &deposits](std::shared_ptr<qevClsDeal> sale, bool retail, qint32) {
                // The bill of sale reads the settings again as it loads.
                showBillOfSale(form, services, std::move(sale), deposits, retail,
                               CashSaleRates::load());
            },
            &form);
        window.setSavedSalesTax(rates.salesTaxRate, rates.salesTaxId);
        window.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

MainFormFeatures::Opener CashSaleFeatures::calculatePayoff()
{
    return [](qevFrmMainForm& form, qevClsErrorMsgs&) {
        using namespace CashSaleFeaturesParts;
        auto deal = pickDeal(form, payoffFind, payoffResults, QStringLiteral("Calculate Payoff"),
                             [](qevFrmQueriesFindVehicle& finder) {
                                 finder.allowSoldVehiclesOnly();
                                 finder.options.optIngnore0 = true;
                             });
        if (!deal)
            return MainFormFeatures::After::ClearBusy;
        FacadePayoffSource source(form.client());
        qevFrmPayoff window(source, form.numUserID(), deal->stocknum(), &form);
        window.setDescription(deal->car().carInfo());
        window.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

MainFormFeatures::Opener CashSaleFeatures::changeStatus(const QString& presetStatus,
                                                        bool returnToCust)
{
    return [presetStatus, returnToCust](qevFrmMainForm& form, qevClsErrorMsgs&) {
        qevFrmChangeStatus window(
            form.numUserID(),
            [&form](QWidget*, bool unsold) {
                using namespace CashSaleFeaturesParts;
                // The status window's own search: local, under the finder's
                // own caption.
                return pickDeal(form, statusFind, statusResults, QString(),
                                [unsold](qevFrmQueriesFindVehicle& finder) {
                                    finder.chooseLocal();
                                    finder.options.optIngnore0 = true;
                                    finder.options.optGiveBackToCust = unsold;
                                    finder.showMenuBox();
                                    if (unsold)
                                        finder.allowUnSoldVehiclesOnly(true);
                                    else
                                        finder.allowSoldVehiclesOnly();
                                });
            },
            qevFrmChangeStatus::facadeChanger(form.client()), &form);
        if (returnToCust)
            window.setReturnToCustomer();
        window.getDeal();
        if (!window.deal())
            return MainFormFeatures::After::ClearBusy;
        if (!presetStatus.isEmpty())
            window.selectStatus(presetStatus);
        window.exec();
        return MainFormFeatures::After::ClearBusy;
    };
}

QString CashSaleFeatures::carCheckFailed(const QString& errors, bool cashDeal)
{
    QString text = QStringLiteral("An error occurred verifying Car To Sell: ") + errors +
                   QStringLiteral("\r\nYou may or may not be able to sell the car as normal "
                                  "\r\nBe aware: If this vehicle was recently repossessed, it "
                                  "may or may not  have been so less than 10 days ago, and cannot "
                                  "be sold.");
    if (cashDeal)
        text += QStringLiteral("\r\nYou may not have written a check for this car\r\n"
                               "This car may have a Salvage, Out of State, or no Title");
    return text;
}

bool CashSaleFeatures::openSale(qevFrmMainForm& form, const Services& services,
                                std::shared_ptr<qevClsDeal> deal, bool stored)
{
    // The stored deposits of the car, whatever the sale's own client-only
    // flag says.
    qevClsPaymentGroupList deposits;
    deposits.stocknum = deal->stocknum();
    deposits.paymentType->setId(qevClsPaymentType::deposit);
    deposits.clientInfoOnly = false;
    try {
        deposits.fillList(false);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return false;
    }
    // A stored sale shows the deposits held on its car in its figures.
    if (stored)
        deal->setTotalDeposits(deposits.total());
    qevFrmBOSSaleInfo window(form.client(), form.numUserID(),
                             CashSaleFeaturesParts::windowServices(form, services), &form);
    window.setSettings(CashSaleRates::load());
    if (stored) {
        auto* salespeople = window.findChild<QComboBox*>(QStringLiteral("cboSalesperson"));
        // Filling the list chooses nobody; the stored sale's salesperson is
        // chosen from the sale itself.
        const QSignalBlocker filling(salespeople);
        salespeople->clear();
        ComboBoxSink sink(salespeople);
        qevClsErrorMsgs errors;
        if (!form.client().fillEmployeeCombo(sink, false, errors))
            MessageBox::error(errors.Display());
        salespeople->setCurrentIndex(-1);
    }
    window.setDeal(std::move(deal));
    window.setDeposits(deposits);
    window.fromDeal();
    if (stored)
        window.showStored();
    window.exec();
    return true;
}
