#pragma once

#include <QDialog>
#include <memory>

class DepositServices;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class fuvCtlNumberBox;
class qevClsAccountDeposit;
class qevClsAccountList;
class qevCtrlAcctListCombo;

// "Make a Deposit": the undeposited payments of one location and kind with
// its cashed checks are loaded, trimmed, counted and marked as deposited.
class qevFrmDepositMoney : public QDialog {
    Q_OBJECT
public:
    explicit qevFrmDepositMoney(DepositServices& services, QWidget* parent = nullptr);
    ~qevFrmDepositMoney() override;

    // The deposit shown and stored; never null.
    std::shared_ptr<qevClsAccountDeposit> accountDeposit;
    // Close after one successful Mark As Deposited.
    bool onceOnly = false;

    void resetForm();
    void loadUndepositedPayments();
    void selectInGrid();
    void removeRecieptNumber();
    void removeAfterDate();
    void markAsDeposited();
    void printDepositRecord();

    QTableWidget* grid() const { return m_grid; }
    fuvCtlNumberBox* numberBox(const QString& name) const;

private:
    void redraw();
    void showTotals();
    void recomputeTally();
    void prepareSurplusBox();
    void applySurplusRules();
    void checkCardAmount();
    bool cards() const;

    DepositServices& m_services;
    std::shared_ptr<qevClsAccountList> m_bankAccountList;
    std::shared_ptr<qevClsAccountList> m_cardFeeAccountList;
    QTabWidget* m_tabs = nullptr;
    QTableWidget* m_grid = nullptr;
    QLabel* m_notice = nullptr;
    QComboBox* m_location = nullptr;
    QRadioButton* m_creditCard = nullptr;
    QRadioButton* m_other = nullptr;
    QWidget* m_removeFrame = nullptr;
    qevCtrlAcctListCombo* m_bankAccount = nullptr;
    qevCtrlAcctListCombo* m_surplusAccount = nullptr;
    QLabel* m_surplusLabel = nullptr;
    QDateEdit* m_depositDate = nullptr;
    QPushButton* m_print = nullptr;
    qint32 m_selectedIndex = -1;
    bool m_selectedIsCashedCheck = false;
    bool m_updating = false;
};
