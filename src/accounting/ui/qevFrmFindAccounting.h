#pragma once

#include "inventory/PickerReceivers.h"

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
class fuvCtlNumberBox;
class qevClsBuisnessInvestment;
class qevClsCompany;
class qevClsDeal;
class qevClsFee;
class qevClsPerson;
class qevClsPreferences;
class qevClsTransaction;
class qevCtrlAcctListCombo;

// Finds a stored fund transfer (action 1), fee (2), investment (3) or
// register transaction (4 and 5) by optional filters. One match opens at
// once, several are listed to choose from; a fund transfer, fee or
// investment opens in the Transfer Funds window for editing, a transaction
// in the transaction window (4) or goes back to the opener, closing this
// window (5). While open it takes what the record pickers hand to the
// accounting search: the chosen vehicle and the chosen record of a list.
class qevFrmFindAccounting : public QDialog, public DealReceiver, public AccountingRecordReceiver {
    Q_OBJECT
public:
    qevFrmFindAccounting(FundsServices& services, FundsChoosers& choosers,
                         QWidget* parent = nullptr);
    ~qevFrmFindAccounting() override;

    int action() const { return m_action; }
    void setAction(int action);

    std::shared_ptr<qevClsTransaction> fundTransfer;
    std::shared_ptr<qevClsFee> Fee;
    std::shared_ptr<qevClsBuisnessInvestment> investment;
    std::shared_ptr<qevClsTransaction> Transaction;
    std::shared_ptr<qevClsPerson> cust;
    std::shared_ptr<qevClsCompany> vendor;
    // The vehicle filter; a deal of stock number -1 for none.
    std::shared_ptr<qevClsDeal> vehicle;
    // The program preferences (the main window's), set by the opener: the
    // check window of a found transaction reads the last used account from
    // them and stores the one it closes with.
    qevClsPreferences* prefs = nullptr;

    void receiveDeal(qint32 action, std::shared_ptr<qevClsDeal> deal) override;
    void receiveTransaction(qint32 action, std::shared_ptr<qevClsTransaction> transaction) override;
    void receiveFee(std::shared_ptr<qevClsFee> fee) override;
    void receiveInvestment(std::shared_ptr<qevClsBuisnessInvestment> investment) override;

    void search(int button);
    void getPayee();
    void selectVehicle();

    qevCtrlAcctListCombo* cboAccount() const { return m_cboAccount; }
    fuvCtlNumberBox* numAmtGT() const { return m_numAmtGT; }
    fuvCtlNumberBox* numAmtLT() const { return m_numAmtLT; }
    QCheckBox* chkUseAmount() const { return m_chkUseAmount; }
    QDateEdit* dtpDateGT() const { return m_dtpDateGT; }
    QDateEdit* dtpDateLT() const { return m_dtpDateLT; }
    QCheckBox* chkUseDate() const { return m_chkUseDate; }
    QLineEdit* txtDescription() const { return m_txtDescription; }
    QLineEdit* txtPayee() const { return m_txtPayee; }
    QLineEdit* txtVehicle() const { return m_txtVehicle; }
    QLineEdit* numMinCheck() const { return m_numMinCheck; }
    QLineEdit* numMaxCheck() const { return m_numMaxCheck; }
    QCheckBox* chkuseCheckNumber() const { return m_chkUseCheckNumber; }
    QRadioButton* optCust() const { return m_optCust; }
    QRadioButton* optVendor() const { return m_optVendor; }
    QPushButton* cmdSearch(int i) const { return m_cmdSearch.at(i); }
    QGroupBox* fmePayeeType() const { return m_fmePayeeType; }
    QGroupBox* fmeTransaction() const { return m_fmeTransaction; }
    bool checkNumbersShown() const;

private:
    void build();
    void openSelected();
    void accountChosen();
    void dropPayee();
    void takePickerCodes();
    void giveBackPickerCodes();

    FundsServices& m_services;
    FundsChoosers& m_choosers;
    int m_action = 0;
    qevCtrlAcctListCombo* m_cboAccount = nullptr;
    fuvCtlNumberBox* m_numAmtGT = nullptr;
    fuvCtlNumberBox* m_numAmtLT = nullptr;
    QCheckBox* m_chkUseAmount = nullptr;
    QDateEdit* m_dtpDateGT = nullptr;
    QDateEdit* m_dtpDateLT = nullptr;
    QCheckBox* m_chkUseDate = nullptr;
    QLabel* m_lblDescription = nullptr;
    QLineEdit* m_txtDescription = nullptr;
    QGroupBox* m_fmePayeeType = nullptr;
    QRadioButton* m_optCust = nullptr;
    QRadioButton* m_optVendor = nullptr;
    QLineEdit* m_txtPayee = nullptr;
    QGroupBox* m_fmeTransaction = nullptr;
    QWidget* m_checkNumbers = nullptr;
    QLineEdit* m_numMinCheck = nullptr;
    QLineEdit* m_numMaxCheck = nullptr;
    QCheckBox* m_chkUseCheckNumber = nullptr;
    QLineEdit* m_txtVehicle = nullptr;
    std::array<QPushButton*, 5> m_cmdSearch{};
    QProgressBar* m_progress = nullptr;
    // Who held the picker codes before this window took them.
    DealReceiver* m_vehicleBefore = nullptr;
    DealReceiver* m_vehicleRowBefore = nullptr;
    AccountingRecordReceiver* m_recordsBefore = nullptr;
};
