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

    // Kept for whoever sets it; nothing here reads it.
    qint16 rowsVisible() const { return m_rowsVisible; }
    void setRowsVisible(qint16 rows) { m_rowsVisible = rows; }
    double depositTotal() const;
    int Row() const;
    // Makes the row current as a click on it does.
    void setRow(int row);
    // The grid's rows, the heading row included, and its columns. The grid
    // keeps its shape (a heading and 19 line rows, three columns): a count
    // written leaves it as it is.
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    void loadCtrl();
    void addLine();
    void Clear();
    // Writes what the editors hold (the combo's account, the amount, the
    // chosen payer) into the line of the row being edited, leaving the
    // cells as they are, and returns the deposit's lines.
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
    // Columns of 40, 15 and 40 hundredths of the grid's width.
    void fitColumns();
    // The editors over the cells of the row they edit, shown while that row
    // is in view.
    void placeEditors();
    void focusByColumn();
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
    qint16 m_rowsVisible = 0;
    bool m_suppressEvents = false;
    bool m_choiceHeld = false;
};
