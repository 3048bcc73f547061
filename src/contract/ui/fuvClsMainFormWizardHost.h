#pragma once

#include "app/ui/MainFormFeatures.h"
#include "contract/fuvClsContractWizHost.h"
#include "contract/fuvClsFacadeTradePayoff.h"
#include "contract/ui/fuvFrmContractWizPages.h"
#include "deal/ui/CashSaleFeatures.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;
class fuvClsContractWizDb;
class fuvClsNoteDealPrintouts;
class fuvFrmSubmitContracts;
class qevClsDeal;
class qevFrmMainForm;

// The main window's side of an open contract wizard: it stores and removes
// the deal the wizard asks for, and when the wizard closes it brings the user
// back (to the main window, or to the Unsubmitted Contracts window the
// contract came from), prints the papers of a stored deal and starts the
// companion program for it. It lives as long as its wizard and deletes itself
// after the wizard closed.
class fuvClsMainFormWizardHost : public QObject, public fuvClsContractWizHost {
    Q_OBJECT
public:
    // What the wizard and the bill of sale need beyond the facade.
    struct Services {
        // The payment desk takes the rest of a down payment above the
        // deposits; the bill of sale of a cash sale gets these as well.
        CashSaleFeatures::Services sale;
        // The papers of a stored note deal; none when the program has none.
        fuvClsNoteDealPrintouts* printouts = nullptr;
    };

    // Note Deal: a new contract from the settings' template.
    static MainFormFeatures::Opener noteDeal(Services services);
    // Unsubmitted Contracts: the window listing the saved contracts.
    static MainFormFeatures::Opener unsubmitted(Services services);
    // Edit/Remove Deal: a sold car's stored deal, read-only; a cash sale in
    // the bill of sale, a note deal in the wizard, where it can be removed.
    static MainFormFeatures::Opener editRemoveDeal(Services services);
    // Reopens a saved contract read-only; the window is shown again when the
    // wizard closes. False, with a message, when the file cannot be read.
    static bool reopen(qevFrmMainForm& form, const Services& services, const QString& path,
                       fuvFrmSubmitContracts* returnTo);
    // Reopens a saved cash sale ("BOS" file) in the bill-of-sale window,
    // shown modally. False, with a message, when the file cannot be read.
    static bool reopenCashSale(qevFrmMainForm& form, const Services& services, const QString& path);
    // Brings the user back to the main window.
    static void returnToMainForm(qevFrmMainForm& form);
    // The wizard's closing steps that hold without an open wizard, run when
    // the Unsubmitted Contracts window closes: back to the main window, the
    // buyers-guide flag cleared, the program's printer on the system's
    // default again (a sale or contract reopened from the list may have
    // printed on another).
    static void unsubmittedContractsClosed(qevFrmMainForm& form);

    ~fuvClsMainFormWizardHost() override;

    fuvClsContractWizDb* wizard() const { return m_wizard.get(); }

    qint32 submitContract(fuvClsContractWizDb& wizard, qevClsDeal& deal) override;
    qint32 removeContract(fuvClsContractWizDb& wizard, qint32 stockNumber) override;
    bool queryUnload(fuvClsContractWizDb& wizard) override;
    void unload(fuvClsContractWizDb& wizard) override;

private:
    fuvClsMainFormWizardHost(qevFrmMainForm& form, Services services);
    void startCompanionProgram(qint32 stockNumber) const;
    // Stores a checked deal; the result as submitContract's.
    qint32 storeDeal(qevClsDeal& deal, qevClsErrorMsgs& errmsgs);

    qevFrmMainForm& m_form;
    Services m_services;
    fuvClsFacadeTradePayoff m_payoff;
    fuvFrmContractWizPages m_pages;
    std::unique_ptr<fuvClsContractWizDb> m_wizard;
    QPointer<fuvFrmSubmitContracts> m_returnTo;
};
