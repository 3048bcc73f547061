#pragma once

#include "contract/fuvClsSelectVehiclePage.h"
#include "contract/ui/fuvFrmWizardPageWindow.h"
#include "contract/ui/fuvModWizardPageLook.h"

#include <QHash>

class QFrame;
class QLineEdit;
class fuvClsDepositList;

// Page 3 of the contract wizard: the car being sold, shown read-only once
// chosen, with the Search Inventory button that chooses it.
class fuvFrmSelectVehicle : public fuvFrmWizardPageWindow<fuvClsSelectVehiclePage> {
    Q_OBJECT
public:
    explicit fuvFrmSelectVehicle(QWidget* parent = nullptr);
    ~fuvFrmSelectVehicle() override;

    void setReadOnly(bool readOnly) override;
    bool ReadOnly() const { return m_readOnly; }
    void setDepositList(QSharedPointer<fuvClsDepositList> deposits) override;
    QSharedPointer<fuvClsDepositList> DepositList() const { return m_deposits; }
    void searchInventory() override;

protected:
    void contractChanged() override;
    void closeRequested(bool* cancel) override;

private:
    QLineEdit* addDetail(const QString& box, const QString& label, const QString& caption, int row,
                         int column);
    void refresh();
    void setSpanish();

    QSharedPointer<fuvClsDepositList> m_deposits;
    QFrame* m_details = nullptr;
    QLabel* m_noVehicle = nullptr;
    QPushButton* m_cmdSearch = nullptr;
    QHash<QString, QLineEdit*> m_boxes;
    QLabel* m_lblBuyerDetails = nullptr;
    QLabel* m_lblVehicle = nullptr;
    fuvModWizardPageLook::NavigationRow m_nav;
    QMetaObject::Connection m_changeConnection;
    bool m_readOnly = false;
};
