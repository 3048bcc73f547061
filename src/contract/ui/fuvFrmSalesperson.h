#pragma once

#include "common/fuvClsDataPairList.h"
#include "contract/fuvClsContractWizPage.h"
#include "contract/fuvClsSalespersonList.h"
#include "contract/ui/fuvFrmWizardPageWindow.h"
#include "contract/ui/fuvModWizardPageLook.h"

class QComboBox;
class QLineEdit;
class fuvClsDataPair;

// Page 1 of the contract wizard: the salesperson of the note deal, chosen by
// salesperson ID from the current employees.
class fuvFrmSalesperson : public fuvFrmWizardPageWindow<fuvClsContractWizPage> {
    Q_OBJECT
public:
    explicit fuvFrmSalesperson(QWidget* parent = nullptr);
    ~fuvFrmSalesperson() override;

    void setReadOnly(bool readOnly) override;
    bool ReadOnly() const { return m_readOnly; }
    const fuvClsSalespersonList& salespeople() const { return m_list; }
    // Entry i of both lists is entry i of the salesperson box (entry 0 is
    // the empty line): the id pairs (the very pairs a contract takes) and
    // the names, both keyed by employee id.
    const fuvClsDataPairList& SalespersonIdList() const { return m_idList; }
    const fuvClsDataPairList& SalespersonNameList() const { return m_nameList; }
    // The contract's salesperson, read and written straight through.
    QSharedPointer<fuvClsDataPair> SalesPerson() const;
    void setSalesPerson(QSharedPointer<fuvClsDataPair> salesPerson);
    // The refresh from the contract, run by its change event.
    void m_Contract_Change();

protected:
    void contractChanged() override;
    void closeRequested(bool* cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillSalespersonList();
    void salespersonSelected(int index);
    void next();
    void cancelOrFinish(bool* cancel);
    void SetSpanish();

    fuvClsSalespersonList m_list;
    fuvClsDataPairList m_idList;
    fuvClsDataPairList m_nameList;
    QComboBox* m_cboSalespersonId = nullptr;
    QLineEdit* m_txtSalespersonName = nullptr;
    fuvModWizardPageLook::NavigationRow m_nav;
    QLabel* m_lblBuyerDetails = nullptr;
    QLabel* m_lblBuyer1 = nullptr;
    QLabel* m_lblSalespersonID = nullptr;
    QMetaObject::Connection m_changeConnection;
    bool m_readOnly = false;
    bool m_updating = false;
};
