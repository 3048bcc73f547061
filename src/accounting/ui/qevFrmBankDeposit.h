#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class DepositServices;
class QDateEdit;
class QPushButton;
class QTableWidget;
class qevClsBankDeposit;
class qevClsBankDepositList;
class qevCtrlAcctListCombo;

// "Bank Deposit": a misc bank deposit into one account from other accounts,
// line by line. A stored deposit is shown for reading and can be deleted.
class qevFrmBankDeposit : public QDialog {
    Q_OBJECT
public:
    explicit qevFrmBankDeposit(DepositServices& services, QWidget* parent = nullptr);
    ~qevFrmBankDeposit() override;

    // The deposit being made or shown; never null.
    std::shared_ptr<qevClsBankDeposit> Deposit;
    // The results of the last search, handed to the find window and back.
    std::shared_ptr<qevClsBankDepositList> list;
    // Close after a successful delete (opened for one stored deposit).
    bool onceOnly = false;
    // Opens the find window over this window's list; without one, Find is
    // disabled.
    std::function<void(qevFrmBankDeposit&)> findOpener;

    // Shows Deposit (a stored deposit: no save, delete allowed).
    void fromDeposit();
    void clearForm();
    bool saveDeposit();
    void saveAndNew();
    void saveAndClose();
    void deleteDeposit();
    void addLine();

    QTableWidget* grid() const { return m_grid; }
    qevCtrlAcctListCombo* depositTo() const { return m_depositTo; }
    qevCtrlAcctListCombo* lineAccount(int row) const;

private:
    void setStored(bool stored);

    DepositServices& m_services;
    qevCtrlAcctListCombo* m_depositTo = nullptr;
    QDateEdit* m_date = nullptr;
    QTableWidget* m_grid = nullptr;
};
