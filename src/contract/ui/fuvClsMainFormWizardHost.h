#pragma once

#include "app/ui/MainFormFeatures.h"
#include "contract/fuvClsContractWizHost.h"
#include "contract/fuvClsFacadeTradePayoff.h"
#include "contract/ui/fuvFrmContractWizPages.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QWidget;
class fuvClsContractWizDb;
class fuvFrmSubmitContracts;
class qevClsDeal;
class qevFrmMainForm;

// The main window's side of an open contract wizard: it stores and removes
// the deal the wizard asks for, and when the wizard closes it brings the user
// back (to the main window, or to the Unsubmitted Contracts window the
// contract came from) and starts the companion program for a stored deal.
// It lives as long as its wizard and deletes itself after the wizard closed.
class fuvClsMainFormWizardHost : public QObject, public fuvClsContractWizHost {
    Q_OBJECT
public:
    // Note Deal: a new contract from the settings' template.
    static MainFormFeatures::After openNoteDeal(qevFrmMainForm& form, qevClsErrorMsgs& errmsgs);
    // Unsubmitted Contracts: the window listing the saved contracts.
    static MainFormFeatures::After openUnsubmitted(qevFrmMainForm& form, qevClsErrorMsgs& errmsgs);
    // Reopens a saved contract read-only; the window is shown again when the
    // wizard closes. False, with a message, when the file cannot be read.
    static bool reopen(qevFrmMainForm& form, const QString& path, fuvFrmSubmitContracts* returnTo);
    // Brings the user back to the main window (the Unsubmitted Contracts
    // window calls it when it closes).
    static void returnToMainForm(qevFrmMainForm& form);

    ~fuvClsMainFormWizardHost() override;

    fuvClsContractWizDb* wizard() const { return m_wizard.get(); }

    qint32 submitContract(fuvClsContractWizDb& wizard) override;
    qint32 removeContract(fuvClsContractWizDb& wizard, qint32 stockNumber) override;
    bool queryUnload(fuvClsContractWizDb& wizard) override;
    void unload(fuvClsContractWizDb& wizard) override;

private:
    explicit fuvClsMainFormWizardHost(qevFrmMainForm& form);
    void startCompanionProgram(qint32 stockNumber) const;
    // Stores a checked deal; the result as submitContract's.
    qint32 storeDeal(std::unique_ptr<qevClsDeal> deal, qevClsErrorMsgs& errmsgs);

    qevFrmMainForm& m_form;
    fuvClsFacadeTradePayoff m_payoff;
    fuvFrmContractWizPages m_pages;
    std::unique_ptr<fuvClsContractWizDb> m_wizard;
    QPointer<fuvFrmSubmitContracts> m_returnTo;
    // The stock number of the deal stored since the wizard opened; 0 when
    // none is (or it was removed again).
    qint32 m_storedStock = 0;
};
