#pragma once

#include "inventory/VehicleSearch.h"

#include <QDialog>
#include <QHash>
#include <array>
#include <functional>
#include <memory>

class GridCopyAnchor;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTableWidget;
class RecordPickerServices;
class qevClsAccountDeposits;
class qevClsCashedChecks;
class qevClsBuisnessInvestmentList;
class qevClsDealList;
class qevClsFeeList;
class qevClsCompanyList;
class qevClsMiscRecords;
class qevClsPaymentGroupList;
class qevClsOtherNameList;
class qevClsPersonList;
class qevClsRecieptList;
class qevClsTransactionList;
class qevClsRefundList;
class qevClsRepairList;
class fuvCtlNumberBox;
class GridSink;

// The shared record picker: a grid of deals, persons, deposits, receipts or
// money records with the current row's details below it. OK hands the chosen record to the window
// the action code names; in the vehicle layout View and Sort rebuild the grid.
class qevFrmQueryResults : public QDialog {
    Q_OBJECT
public:
    explicit qevFrmQueryResults(RecordPickerServices& services, QWidget* parent = nullptr);
    ~qevFrmQueryResults() override;

    const std::shared_ptr<qevClsDealList>& deallist() const { return m_deals; }
    void setDeallist(std::shared_ptr<qevClsDealList> deals);
    const std::shared_ptr<qevClsPaymentGroupList>& DepositList() const { return m_deposits; }
    void setDepositList(std::shared_ptr<qevClsPaymentGroupList> deposits);
    const std::shared_ptr<qevClsPersonList>& PersonList() const { return m_persons; }
    void setPersonList(std::shared_ptr<qevClsPersonList> persons);
    const std::shared_ptr<qevClsOtherNameList>& otherlist() const { return m_others; }
    void setOtherlist(std::shared_ptr<qevClsOtherNameList> others);
    const std::shared_ptr<qevClsRecieptList>& reciepts() const { return m_reciepts; }
    // The receipt search's list and the total it shows.
    void setReciepts(std::shared_ptr<qevClsRecieptList> reciepts, double total);
    // The deposit window's saved deposits (actions 23 and 35) and cashed
    // checks (action 58).
    const std::shared_ptr<qevClsAccountDeposits>& accountDeposits() const
    {
        return m_accountDeposits;
    }
    void setAccountDeposits(std::shared_ptr<qevClsAccountDeposits> deposits);
    const std::shared_ptr<qevClsCashedChecks>& cashedCheckList() const { return m_cashedChecks; }
    void setCashedCheckList(std::shared_ptr<qevClsCashedChecks> checks);
    // The accounting search's lists: register transactions or fund
    // transfers, fees and investments.
    const std::shared_ptr<qevClsTransactionList>& transactionList() const { return m_transactions; }
    void setTransactionList(std::shared_ptr<qevClsTransactionList> transactions);
    const std::shared_ptr<qevClsFeeList>& feeList() const { return m_fees; }
    void setFeeList(std::shared_ptr<qevClsFeeList> fees);
    const std::shared_ptr<qevClsBuisnessInvestmentList>& investmentList() const
    {
        return m_investments;
    }
    void setInvestmentList(std::shared_ptr<qevClsBuisnessInvestmentList> investments);
    // The company, misc-charge, repair and refund layouts' lists.
    const std::shared_ptr<qevClsCompanyList>& companyList() const { return m_companies; }
    void setCompanyList(std::shared_ptr<qevClsCompanyList> companies);
    const std::shared_ptr<qevClsMiscRecords>& miscList() const { return m_miscs; }
    void setMiscList(std::shared_ptr<qevClsMiscRecords> miscs);
    const std::shared_ptr<qevClsRepairList>& repairlist() const { return m_repairs; }
    void setRepairlist(std::shared_ptr<qevClsRepairList> repairs);
    const std::shared_ptr<qevClsRefundList>& refundlist() const { return m_refunds; }
    void setRefundlist(std::shared_ptr<qevClsRefundList> refunds);

    bool loading = false;
    bool disabled = false;
    bool confirmed = false;
    bool editSuccesful = false;
    double numUser = 0;
    bool hidePrices = false;

    qint32 action() const { return m_action; }
    // Also selects the action's layout, when it has one.
    void setAction(qint32 action);
    qint32 ToShow() const { return m_toShow; }
    void setToShow(qint32 layout);

    // A search's list with its column switches, the grid written once.
    void setDeallist(std::shared_ptr<qevClsDealList> deals, const VehicleSearch::Options& options,
                     bool server);
    void showDealCount(qint32 count, double remainingPrincipal);
    void pickfirstInGrid();
    // Puts the Spanish captions on the window passed in.
    void SetSpanish(qevFrmQueryResults& theform) const;
    // The stock number of the deal the panel shows, -1 before any.
    double numStockNum() const { return m_numStockNum; }
    // The grid's current data row (1 for the first), 0 with none.
    int currentRow() const;

    // The OK button.
    void ok();
    // The pop-up's Remove Other Payment, on the grid's current row.
    void removeOther();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Each time the window becomes active the receipts total follows the
    // layout.
    void changeEvent(QEvent* event) override;

private:
    void buildVehicleFrame();
    void buildPersonFrame();
    void buildDepositFrame();
    void buildRecieptFrame();
    void buildAccountDepositFrame();
    void buildCashedCheckFrame();
    void showAccountDeposit(int row);
    void showCashedCheck(int row);
    void buildFeeFrame();
    void buildInvestmentFrame();
    void showFee(int row);
    void showInvestment(int row);
    // The company, misc-charge, repair and refund layouts, in a file of their own.
    void buildCompanyFrame();
    void buildRepairFrame();
    void showCompany(int row);
    void showRepair(int row);
    void makeChargeLists();
    void fillChargeGrid(GridSink& grid);
    void showReciept(int row);
    void printReciepts();
    void showReceiptTotal();
    QGroupBox* emptyFrame(const char* name, const QString& caption);
    void buildMenus();
    void fillGrid();
    void widenColumnsToContents();
    // The search's column switches, check marks and enable switches,
    // without writing the grid.
    void chooseColumns(const VehicleSearch::Options& options, bool server);
    void rowClick();
    void showVehicle(int row);
    void showPerson(int row);
    void showDeposit(int row);
    void showOtherName(int row);
    void showCustomerIsCompany();
    void viewClicked(QAction* item, qint32 column);
    void sortBy(qint32 key);
    // Changes the list, then writes the grid again while the window is busy.
    void rebuildGrid(const std::function<void()>& change);
    void refillPersons();
    void searchName();
    void searchCompany();
    void label(const char* name, const QString& text);

    RecordPickerServices& m_services;
    std::shared_ptr<qevClsDealList> m_deals;
    std::shared_ptr<qevClsPaymentGroupList> m_deposits;
    std::shared_ptr<qevClsPersonList> m_persons;
    std::shared_ptr<qevClsOtherNameList> m_others;
    std::shared_ptr<qevClsRecieptList> m_reciepts;
    std::shared_ptr<qevClsAccountDeposits> m_accountDeposits;
    std::shared_ptr<qevClsCashedChecks> m_cashedChecks;
    std::shared_ptr<qevClsTransactionList> m_transactions;
    std::shared_ptr<qevClsFeeList> m_fees;
    std::shared_ptr<qevClsBuisnessInvestmentList> m_investments;
    std::shared_ptr<qevClsCompanyList> m_companies;
    std::shared_ptr<qevClsMiscRecords> m_miscs;
    std::shared_ptr<qevClsRepairList> m_repairs;
    std::shared_ptr<qevClsRefundList> m_refunds;
    qint32 m_action = 0;
    qint32 m_toShow = 0;
    // The layout whose lists the grid shows as they were last set, -1 when a
    // list was set without filling it: a layout chosen again after its list
    // was written (a long vehicle list) is not written twice.
    qint32 m_filledLayout = -1;
    double m_numStockNum = -1;
    GridCopyAnchor* m_copyAnchor = nullptr;

    QMenuBar* m_menus = nullptr;
    QMenu* m_mnuView = nullptr;
    QMenu* m_mnuSort = nullptr;
    QMenu* m_mnuRemoveOtherPopup = nullptr;
    QLabel* m_lblTotalrec = nullptr;
    fuvCtlNumberBox* m_nbxTotal = nullptr;
    fuvCtlNumberBox* m_numInvestmentAmount = nullptr;
    QHash<QString, QAction*> m_items;
    QTableWidget* m_grdResults = nullptr;
    QHash<QString, QWidget*> m_frames;
    QHash<QString, QLabel*> m_values;
    QLineEdit* m_txtNumOfResults = nullptr;
    QLineEdit* m_txtSearchLastName = nullptr;
    QLineEdit* m_txtSearchFirstNAme = nullptr;
    QLineEdit* m_txtSerchCompany = nullptr;
    std::array<QGroupBox*, 2> m_fmeCustomerIsCompany{};
    QLineEdit* m_txtCarDescription = nullptr;
    QLineEdit* m_txtDepositNumber = nullptr;
    QLineEdit* m_txtCompanyName = nullptr;
    QLineEdit* m_txtRepairDate = nullptr;
    QHash<QString, fuvCtlNumberBox*> m_repairCosts;
    QListWidget* m_lstParts = nullptr;
    QListWidget* m_lstServices = nullptr;
    QCheckBox* m_chkCharged = nullptr;
    QProgressBar* m_prgProgress = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdExit = nullptr;
};
