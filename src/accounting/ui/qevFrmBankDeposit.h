#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

class DepositChoosers;
class DepositServices;
class QDateEdit;
class QPushButton;
class QTableWidget;
class qevCtrlDeposit;
class qevClsBankDeposit;
class qevClsBankDepositList;
class qevCtrlAcctListCombo;

// "Bank Deposit": a misc bank deposit into one account from other accounts,
// line by line. A stored deposit is shown for reading and can be deleted.
class qevFrmBankDeposit : public QDialog {
    Q_OBJECT
public:
    // The choosers ask for a line's payer; without them the name stays empty.
    explicit qevFrmBankDeposit(DepositServices& services, QWidget* parent = nullptr,
                               DepositChoosers* choosers = nullptr);
    ~qevFrmBankDeposit() override;

    // The deposit being made or shown; never null.
    std::shared_ptr<qevClsBankDeposit> Deposit;
    // The results of the last search, handed to the find window and back.
    std::shared_ptr<qevClsBankDepositList> list;
    // Close after a successful delete (opened for one stored deposit).
    bool onceOnly = false;
    // The last search's filters, put back into the find window the next
    // time: amounts -1, dates 1/1/1900, positions and ids -1 when not set.
    double minAmt = -1;
    double maxAmt = -1;
    QDate minDate = EmptyDates::noDate();
    QDate maxDate = EmptyDates::noDate();
    qint32 acctid = -1;
    qint32 intoID = -1;
    qint32 custID = -1;
    qint32 vendID = -1;
    qint32 OtherId = -1;
    QString Payee;
    // Opens the find window over this window's list; without one, Find is
    // disabled.
    void setFindOpener(std::function<void(qevFrmBankDeposit&)> opener);

    // Shows Deposit (a stored deposit: no save, delete allowed).
    void fromDeposit();
    void clearForm();
    bool saveDeposit();
    void saveAndNew();
    void saveAndClose();
    void deleteDeposit();

    qevCtrlDeposit* lines() const { return m_lines; }
    qevCtrlAcctListCombo* depositTo() const { return m_depositTo; }

private:
    void setStored(bool stored);

    DepositServices& m_services;
    std::function<void(qevFrmBankDeposit&)> m_findOpener;
    qevCtrlAcctListCombo* m_depositTo = nullptr;
    QDateEdit* m_date = nullptr;
    qevCtrlDeposit* m_lines = nullptr;
};
