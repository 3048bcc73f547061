#pragma once

#include "contract/fuvClsDepositSource.h"
#include "contract/fuvClsSelectVehiclePage.h"
#include "contract/ui/fuvFrmWizardPageWindow.h"
#include "contract/ui/fuvModWizardPageLook.h"

#include <QHash>
#include <array>
#include <functional>

class QFrame;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class fuvClsAmountFinanced;
class fuvClsDepositList;
class fuvClsPerson;
class fuvClsVehicle;

// Page 3 of the contract wizard: the car being sold, shown read-only once
// chosen, with the Search Inventory button that chooses it.
class fuvFrmSelectVehicle : public fuvFrmWizardPageWindow<fuvClsSelectVehiclePage> {
    Q_OBJECT
public:
    explicit fuvFrmSelectVehicle(QWidget* parent = nullptr);
    ~fuvFrmSelectVehicle() override;

    void setReadOnly(bool readOnly) override;
    bool ReadOnly() const { return m_readOnly; }
    // The contract's parts, read and written straight through.
    QSharedPointer<fuvClsPerson> Buyer1() const;
    void setBuyer1(QSharedPointer<fuvClsPerson> buyer);
    QSharedPointer<fuvClsPerson> Buyer2() const;
    void setBuyer2(QSharedPointer<fuvClsPerson> buyer);
    QSharedPointer<fuvClsAmountFinanced> AmountFinanced() const;
    QSharedPointer<fuvClsVehicle> vehicle() const;
    void setVehicle(QSharedPointer<fuvClsVehicle> vehicle);
    void setDepositList(QSharedPointer<fuvClsDepositList> deposits) override;
    // The page's deposits (a new empty list on first read).
    QSharedPointer<fuvClsDepositList> DepositList();
    void cmdSearch_Click() override;
    // Search Inventory: the car picked and accepted, with the deposit
    // payments taken on it; none when nothing was taken.
    using CarFinder =
        std::function<QSharedPointer<fuvClsVehicle>(QList<fuvClsDepositSource::Payment>& deposits)>;
    void setCarFinder(CarFinder finder) { m_finder = std::move(finder); }
    // Lists the deposits taken on the chosen car; those paid by a buyer are
    // credited to the contract at once.
    void depositsFromPayments(const QList<fuvClsDepositSource::Payment>& payments);
    // Who paid a deposit, as the list shows it: "Customer 1" or "Customer 2"
    // for a buyer of the contract, else the payer's name.
    QSharedPointer<fuvClsPerson>
    depositorFromCustomer(const fuvClsDepositSource::Payment& payment) const;

    // The refresh from the contract, run by its change event.
    void m_Contract_Change();

protected:
    void contractChanged() override;
    void closeRequested(bool* cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addDetail(const QString& box, const QString& label, const QString& caption, int row,
                         int column);
    void SetSpanish();
    QWidget* buildDeposits();
    void showDeposits();
    void depositChecked(QTableWidgetItem* item);
    // Each row's check shows whether its deposit is selected.
    void syncDepositChecks();
    void applyInventoryTaxRate();
    // Where the user goes on: the search without a car, else the deposits,
    // else Next.
    void setFocusForState();
    void showNoDeposits();
    // While the inventory is searched the page can be neither left nor closed.
    void setSearching(bool searching);

    QSharedPointer<fuvClsDepositList> m_deposits;
    CarFinder m_finder;
    QFrame* m_details = nullptr;
    QLabel* m_noVehicle = nullptr;
    QPushButton* m_cmdSearch = nullptr;
    QLabel* m_lblSearch = nullptr;
    QLabel* m_lblLoadingVehicle = nullptr;
    QHash<QString, QLineEdit*> m_boxes;
    QLabel* m_lblBuyerDetails = nullptr;
    QLabel* m_lblVehicle = nullptr;
    fuvModWizardPageLook::NavigationRow m_nav;
    QMetaObject::Connection m_changeConnection;
    bool m_readOnly = false;
    bool m_updatingDeposits = false;
    bool m_searching = false;
    bool m_noDepositsShown = false;
    std::array<bool, 4> m_navEnabled{true, true, true, true};
    QLabel* lblDepositList = nullptr;
    QLabel* lblNoDeposits = nullptr;
    QFrame* fraDepositList = nullptr;
    QTableWidget* flxDepositList = nullptr;
    QLabel* numNetDeposits = nullptr;
    QLabel* lblTotalDeposits = nullptr;
    QLabel* numSelectedDeposits = nullptr;
    QWidget* fraVehicleDeposits = nullptr;
};
