#pragma once

#include <QDialog>
#include <array>
#include <memory>

class FundsChoosers;
class FundsServices;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class fuvCtlNumberBox;
class qevClsBuisnessInvestment;
class qevClsCompany;
class qevClsFee;
class qevClsPerson;
class qevClsTransaction;
class qevCtrlAcctListCombo;

// One window for three movements of the dealership's own money: a fund
// transfer between two accounts (formAction 1), a bank fee (2) and an owner
// investment (3). In edit mode the stored record is rewritten, or deleted
// with its panel's Delete box ticked. Below the panels: the balances and
// outstanding checks of the chosen account(s).
class qevFrmTransferFunds : public QDialog {
    Q_OBJECT
public:
    qevFrmTransferFunds(FundsServices& services, FundsChoosers& choosers,
                        QWidget* parent = nullptr);
    ~qevFrmTransferFunds() override;

    int formAction() const { return m_formAction; }
    void setFormAction(int action);
    bool edit() const { return m_edit; }
    void setEdit(bool edit);
    void Reset();
    void fillFromFee();
    void fillFromInvestment();
    void fillFromFundTransfer();

    std::shared_ptr<qevClsTransaction> fundTransfer;
    std::shared_ptr<qevClsFee> Fee;
    std::shared_ptr<qevClsBuisnessInvestment> investment;
    std::shared_ptr<qevClsPerson> cust;
    std::shared_ptr<qevClsCompany> vendor;
    // Closes the window after one successful investment save or deletion.
    bool allowOneOnly = false;

    void transferFunds();
    void addFee();
    void addInvestment();
    void getInvestor();
    void getBallanceInfo(int panel);

    qevCtrlAcctListCombo* cboAccount(int panel) const { return m_cboAccount.at(panel); }
    qevCtrlAcctListCombo* cboTransferTo() const { return m_cboTransferTo; }
    QDateEdit* dateBox(int panel) const { return m_dates.at(panel); }
    fuvCtlNumberBox* amountBox(int panel) const { return m_amounts.at(panel); }
    QLineEdit* txtDescription() const { return m_txtDescription; }
    QLineEdit* txtInvestor() const { return m_txtInvestor; }
    QRadioButton* optCustomer() const { return m_optCustomer; }
    QRadioButton* optVendor() const { return m_optVendor; }
    QPushButton* actionButton(int panel) const { return m_actionButtons.at(panel); }
    QCheckBox* chkDelete(int panel) const { return m_chkDelete.at(panel); }
    QCheckBox* chkDoNotListOutstandingChecks(int panel) const { return m_chkNoList.at(panel); }
    QGroupBox* panel(int index) const { return m_panels.at(index); }
    fuvCtlNumberBox* numTodaysBallance(int i) const { return m_today.at(i); }
    fuvCtlNumberBox* numBallanceYesterday(int i) const { return m_yesterday.at(i); }
    QTableWidget* grdOutstandingChecks(int i) const { return m_grids.at(i); }
    // Whether the balance panel's figures are shown (its cover hidden).
    bool ballanceShown(int i) const;
    bool noOutstandingShown(int i) const;
    bool outstandingFrameShown(int i) const;

private:
    void build();
    void accountChosen(int panel);
    void showBallancePanel(int i, bool shown);
    void finishedOnce();

    FundsServices& m_services;
    FundsChoosers& m_choosers;
    int m_formAction = 0;
    bool m_edit = false;
    std::array<QGroupBox*, 3> m_panels{};
    std::array<qevCtrlAcctListCombo*, 3> m_cboAccount{};
    std::array<QDateEdit*, 3> m_dates{};
    std::array<fuvCtlNumberBox*, 3> m_amounts{};
    std::array<QPushButton*, 3> m_actionButtons{};
    std::array<QCheckBox*, 3> m_chkDelete{};
    std::array<QCheckBox*, 3> m_chkNoList{};
    qevCtrlAcctListCombo* m_cboTransferTo = nullptr;
    QLineEdit* m_txtDescription = nullptr;
    QLineEdit* m_txtInvestor = nullptr;
    QRadioButton* m_optCustomer = nullptr;
    QRadioButton* m_optVendor = nullptr;
    std::array<QStackedWidget*, 2> m_covers{};
    std::array<fuvCtlNumberBox*, 2> m_today{};
    std::array<fuvCtlNumberBox*, 2> m_yesterday{};
    std::array<QGroupBox*, 2> m_outstandingFrames{};
    std::array<QStackedWidget*, 2> m_noOutstanding{};
    std::array<QTableWidget*, 2> m_grids{};
    QWidget* m_ballanceArea = nullptr;
    QLabel* m_fmeNoBallance = nullptr;
    QProgressBar* m_progress = nullptr;
};
