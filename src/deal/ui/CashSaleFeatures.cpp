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
#include "deal/qevClsItemizedCharges.h"
#include "deal/ui/qevFrmBOSSaleInfo.h"
#include "deal/ui/qevFrmChangeStatus.h"
#include "deal/ui/qevFrmDriveOut.h"
#include "deal/ui/qevFrmPayoff.h"
#include "inventory/VehicleDeposits.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/InventoryCarChooser.h"
#include "parties/qevClsPersonList.h"
#include "parties/ui/PartyResultsDialog.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QInputDialog>
#include <QRadioButton>

namespace CashSaleFeaturesParts {

qevFrmBOSSaleInfo::Services windowServices(qevClsVoreClient& client,
                                           const CashSaleFeatures::Services& services)
{
    qevFrmBOSSaleInfo::Services window;
    window.payments = services.payments;
    window.printouts = services.printouts;
    window.unsubmittedFolder = client.getUnsubmittedContractPath();
    window.companion = [](qint32 stockNumber, QString* reason) {
        return fuvClsCompanionProgram(fuvClsCompanionProgram::configuredPath())
            .start(stockNumber, reason);
    };
    window.chooseCustomer = [](QWidget* parent, const qevClsPersonList& persons, int) {
        PartyResultsDialog results([&persons](GridSink& grid) { persons.addToGrid(grid, nullptr); },
                                   parent);
        results.pickfirstInGrid();
        results.exec();
        return results.chosen() > 0 ? persons.item(results.chosen())
                                    : std::shared_ptr<qevClsPerson>();
    };
    return window;
}

// The warnings before a car is sold; false when the user stops.
bool acceptsWarnings(qevClsVoreClient& client, qint32 stockNumber, qint32 user)
{
    qevClsStringList warnings;
    qevClsErrorMsgs errors;
    client.getDealWarnings(warnings, stockNumber, user, errors);
    if (!errors.isEmpty()) {
        MessageBox::error(errors.Display());
        return false;
    }
    if (warnings.Count() == 0)
        return true;
    QStringList texts;
    bool stop = false;
    for (const auto& warning : warnings.NewEnum()) {
        texts.append(warning->value());
        stop = stop || warning->id() > 0;
    }
    return MessageBox::show(texts.join(QStringLiteral("\r\n")),
                            QStringLiteral("Confirmation Required."), MessageBox::Buttons::YesNo,
                            stop ? MessageBox::Icon::Critical : MessageBox::Icon::Warning) ==
           MessageBox::Answer::Yes;
}

// A car's prepared cash sale: the contract settings' fees and taxes and the
// deposits held on it. None when the user stops at the deposit question.
std::shared_ptr<qevClsDeal> preparedSale(qint32 stockNumber, VehicleDeposits& deposits)
{
    auto deal = std::make_shared<qevClsDeal>();
    qevClsErrorMsgs errors;
    try {
        deal->fromStock(stockNumber, errors, false);
        if (!errors.isEmpty()) {
            MessageBox::error(errors.Display());
            return nullptr;
        }
        CashSaleRates::load().applyTo(*deal);
        // A new sale starts with the Etag fee, as the bill of sale does.
        deal->itemized().setAmount(qevClsItemizedCharges::EtagFeeCode, CashSaleEntry::etagFee);
        deposits.fill(stockNumber, deal->car().carInfo());
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return nullptr;
    }
    if (deposits.Count() > 0 && !MessageBox::confirm(QStringLiteral(
                                    "A deposit exists on this account, do you wish to continue?")))
        return nullptr;
    double total = 0;
    for (const VehicleDeposits::Row& row : deposits.rows())
        total += row.amount;
    deal->setTotalDeposits(total);
    return deal;
}

void showBillOfSale(qevFrmMainForm& form, const CashSaleFeatures::Services& services,
                    std::shared_ptr<qevClsDeal> deal, const VehicleDeposits& deposits, bool retail)
{
    qevFrmBOSSaleInfo window(form.client(), form.numUserID(),
                             windowServices(form.client(), services), &form);
    window.setRates(CashSaleRates::load());
    window.setDeal(std::move(deal));
    window.setDeposits(deposits);
    window.fromDeal();
    if (retail)
        window.findChild<QRadioButton*>(QStringLiteral("optRetail"))->click();
    window.exec();
}

// The unsold car the user picks, once its warnings are accepted, with its
// prepared sale; none when the user stops on the way.
std::shared_ptr<qevClsDeal> chosenSale(qevFrmMainForm& form, const QString& purpose,
                                       VehicleDeposits& deposits)
{
    const qint64 stock = InventoryCarChooser::choose(
        &form, QStringLiteral("Find Using Vehicle Description - ") + purpose);
    if (stock == -1 || stock == 0 ||
        !acceptsWarnings(form.client(), qint32(stock), form.numUserID()))
        return nullptr;
    return preparedSale(qint32(stock), deposits);
}

} // namespace CashSaleFeaturesParts

MainFormFeatures::Opener CashSaleFeatures::cashDeal(Services services)
{
    return [services](qevFrmMainForm& form, qevClsErrorMsgs&) {
        using namespace CashSaleFeaturesParts;
        VehicleDeposits deposits;
        if (auto deal = chosenSale(form, QStringLiteral("Cash Deal"), deposits))
            showBillOfSale(form, services, deal, deposits, false);
        return MainFormFeatures::After::ClearBusy;
    };
}

MainFormFeatures::Opener CashSaleFeatures::driveOut(Services services)
{
    return [services](qevFrmMainForm& form, qevClsErrorMsgs&) {
        using namespace CashSaleFeaturesParts;
        VehicleDeposits deposits;
        auto deal = chosenSale(form, QStringLiteral("Drive Out"), deposits);
        if (!deal)
            return MainFormFeatures::After::ClearBusy;
        const CashSaleRates rates = CashSaleRates::load();
        qevFrmDriveOut window(
            deal, form.numUserID(),
            [&form, services, &deposits](std::shared_ptr<qevClsDeal> sale, bool retail, qint32) {
                showBillOfSale(form, services, std::move(sale), deposits, retail);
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
        auto deal = chooseDealByStock(
            &form, QStringLiteral("Find Using Vehicle Description - Calculate Payoff"), true);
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
            [](QWidget* parent, bool unsold) {
                return chooseDealByStock(parent, QStringLiteral("Find Using Vehicle Description"),
                                         !unsold);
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

std::shared_ptr<qevClsDeal> CashSaleFeatures::chooseDealByStock(QWidget* parent,
                                                                const QString& caption, bool sold)
{
    bool ok = false;
    const int stock =
        QInputDialog::getInt(parent, caption, QStringLiteral("Stock Number"), 1, 1, 999999, 1, &ok);
    if (!ok)
        return nullptr;
    auto deal = std::make_shared<qevClsDeal>();
    qevClsErrorMsgs errors;
    try {
        deal->fromStock(stock, errors, true);
    } catch (const DbException& failure) {
        errors.Add(failure.description());
    }
    const bool found = deal->stocknum() != -1 && (deal->DealTypeID() != 0) == sold;
    if (!errors.isEmpty() || !found) {
        MessageBox::error(errors.isEmpty()
                              ? QStringLiteral("There is no %1 deal with stock number %2.")
                                    .arg(sold ? QStringLiteral("sold") : QStringLiteral("unsold"))
                                    .arg(stock)
                              : errors.Display());
        return nullptr;
    }
    return deal;
}
