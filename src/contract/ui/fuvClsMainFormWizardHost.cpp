#include "contract/ui/fuvClsMainFormWizardHost.h"

#include "app/ui/qevFrmMainForm.h"
#include "common/qevClsErrorMsgs.h"
#include "contract/fuvClsCarToSell.h"
#include "contract/fuvClsCompanionProgram.h"
#include "contract/fuvClsContractToDeal.h"
#include "contract/fuvClsContractWizCfg.h"
#include "contract/fuvClsContractWizDb.h"
#include "contract/fuvClsVehicle.h"
#include "contract/ui/fuvFrmSubmitContracts.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "inventory/ui/qevFrmFindCar.h"
#include "parties/PersonReceiver.h"
#include "parties/qevClsPerson.h"
#include "parties/ui/qevFrmEnterCustomerInfo.h"
#include "platform/MessageBox.h"
#include "service/qevClsVoreClient.h"

#include <QCheckBox>
#include <QPointer>
#include <QTableWidget>

namespace fuvClsMainFormWizardHostParts {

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

// Search Inventory of the vehicle page: a car of the inventory, picked with
// the car picker and accepted past its warnings.
QSharedPointer<fuvClsVehicle> findCarToSell(qevFrmMainForm& form,
                                            QList<fuvClsDepositSource::Payment>& deposits)
{
    qevFrmFindCar finder(form.client());
    finder.setWindowTitle(QStringLiteral("Find Using Vehicle Description - Note Deal"));
    if (auto* inventoryOnly = finder.findChild<QCheckBox*>(QStringLiteral("chkOnlyINV"))) {
        inventoryOnly->setChecked(true);
        inventoryOnly->setEnabled(false);
    }
    if (finder.exec() != QDialog::Accepted || !finder.car() || finder.car()->stocknum() <= 0)
        return {};
    const auto stock = static_cast<qint32>(finder.car()->stocknum());
    if (!fuvClsCarToSell::confirmWarnings(form.client(), stock, form.numUserID()))
        return {};
    deposits.clear();
    return fuvClsCarToSell::vehicleFromCar(*finder.car());
}

} // namespace fuvClsMainFormWizardHostParts

fuvClsMainFormWizardHost::fuvClsMainFormWizardHost(qevFrmMainForm& form)
    : QObject(&form), m_form(form), m_payoff(form.client(), form.numUserID())
{
    m_pages.setTradePayoffSource(&m_payoff);
    m_pages.setCarFinder([&form](QList<fuvClsDepositSource::Payment>& deposits) {
        return fuvClsMainFormWizardHostParts::findCarToSell(form, deposits);
    });
    m_pages.setCustomerChooser(
        [&form] { return fuvClsMainFormWizardHostParts::chooseCustomer(form); });
    m_wizard =
        std::make_unique<fuvClsContractWizDb>(fuvClsContractWizCfg::loadForWizard(), m_pages, *this,
                                              form.client().getUnsubmittedContractPath());
    m_wizard->setAppTitle(QStringLiteral("Contract Wizard"));
}

fuvClsMainFormWizardHost::~fuvClsMainFormWizardHost() = default;

MainFormFeatures::After fuvClsMainFormWizardHost::openNoteDeal(qevFrmMainForm& form,
                                                               qevClsErrorMsgs&)
{
    auto* host = new fuvClsMainFormWizardHost(form); // owned by the main window
    host->m_wizard->Show();
    form.hide();
    return MainFormFeatures::After::StayBusy;
}

MainFormFeatures::After fuvClsMainFormWizardHost::openUnsubmitted(qevFrmMainForm& form,
                                                                  qevClsErrorMsgs&)
{
    auto* window = new fuvFrmSubmitContracts(form, form.client().getUnsubmittedContractPath());
    window->show();
    window->grid()->setFocus();
    form.hide();
    return MainFormFeatures::After::StayBusy;
}

bool fuvClsMainFormWizardHost::reopen(qevFrmMainForm& form, const QString& path,
                                      fuvFrmSubmitContracts* returnTo)
{
    auto* host = new fuvClsMainFormWizardHost(form);
    if (!host->m_wizard->ImportContractFile(path)) {
        host->deleteLater();
        return false;
    }
    host->m_returnTo = returnTo;
    host->m_wizard->setReadOnly(true);
    host->m_wizard->Show();
    return true;
}

void fuvClsMainFormWizardHost::returnToMainForm(qevFrmMainForm& form)
{
    form.endBusy();
    form.show();
}

qint32 fuvClsMainFormWizardHost::submitContract(fuvClsContractWizDb& wizard)
{
    auto deal = std::make_unique<qevClsDeal>();
    fuvClsContractToDeal::fill(*deal, *wizard.Contract(), m_form.currentLocation());
    qevClsErrorMsgs errmsgs;
    if (!deal->verifyClass(errmsgs, false, false, false)) {
        MessageBox::show(QStringLiteral("The following errors were found with the contract "
                                        "values. : ") +
                             errmsgs.Display(),
                         QStringLiteral("Error."));
        return -1;
    }
    deal->setEnteredByID(m_form.numUserID());
    return storeDeal(std::move(deal), errmsgs);
}

qint32 fuvClsMainFormWizardHost::storeDeal(std::unique_ptr<qevClsDeal>, qevClsErrorMsgs&)
{
    // Storing a note deal needs the facade's addDeal, which the program does
    // not have yet; the contract's backup file is kept.
    MessageBox::error(QStringLiteral("This contract cannot be stored as a deal in this version of "
                                     "the program."));
    return 0;
}

qint32 fuvClsMainFormWizardHost::removeContract(fuvClsContractWizDb&, qint32 stockNumber)
{
    qevClsErrorMsgs errmsgs;
    if (m_form.client().removeDeal(stockNumber, m_form.numUserID(), errmsgs)) {
        MessageBox::success(QStringLiteral("Deal removed from database!"));
        if (m_storedStock == stockNumber)
            m_storedStock = 0;
        return 1;
    }
    MessageBox::error(QStringLiteral("Deal NOT removed, an error has occurred: ") +
                      errmsgs.Display());
    return -3;
}

bool fuvClsMainFormWizardHost::queryUnload(fuvClsContractWizDb&)
{
    return false;
}

void fuvClsMainFormWizardHost::unload(fuvClsContractWizDb&)
{
    const qint32 stored = m_storedStock;
    if (m_returnTo) {
        m_returnTo->contractWizardClosed();
        m_returnTo->Reload();
    } else {
        returnToMainForm(m_form);
    }
    if (stored > 0)
        startCompanionProgram(stored);
    // The wizard is still inside its own call: let it return first.
    deleteLater();
}

void fuvClsMainFormWizardHost::startCompanionProgram(qint32 stockNumber) const
{
    QString reason;
    if (!fuvClsCompanionProgram(fuvClsCompanionProgram::configuredPath())
             .start(stockNumber, &reason))
        MessageBox::error(reason);
}
