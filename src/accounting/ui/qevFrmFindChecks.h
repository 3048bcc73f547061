#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class FindChecksServices;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;
class fuvCtlNumberBox;
class qevClsBankDepositList;
class qevClsCompany;
class qevClsDeal;
class qevClsJournalEntryList;
class qevClsOtherName;
class qevClsPerson;
class qevCtrlAcctListCombo;
class qevCtrlDate;
class qevFrmBankDeposit;
class qevFrmJournalEntry;
class qevFrmTransaction;
class qevclsAccountDetailList;

// The register's search window: the checks of a bank or card account (mode
// 0), the journal entries (mode 1) or the misc bank deposits (mode 2). Find lists the matches; a
// double-click or Go To shows the chosen one in the window that opened the search, and closing
// hands the criteria and the results back to that window, which puts them back the next time.
class qevFrmFindChecks : public QDialog {
    Q_OBJECT
public:
    // How the payee and vehicle filters are chosen. Each starts from an
    // empty record and answers true when the user chose one.
    struct Choosers {
        std::function<bool(QWidget*, qevClsPerson&)> customer;
        std::function<bool(QWidget*, qevClsCompany&)> vendor;
        std::function<bool(QWidget*, std::shared_ptr<qevClsOtherName>&)> other;
        // The chosen deal, or null.
        std::function<std::shared_ptr<qevClsDeal>(QWidget*)> vehicle;
    };

    enum Mode : qint32 { Checks = 0, JournalEntries = 1, BankDeposits = 2 };

    qevFrmFindChecks(FindChecksServices& services, Choosers choosers, QWidget* parent = nullptr);
    ~qevFrmFindChecks() override;

    qint32 Transaction() const { return m_mode; }
    void setTransaction(qint32 mode);

    std::shared_ptr<qevclsAccountDetailList> checkList;
    std::shared_ptr<qevClsJournalEntryList> jeList;
    std::shared_ptr<qevClsBankDepositList> bankDepositList;
    std::shared_ptr<qevClsDeal> deal;
    std::shared_ptr<qevClsPerson> cust;
    std::shared_ptr<qevClsCompany> vend;
    std::shared_ptr<qevClsOtherName> other;
    // The window that opened the search: the chosen record goes to it, and
    // the search is handed back to it on closing.
    qevFrmTransaction* checkWriter = nullptr;
    qevFrmJournalEntry* journal = nullptr;
    qevFrmBankDeposit* bankDepositWindow = nullptr;

    void clearForm();
    // Puts the bank-deposit window's last search back: its filters and its
    // results.
    void fromBankDepositWindow();
    void find();
    void findPayee();
    void getCar();
    // The record of the grid's current row, shown in the caller.
    void goTo();
    // Lays the mode's result list out in the grid.
    void showResults();

    QLineEdit* payeeBox() const { return m_txtPayee; }
    QRadioButton* customerOption() const { return m_optCust; }
    QRadioButton* vendorOption() const { return m_optVend; }
    QRadioButton* otherOption() const { return m_optOther; }
    qevCtrlDate* minDateBox() const { return m_dtpMinDate; }
    qevCtrlDate* maxDateBox() const { return m_dtpMaxDate; }
    QLineEdit* checkNoBox() const { return m_txtCheckNo; }
    QLineEdit* maxCheckNumBox() const { return m_txtMaxCheckNum; }
    fuvCtlNumberBox* amountBox() const { return m_numAmount; }
    fuvCtlNumberBox* maxAmountBox() const { return m_numMaxAmount; }
    qevCtrlAcctListCombo* bankAccountBox() const { return m_qevCtrlBankAcct; }
    qevCtrlAcctListCombo* accountBox() const { return m_cboAccount; }
    QLineEdit* vehicleBox() const { return m_txtVehicle; }
    QTableWidget* grid() const { return m_grdChecks; }
    QPushButton* button(const QString& name) const;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void moveEntryRows();
    void showAmount(fuvCtlNumberBox* box, bool shown);
    void amountLeft(fuvCtlNumberBox* box);
    void handBack();
    void handBackChecks();
    void handBackEntries();
    void handBackDeposits();

    FindChecksServices& m_services;
    Choosers m_choosers;
    qint32 m_mode = Checks;

    QLabel* m_lblPayee = nullptr;
    QLineEdit* m_txtPayee = nullptr;
    QPushButton* m_cmdFindPayee = nullptr;
    QRadioButton* m_optCust = nullptr;
    QRadioButton* m_optVend = nullptr;
    QRadioButton* m_optOther = nullptr;
    QLabel* m_lblDate = nullptr;
    qevCtrlDate* m_dtpMinDate = nullptr;
    qevCtrlDate* m_dtpMaxDate = nullptr;
    QLabel* m_lblNo = nullptr;
    QLineEdit* m_txtCheckNo = nullptr;
    QLineEdit* m_txtMaxCheckNum = nullptr;
    QLabel* m_lblAmount = nullptr;
    fuvCtlNumberBox* m_numAmount = nullptr;
    fuvCtlNumberBox* m_numMaxAmount = nullptr;
    QLabel* m_lblBankAccount = nullptr;
    qevCtrlAcctListCombo* m_qevCtrlBankAcct = nullptr;
    QLabel* m_lblAccount = nullptr;
    qevCtrlAcctListCombo* m_cboAccount = nullptr;
    QLabel* m_lblCar = nullptr;
    QLineEdit* m_txtVehicle = nullptr;
    QPushButton* m_cmdGetCar = nullptr;
    QLabel* m_to[3] = {};
    QTableWidget* m_grdChecks = nullptr;
    QGridLayout* m_rows = nullptr;
    bool m_entryRowsMoved = false;
    QWidget* m_fmeHide = nullptr;
    QProgressBar* m_prgProgress = nullptr;
};
