#pragma once

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>

class AccountingServices;
class JournalPartyChooser;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QFrame;
class QTableWidget;
class fuvCtlNumberBox;
class qevClsAccount;
class qevClsAccountDetail;
class qevClsAccountList;
class qevClsBucketList;
class qevClsCompany;
class qevClsErrorMsgs;
class qevClsQBItemList;
class qevCtrlAcctListCombo;
class qevclsAccountDetailList;

// The chart of accounts: the chart or one account's register lines, an
// account page to add or edit an account, the binding of posting roles to
// accounts and of the program's items to QuickBooks items.
class qevFrmAccounts : public QDialog {
    Q_OBJECT
public:
    // What a record window did to the record behind a register line.
    enum class DrillResult { Unchanged, Updated, Removed };
    // Opens the record behind a line in its own window for that record
    // alone, then brings the line up to date (Updated) or says the record
    // no longer belongs to the shown account (Removed).
    using DrillDown = std::function<DrillResult(qevClsAccountDetail& line, qint32 shownAccountId,
                                                QWidget* parent)>;

    qevFrmAccounts(AccountingServices& services, JournalPartyChooser* chooser,
                   QWidget* parent = nullptr);
    ~qevFrmAccounts() override;

    // The windows of checks (4), deposits (1), investments (2) and bank
    // deposits (5) register here as they become part of the program.
    void setDrillDown(qint32 kind, DrillDown drillDown);

    // The payee the company chooser sets when it is used for one; the
    // window keeps it and reads nothing from it.
    std::shared_ptr<qevClsCompany> vendor;

    qint32 viewMode() const { return m_viewMode; }
    qint32 shownAccountId() const { return m_shownAccountId; }
    const std::shared_ptr<qevclsAccountDetailList>& accountDetails() const { return m_details; }

    // The handlers, as the user reaches them.
    void resetClicked();
    void showDetailsClicked();
    void gridDoubleClicked();
    void newAccount();
    void editAccount();
    void cancelPage();
    void nextClicked();
    void okClicked();
    void bucketChosen();
    void associateClicked();
    void associateItemsClicked();

    QTabWidget* tabs() const { return m_tabs; }
    QTableWidget* grdAccountList() const { return m_grdAccountList; }
    QTableWidget* grdAssociatedAccounts() const { return m_grdAssociatedAccounts; }
    QTableWidget* grdAssociatedItem() const { return m_grdAssociatedItem; }
    QComboBox* cboBucket() const { return m_cboBucket; }
    QComboBox* cboDXMItem() const { return m_cboDXMItem; }
    QComboBox* cboAccountType() const { return m_cboAccountType; }
    QComboBox* cboParentAccount() const { return m_cboParentAccount; }
    qevCtrlAcctListCombo* cboAccount() const { return m_cboAccount; }
    QLineEdit* txtAcctName() const { return m_txtAcctName; }
    QLineEdit* txtAcctDescription() const { return m_txtAcctDescription; }
    QLineEdit* txtNumber() const { return m_txtNumber; }
    QLineEdit* txtNote() const { return m_txtNote; }
    QLineEdit* txtBankAcctNum() const { return m_txtBankAcctNum; }
    QLineEdit* txtQbItem() const { return m_txtQbItem; }
    QCheckBox* chkInactive() const { return m_chkInactive; }
    QGroupBox* fmeAccountList() const { return m_fmeAccountList; }
    QGroupBox* fmeAddAccount() const { return m_fmeAddAccount; }
    QGroupBox* fmeOpeningBallance() const { return m_fmeOpeningBallance; }
    QGroupBox* fmeAccountNumber() const { return m_fmeAccountNumber; }
    QGroupBox* fmeNote() const { return m_fmeNote; }
    QLabel* lblAccountNumber() const { return m_lblAccountNumber; }
    QPushButton* cmdShowDetails() const { return m_cmdShowDetails; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape on the account page is the page's Cancel; on the chart it
    // closes the window.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildAccountsTab(QWidget* tab);
    void buildBucketsTab(QWidget* tab);
    void buildItemsTab(QWidget* tab);
    void loadAccounts();
    void writeChart(bool withProgress);
    // The chart is first written before the window is laid out, when the
    // grid has no width of its own yet: its columns share the grid as shown.
    bool m_chartSized = false;
    void coverGrid(bool cover);
    void setViewMode(qint32 mode);
    void typeChosen();
    void parentChosen();
    // Reads the accounts of the working account's type, then lists them.
    void fillParents(qint32 select);
    // Lists the accounts read last as the parent pick list, with the account
    // whose id is select chosen and marked.
    void listParents(qint32 select);
    // Fills the parent list with the account of the id marked and chosen;
    // the position chosen, -1 for none. Runs no parent choice.
    qint32 refillParents(qint32 select);
    void refillRoles(const qevClsBucketList& bound);
    void refillItems(const qevClsQBItemList& mapped);
    // A binding: the checks' messages in one box, else the store, then
    // "Associated!" or the store's messages. Binding an account that holds
    // another role moves that role to the new one.
    void runAssociation(const std::function<void(qevClsErrorMsgs&)>& check,
                        const std::function<bool(qevClsErrorMsgs&)>& store);
    qint32 currentAccountRow() const;
    DrillResult openJournalEntry(qevClsAccountDetail& line);

    AccountingServices& m_services;
    JournalPartyChooser* m_chooser;
    QHash<qint32, DrillDown> m_drillDowns;

    std::shared_ptr<qevClsAccount> m_account;
    std::shared_ptr<qevClsAccountList> m_accountlist;
    std::shared_ptr<qevClsAccountList> m_parentAccountList;
    QStringList m_parentNameList;
    std::shared_ptr<qevclsAccountDetailList> m_details;
    std::unique_ptr<qevClsBucketList> m_roles;
    std::unique_ptr<qevClsQBItemList> m_items;
    qint32 m_shownAccountId = -1;
    qint32 m_viewMode = 0;
    qint32 m_editedId = -1;
    bool m_fillingParents = false;

    QTabWidget* m_tabs = nullptr;
    QGroupBox* m_fmeAccountList = nullptr;
    QTableWidget* m_grdAccountList = nullptr;
    // Laid over the grid while the grid is rewritten.
    QFrame* m_fmeHide = nullptr;
    QPushButton* m_cmdShowDetails = nullptr;
    QGroupBox* m_fmeAddAccount = nullptr;
    QLabel* m_lblPageTitle = nullptr;
    QComboBox* m_cboAccountType = nullptr;
    QLineEdit* m_txtAcctName = nullptr;
    QLineEdit* m_txtAcctDescription = nullptr;
    QLineEdit* m_txtNumber = nullptr;
    QCheckBox* m_chkHasParent = nullptr;
    QComboBox* m_cboParentAccount = nullptr;
    QLineEdit* m_txtParentAccount = nullptr;
    QCheckBox* m_chkInactive = nullptr;
    QGroupBox* m_fmeOpeningBallance = nullptr;
    fuvCtlNumberBox* m_numOpenBallance = nullptr;
    QDateEdit* m_dtpOpenDate = nullptr;
    QGroupBox* m_fmeAccountNumber = nullptr;
    QLabel* m_lblAccountNumber = nullptr;
    QLineEdit* m_txtBankAcctNum = nullptr;
    QGroupBox* m_fmeNote = nullptr;
    QLineEdit* m_txtNote = nullptr;
    QPushButton* m_cmdNext = nullptr;
    QComboBox* m_cboBucket = nullptr;
    qevCtrlAcctListCombo* m_cboAccount = nullptr;
    QTableWidget* m_grdAssociatedAccounts = nullptr;
    QComboBox* m_cboDXMItem = nullptr;
    QLineEdit* m_txtQbItem = nullptr;
    QTableWidget* m_grdAssociatedItem = nullptr;
    QProgressBar* m_progress = nullptr;
    QMenu* m_menu = nullptr;
};
