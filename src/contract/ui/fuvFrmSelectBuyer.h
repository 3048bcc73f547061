#pragma once

#include "contract/fuvClsContractWizPage.h"
#include "contract/fuvClsCoverageList.h"
#include "contract/fuvClsCustomerLookup.h"
#include "contract/ui/fuvFrmWizardPageWindow.h"
#include "contract/ui/fuvModWizardPageLook.h"

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QFrame;
class QKeyEvent;
class fuvFrmBuyerPanel;
class fuvClsInsurance;
class fuvClsPerson;
class qevClsPerson;

// Page 2 of the contract wizard: buyer 1, optionally buyer 2, and the
// insurance of the financed vehicle, all edited in the contract in place.
class fuvFrmSelectBuyer : public fuvFrmWizardPageWindow<fuvClsContractWizPage> {
    Q_OBJECT
public:
    explicit fuvFrmSelectBuyer(QWidget* parent = nullptr);
    ~fuvFrmSelectBuyer() override;

    void setReadOnly(bool readOnly) override;
    bool ReadOnly() const { return m_readOnly; }
    const fuvClsDataPairList& CoverageList() const { return m_coverages.entries(); }
    // The contract's buyers and insurance, read and written straight through.
    QSharedPointer<fuvClsPerson> Buyer1() const;
    void setBuyer1(QSharedPointer<fuvClsPerson> buyer);
    QSharedPointer<fuvClsPerson> Buyer2() const;
    void setBuyer2(QSharedPointer<fuvClsPerson> buyer);
    QSharedPointer<fuvClsInsurance> Insurance() const;
    // The customer last handed back by the customer chooser (an empty one
    // until then).
    std::shared_ptr<qevClsPerson> person() const { return m_person; }
    void setPerson(std::shared_ptr<qevClsPerson> person) { m_person = std::move(person); }
    fuvFrmBuyerPanel* buyerPanel(int buyer) const { return buyer == 1 ? m_buyer1 : m_buyer2; }
    // A buyer's particulars (not the SSN box) as a stored customer shows
    // them, or open to typing.
    void lockBuyer1();
    void unlockBuyer1();
    void lockBuyer2();
    void unlockBuyer2();
    // The stored customer with the number ("###-##-####"), or a new person
    // when there is none; a customer table that cannot be read is a failure.
    static fuvClsCustomerLookup::Result lookupBySSN(const QString& ssn);
    // The buyer's (1 or 2) question before a stored customer is changed.
    bool confirmEditCustomer(int buyer);
    // The customer chooser behind the Search buttons: the customer picked,
    // or none when the chooser was closed. Without one the buttons are hidden.
    using CustomerChooser = std::function<std::shared_ptr<qevClsPerson>()>;
    void setCustomerChooser(CustomerChooser chooser);
    // The refresh from the contract, run by its change event.
    void m_Contract_Change();

protected:
    void contractChanged() override;
    void closeRequested(bool* cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* buildInsurance();
    void fillCoverageList();
    // Selects the entry of the contract's coverage; a coverage the list does
    // not offer leaves the selection as it is.
    void showCoverage();
    void showInsurance();
    void coverageSelected();
    void writeInsurance(QObject* control, bool quiet);
    void editContract();
    void SetSpanish();
    void searchCustomer(int buyer);

    CustomerChooser m_chooser;
    std::shared_ptr<qevClsPerson> m_person;
    fuvClsCoverageList m_coverages;
    fuvFrmBuyerPanel* m_buyer1 = nullptr;
    fuvFrmBuyerPanel* m_buyer2 = nullptr;
    QFrame* m_insurance = nullptr;
    QComboBox* m_coverage = nullptr;
    QLineEdit* m_policyNumber = nullptr;
    QDateEdit* m_expiration = nullptr;
    QLineEdit* m_company = nullptr;
    QLineEdit* m_companyPhone = nullptr;
    QLineEdit* m_agent = nullptr;
    QLineEdit* m_agentPhone = nullptr;
    QLabel* m_lblBuyerDetails = nullptr;
    fuvModWizardPageLook::NavigationRow m_nav;
    QMetaObject::Connection m_changeConnection;
    bool m_readOnly = false;
    bool m_updating = false;
};
