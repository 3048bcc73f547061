#include "contract/ui/fuvClsMainFormWizardHost.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsCarToSell.h"
#include "contract/fuvClsCompanionProgram.h"
#include "contract/fuvClsContract.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsContractWizDb.h"
#include "contract/fuvClsFacadeDeposits.h"
#include "contract/fuvClsNoteDealPrintouts.h"
#include "contract/fuvClsVehicle.h"
#include "contract/qevmodVehicle.h"
#include "contract/ui/fuvClsSystemContractPrinters.h"
#include "contract/ui/fuvFrmSubmitContracts.h"
#include "contract/ui/qevFrmWaiting.h"
#include "deal/CashSaleFile.h"
#include "deal/qevClsDeal.h"
#include "inventory/PickedRecords.h"
#include "inventory/PickerReceivers.h"
#include "inventory/RecordPickerTargets.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/qevFrmQueriesFindVehicle.h"
#include "parties/PersonReceiver.h"
#include "parties/qevClsPerson.h"
#include "parties/ui/qevFrmEnterCustomerInfo.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "platform/DbException.h"
#include "platform/MessageBox.h"
#include "service/SalePaymentTaker.h"
#include "service/qevClsVoreClient.h"

#include <QGroupBox>
#include <QPointer>
#include <QTableWidget>

namespace fuvClsMainFormWizardHostParts {

// Stands in for the payment desk until it is part of the program.
class NoPaymentDesk final : public SalePaymentTaker {
public:
    bool takePayment(const Request&, qevClsPaymentGroup&) override
    {
        MessageBox::error(QStringLiteral("The down payment cannot be taken in this version of the "
                                         "program."));
        return false;
    }
};

// Keeps the customer the chooser hands back.
class ChosenPerson final : public PersonReceiver {
public:
    std::shared_ptr<qevClsPerson> person;
    void receivePerson(qint32, std::shared_ptr<qevClsPerson> chosen) override
    {
        person = std::move(chosen);
    }
};

// The buyers page's Search: the customer chooser in its select mode, which
// may also store a new customer with every customer check applied.
std::shared_ptr<qevClsPerson> chooseCustomer(qevFrmMainForm& form)
{
    ChosenPerson receiver;
    qevFrmEnterCustomerInfo chooser(form.client(), form.numUserID());
    chooser.setAction(1);
    chooser.setAllowNew(true);
    chooser.setAllValidations(true);
    chooser.setPassTo(9);
    chooser.setReceiver(&receiver);
    chooser.exec();
    return receiver.person;
}

// Runs the program's find-vehicle window under the action code, limited as
// the purpose needs.
void runFinder(qevFrmMainForm& form, qint32 action, const QString& purpose,
               const std::function<void(qevFrmQueriesFindVehicle&)>& limit)
{
    qevClsErrorMsgs errmsgs;
    qevFrmQueriesFindVehicle::opener(action, purpose, limit)(form, errmsgs);
}

} // namespace fuvClsMainFormWizardHostParts

// The note deal's car finder, by the name the vehicle page knows it by.
namespace qevmodVehicle {

// Search Inventory of the vehicle page: an unsold car at the current
// location, picked with the find-vehicle window and accepted past its
// warnings; the deposit payment groups taken on it fill the list.
QSharedPointer<fuvClsVehicle> findCarToSell(qevFrmMainForm& form, qevClsPaymentGroupList& deposits)
{
    PickedRecords::program().pickedSaleDeal = std::make_shared<qevClsDeal>();
    fuvClsMainFormWizardHostParts::runFinder(form, 30, QStringLiteral("Note Deal"),
                                             [](qevFrmQueriesFindVehicle& finder) {
                                                 finder.showCombo = false;
                                                 finder.chooseLocal();
                                                 finder.allowUnSoldVehiclesOnly(false);
                                                 finder.allowCurrLocationOnly();
                                                 finder.showCombo = true;
                                             });
    const std::shared_ptr<qevClsDeal> picked = PickedRecords::program().pickedSaleDeal;
    const qint64 stock = picked ? picked->stocknum() : -1;
    if (stock == -1 || stock == 0)
        return {};
    if (!fuvClsCarToSell::confirmWarnings(form.client(), qint32(stock), form.numUserID()))
        return {};
    qevClsCar car;
    try {
        car.fromStock(stock);
    } catch (const DbException& failure) {
        MessageBox::error(failure.description());
        return {};
    }
    QSharedPointer<fuvClsVehicle> vehicle = fuvClsCarToSell::vehicleFromCar(car);
    try {
        picked->getDepositHistory(deposits);
        // The page tells the buyers' deposits by the payer's number, which
        // only the whole customer record carries.
        for (qint32 i = 1; i <= deposits.Count(); ++i) {
            qevClsPaymentGroup* group = deposits.item(i);
            if (group->cust->id() > 0)
                group->cust->fromID(group->cust->id());
        }
    } catch (const DbException& failure) {
        deposits.Clear();
        MessageBox::error(QStringLiteral("The deposits taken on this car could not be read: ") +
                          failure.description());
    }
    return vehicle;
}

} // namespace qevmodVehicle

namespace fuvClsMainFormWizardHostParts {

// Edit/Remove Deal's pick: a sold car of this workstation's database. The
// main window's deal starts as a new, empty deal (stock number -1) and the
// results window loads the chosen one into it with all its parts.
std::shared_ptr<qevClsDeal> pickSoldDeal(qevFrmMainForm& form)
{
    form.receiveDeal(std::make_shared<qevClsDeal>());
    RecordPickerTargets& targets = RecordPickerTargets::program();
    MainDealReceiver* const before = targets.mainWindow;
    targets.mainWindow = &form;
    runFinder(form, 27, QStringLiteral("Edit/Remove Deal"), [](qevFrmQueriesFindVehicle& finder) {
        finder.allowSoldVehiclesOnly();
        finder.chooseLocal();
        finder.options.optIngnore0 = true;
        finder.fmeConnect()->hide();
    });
    targets.mainWindow = before;
    return form.sharedDeal();
}

} // namespace fuvClsMainFormWizardHostParts

fuvClsMainFormWizardHost::fuvClsMainFormWizardHost(qevFrmMainForm& form, Services services)
    : QObject(&form), m_form(form), m_services(services), m_payoff(form.client(), 0)
{
    m_pages.setTradePayoffSource(&m_payoff);
    m_pages.setDealMaker([&form](qevClsDeal& deal, const fuvClsContractWizDb& wizard) {
        form.dealfromContractWizard(deal, wizard);
    });
    m_pages.setCarFinder([&form](QList<fuvClsDepositSource::Payment>& deposits) {
        qevClsPaymentGroupList groups;
        QSharedPointer<fuvClsVehicle> vehicle = qevmodVehicle::findCarToSell(form, groups);
        deposits = fuvClsFacadeDeposits::paymentsOf(groups);
        return vehicle;
    });
    m_pages.setCustomerChooser(
        [&form] { return fuvClsMainFormWizardHostParts::chooseCustomer(form); });
    m_wizard = std::make_unique<fuvClsContractWizDb>(m_pages, *this,
                                                     form.client().getUnsubmittedContractPath());
    m_wizard->setAppTitle(QStringLiteral("Contract Wizard"));
    form.setContractWizard(m_wizard.get());
}

fuvClsMainFormWizardHost::~fuvClsMainFormWizardHost() = default;

MainFormFeatures::Opener fuvClsMainFormWizardHost::noteDeal(Services services)
{
    return [services](qevFrmMainForm& form, qevClsErrorMsgs&) {
        auto* host = new fuvClsMainFormWizardHost(form, services); // owned by the main window
        host->m_wizard->Show();
        form.hide();
        return MainFormFeatures::After::StayBusy;
    };
}

MainFormFeatures::Opener fuvClsMainFormWizardHost::unsubmitted(Services services)
{
    return [services](qevFrmMainForm& form, qevClsErrorMsgs&) {
        auto* window = new fuvFrmSubmitContracts(form, services);
        window->setUnsubmittedContractPath(form.client().getUnsubmittedContractPath());
        window->show();
        window->grid()->setFocus();
        form.hide();
        return MainFormFeatures::After::StayBusy;
    };
}

MainFormFeatures::Opener fuvClsMainFormWizardHost::editRemoveDeal(Services services)
{
    return [services](qevFrmMainForm& form, qevClsErrorMsgs&) {
        const std::shared_ptr<qevClsDeal> deal = fuvClsMainFormWizardHostParts::pickSoldDeal(form);
        // The busy state ends with the finder and is set again only for the
        // deposit query and for the window that shows the deal, so that no
        // message stands over a busy main window.
        form.endBusy();
        if (!deal || deal->stocknum() == -1)
            return MainFormFeatures::After::ClearBusy;
        if (deal->DealType() == QStringLiteral("No Deal")) {
            MessageBox::show(QStringLiteral("Error: This vheicle is not sold."),
                             QStringLiteral("Error."));
            return MainFormFeatures::After::ClearBusy;
        }
        qevClsErrorMsgs errmsgs;
        form.beginBusy();
        const std::unique_ptr<qevClsPaymentGroupList> deposits =
            form.client().getDepositList(deal->stocknum(), errmsgs, nullptr);
        form.endBusy();
        if (!deposits || errmsgs.Count() > 0) {
            MessageBox::show(QStringLiteral("An Error Has Occured: ") + errmsgs.Display(),
                             QStringLiteral("Error."));
            return MainFormFeatures::After::ClearBusy;
        }
        form.beginBusy();
        if (deal->DealType() != QStringLiteral("Note")) {
            double total = 0;
            for (const auto& deposit : fuvClsFacadeDeposits::paymentsOf(*deposits))
                total += deposit.total;
            deal->setTotalDeposits(total);
            CashSaleFeatures::openSale(form, services.sale, deal, true);
            return MainFormFeatures::After::ClearBusy;
        }
        // The main window stays visible behind the wizard, and busy until
        // the wizard closes.
        QSharedPointer<fuvClsContract> contract;
        try {
            contract = qevmodVehicle::contractFromDeal(*deal, *deposits);
        } catch (const DbException& failure) {
            MessageBox::error(failure.description());
            return MainFormFeatures::After::ClearBusy;
        }
        auto* host = new fuvClsMainFormWizardHost(form, services);
        fuvClsContractWizDb& wizard = *host->m_wizard;
        wizard.setReadOnly(true);
        wizard.setSubmitted(true);
        wizard.setContract(contract);
        contract->Figure();
        wizard.Show();
        return MainFormFeatures::After::StayBusy;
    };
}

bool fuvClsMainFormWizardHost::reopen(qevFrmMainForm& form, const Services& services,
                                      const QString& path, fuvFrmSubmitContracts* returnTo)
{
    auto* host = new fuvClsMainFormWizardHost(form, services);
    if (!host->m_wizard->ImportContractFile(path)) {
        host->deleteLater();
        return false;
    }
    host->m_returnTo = returnTo;
    host->m_wizard->setReadOnly(true);
    host->m_wizard->Show();
    return true;
}

bool fuvClsMainFormWizardHost::reopenCashSale(qevFrmMainForm& form, const Services& services,
                                              const QString& path)
{
    auto deal = std::make_shared<qevClsDeal>();
    QString reason;
    if (!CashSaleFile::read(path, *deal, &reason)) {
        MessageBox::error(reason);
        return false;
    }
    return CashSaleFeatures::openSale(form, services.sale, std::move(deal), false);
}

void fuvClsMainFormWizardHost::returnToMainForm(qevFrmMainForm& form)
{
    form.endBusy();
    form.show();
}

void fuvClsMainFormWizardHost::unsubmittedContractsClosed(qevFrmMainForm& form)
{
    returnToMainForm(form);
    form.setSpanishCounty(false);
    fuvClsSystemContractPrinters::instance().followSystemDefault();
}

qint32 fuvClsMainFormWizardHost::submitContract(fuvClsContractWizDb& wizard, qevClsDeal& deal)
{
    m_form.dealfromContractWizard(deal, wizard);
    qevClsErrorMsgs errmsgs;
    if (!deal.verifyClass(errmsgs, false, false, false)) {
        MessageBox::show(QStringLiteral("The following errors were found with the contract "
                                        "values. : ") +
                             errmsgs.Display(),
                         QStringLiteral("Error."));
        return -1;
    }
    deal.setEnteredByID(m_form.numUserID());
    return storeDeal(deal, errmsgs);
}

qint32 fuvClsMainFormWizardHost::storeDeal(qevClsDeal& deal, qevClsErrorMsgs& errmsgs)
{
    // The rest of a down payment above the deposits is taken at the payment
    // desk; without one such a deal is refused with the payment's message.
    fuvClsMainFormWizardHostParts::NoPaymentDesk noDesk;
    SalePaymentTaker& payments = m_services.sale.payments ? *m_services.sale.payments
                                                          : static_cast<SalePaymentTaker&>(noDesk);
    bool paymentFailed = false;
    // The waiting window stays up until the result box is answered.
    qevFrmWaiting waiting;
    waiting.showNow();
    m_form.hide();
    if (m_form.client().addDeal(deal, m_form.numUserID(), errmsgs, payments, nullptr,
                                paymentFailed)) {
        MessageBox::show(QStringLiteral("Deal saved to database!"), QStringLiteral("Success!"));
        return 1;
    }
    MessageBox::show(QStringLiteral("This deal has been aborted, an error occurred: ") +
                         errmsgs.Display(),
                     QStringLiteral("Error."));
    return paymentFailed ? -1 : 0;
}

qint32 fuvClsMainFormWizardHost::removeContract(fuvClsContractWizDb&, qint32 stockNumber)
{
    qevClsErrorMsgs errmsgs;
    // The waiting window stays up until the result box is answered.
    qevFrmWaiting waiting;
    waiting.showNow();
    m_form.hide();
    if (m_form.client().removeDeal(stockNumber, true, m_form.numUserID(), errmsgs)) {
        MessageBox::show(QStringLiteral("Deal removed from database!"), QStringLiteral("Success!"));
        return 1;
    }
    MessageBox::show(QStringLiteral("Deal NOT removed, an error has occurred: ") +
                         errmsgs.Display(),
                     QStringLiteral("Error."));
    return -3;
}

bool fuvClsMainFormWizardHost::queryUnload(fuvClsContractWizDb&)
{
    return false;
}

void fuvClsMainFormWizardHost::unload(fuvClsContractWizDb& wizard)
{
    // The deal stored since the wizard opened; none when nothing was stored
    // or the stored contract was removed again.
    const std::shared_ptr<qevClsDeal> stored = wizard.deal();
    if (m_returnTo) {
        m_returnTo->contractWizardClosed();
        m_returnTo->Reload();
    } else {
        returnToMainForm(m_form);
    }
    // The flag leaves out one buyers guide, whether or not a deal was stored.
    const bool withBuyersGuide = !m_form.SpanishCounty();
    m_form.setSpanishCounty(false);
    if (stored) {
        fuvClsNoteDealPrintouts::printAll(m_services.printouts, stored.get(), withBuyersGuide);
        startCompanionProgram(stored->stocknum());
    }
    // The print page may have made the contract printer the program's one.
    fuvClsSystemContractPrinters::instance().followSystemDefault();
    // The wizard is still inside its own call: let it return first.
    deleteLater();
}

void fuvClsMainFormWizardHost::startCompanionProgram(qint32 stockNumber) const
{
    // The companion program is an extra outside the program: the deal is
    // stored and its papers printed whether it starts or not, so a missing
    // or broken one is not put to the user.
    fuvClsCompanionProgram(fuvClsCompanionProgram::configuredPath()).start(stockNumber, nullptr);
}
