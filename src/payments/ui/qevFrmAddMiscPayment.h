#pragma once

#include <QDialog>
#include <memory>

class PaymentDeskNavigator;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class fuvCtlNumberBox;
class qevClsDeal;
class qevClsMiscRecord;
class qevClsMiscRecords;
class qevClsVoreClient;

// The misc charges of one sold vehicle's account: the ledger rows, a new
// charge, a new due date for a charge, the removal of an unpaid late, misc
// or repossession fee, and the split of a charge into instalments. Every
// change goes through the facade for the logged-in employee.
class qevFrmAddMiscPayment : public QDialog {
    Q_OBJECT
public:
    qevFrmAddMiscPayment(qevClsVoreClient& client, PaymentDeskNavigator& navigator, qint32 user,
                         QWidget* parent = nullptr);
    ~qevFrmAddMiscPayment() override;

    // The chosen account's deal (stock number -1 for none), handed over by
    // the results window; only its stock number is used.
    std::shared_ptr<qevClsDeal> deal;
    // The chosen account's misc-ledger rows; a new list (the schedule
    // window's reload) replaces them and shows in the grid.
    qevClsMiscRecords& miscAccount() const { return *m_miscAccount; }
    void setMiscAccount(const qevClsMiscRecords& rows);
    bool accountChosen() const { return m_accountChosen; }
    // The employee at the desk (hidden).
    fuvCtlNumberBox* numUser() const { return m_numUser; }

    // The button's Click: lets the user pick the account and loads its rows.
    void chooseAccount();
    // Loads the rows of the stock number as the chosen account.
    void loadAccount(qint32 stockNumber);

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resetEntries();
    // Leaving the new amount or the payment number opens the way to the
    // Change Payment button.
    void newAmountLeft();
    void paymentNumberLeft();
    void enableEntries(bool enable);
    void showRows();
    void showGrid();
    // The ledger row of the grid's selected row, null for the heading or none.
    const qevClsMiscRecord* selectedCharge() const;
    bool releaseAccount();
    void addCharge();
    void changeDueDate();
    void removeCharge();
    void scheduleCharge();

    qint32 user() const;
    qint32 stock() const;

    qevClsVoreClient& m_client;
    PaymentDeskNavigator& m_navigator;
    bool m_accountChosen = false;
    std::unique_ptr<qevClsMiscRecords> m_miscAccount;

    QGroupBox* m_fmeNoAcctChosen = nullptr;
    QGroupBox* m_fmeNoCurrentMiscCharges = nullptr;
    QTableWidget* m_grdMiscTable = nullptr;
    QLineEdit* m_txtFor = nullptr;
    fuvCtlNumberBox* m_numAmount = nullptr;
    QDateEdit* m_calDueDate = nullptr;
    QPushButton* m_cmdAddMiscPayment = nullptr;
    QDateEdit* m_DTPnewDate = nullptr;
    fuvCtlNumberBox* m_numNewPaymentAmount = nullptr;
    fuvCtlNumberBox* m_numPaymentNumberToAddTo = nullptr;
    QPushButton* m_cmdChangePayment = nullptr;
    QPushButton* m_cmdSchedulePayment = nullptr;
    QPushButton* m_cmdRemoveMiscCharge = nullptr;
    QPushButton* m_cmdExit = nullptr;
    fuvCtlNumberBox* m_numUser = nullptr;
    // Kept hidden, without a role.
    QLineEdit* m_txtDueDate = nullptr;
    QLineEdit* m_txtNumber = nullptr;
    QLabel* m_Label1 = nullptr;
};
