#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class QLineEdit;
class QTableWidget;
class fuvCtlNumberBox;
class qevClsAccountList;
class qevClsBankDeposit;
class qevClsBankDepositLineList;
class qevClsCompany;
class qevClsOtherName;
class qevClsPerson;
class qevCtrlAcctListCombo;

// The lines of a misc bank deposit: a grid of Account, Amount and Name with
// the editors of the row being worked on. Leaving a row writes its values
// into its line; the name is the payer picked through the payer chooser,
// which leaves its choice in the program's shared parties.
class qevCtrlDeposit : public QWidget {
    Q_OBJECT
public:
    explicit qevCtrlDeposit(QWidget* parent = nullptr);
    ~qevCtrlDeposit() override;

    // Asks for a customer, a vendor or an other name; the choice lands in
    // the shared parties. Without it the name box opens nothing.
    std::function<void(QWidget*)> choosePayer;
    // The deposit whose list holds the committed lines; never null.
    std::shared_ptr<qevClsBankDeposit> Deposit;

    double depositTotal() const;
    int Row() const;
    // Makes the row current as a click on it does.
    void setRow(int row);
    void loadCtrl();
    void addLine();
    void Clear();
    // Writes the editors into the line of the row being edited and returns
    // the deposit's lines.
    qevClsBankDepositLineList& getList();
    // Shows the lines of Deposit, the first one in the editors.
    void fromDeposit();

    QTableWidget* grid() const { return m_grid; }
    qevCtrlAcctListCombo* accountEditor() const { return m_account; }
    fuvCtlNumberBox* amountEditor() const { return m_amount; }
    QLineEdit* nameEditor() const { return m_name; }

signals:
    void RowClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUp();
    void clickRow(int row);
    void commit();
    void place(int row);
    void accountPicked();
    void amountChanged();
    void nameChanged();
    void openChooser();
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);

    QTableWidget* m_grid = nullptr;
    qevCtrlAcctListCombo* m_account = nullptr;
    fuvCtlNumberBox* m_amount = nullptr;
    QLineEdit* m_name = nullptr;
    std::shared_ptr<qevClsAccountList> m_undepositedAccounts;
    std::shared_ptr<qevClsPerson> m_oldCust;
    std::shared_ptr<qevClsCompany> m_oldVend;
    std::shared_ptr<qevClsOtherName> m_oldOther;
    int m_editRow = 1;
    bool m_suppressEvents = false;
    bool m_choiceHeld = false;
};
