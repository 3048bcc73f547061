#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class CheckServices;
class QLabel;
class fuvCtlNumberBox;
class qevClsTransaction;
class qevClsTransactionList;
class qevCtrlAcctListCombo;
class qevCtrlCheckedGrid;

// Print Checks: the checks still to be printed of a bank account, each
// ticked; OK numbers the ticked ones from the first number, previews them
// one a page and, once the user says they printed, saves them as printed.
class qevFrmPrintChecks : public QDialog {
    Q_OBJECT
public:
    using Printer = std::function<void(const std::vector<std::shared_ptr<qevClsTransaction>>&)>;

    qevFrmPrintChecks(CheckServices& services, QWidget* parent = nullptr);
    ~qevFrmPrintChecks() override;
    // Cancel, Exit and Escape do nothing while the window is at work.
    void reject() override;

    // The opener's list: both see the same changes.
    std::shared_ptr<qevClsTransactionList> checks;
    // Shows the checks for printing; the check preview unless a test sets
    // its own.
    Printer print;

    void loadChecks();
    void okClicked();
    void selectAll(bool ticked);

    qevCtrlAcctListCombo* accountBox() const { return m_account; }
    fuvCtlNumberBox* firstNumber() const { return m_number; }
    qevCtrlCheckedGrid* grid() const { return m_grid; }
    QLabel* summary() const { return m_summary; }

private:
    void showSummary();
    void refetch(qint32 accountId);

    CheckServices& m_services;
    qevCtrlAcctListCombo* m_account = nullptr;
    fuvCtlNumberBox* m_number = nullptr;
    qevCtrlCheckedGrid* m_grid = nullptr;
    QLabel* m_summary = nullptr;
};
