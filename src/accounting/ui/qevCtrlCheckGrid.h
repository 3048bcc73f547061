#pragma once

#include "accounting/CheckSplitRows.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QLineEdit;
class QTableWidget;
class qevClsDeal;
class fuvCtlNumberBox;
class qevClsTransaction;
class qevClsTransactionLineList;
class qevCtrlAcctListCombo;

// The split lines of a check: a grid of Account, Amount, Deal and Memo with
// the editors of the row being worked on. Leaving a row writes its values
// into its line; a check total given by the host balances the lines.
class qevCtrlCheckGrid : public QWidget {
    Q_OBJECT
public:
    explicit qevCtrlCheckGrid(QWidget* parent = nullptr);
    ~qevCtrlCheckGrid() override;

    // Chooses a vehicle for the row's line; null keeps the deal as it was.
    // A chosen vehicle also picks the line's account: inventory while the car
    // is in stock, cost of goods once it is sold.
    std::function<std::shared_ptr<qevClsDeal>()> pickVehicle;

    qevClsTransaction& check() const { return m_rows.check(); }
    void setCheck(std::shared_ptr<qevClsTransaction> check);
    double checkTotal() const { return m_rows.checkTotal(); }
    void setCheckTotal(double total);
    int Row() const;
    // Selects the row as a click on it does.
    void setRow(int row);

    // The row count the host asks to see; kept for the host, read by nothing.
    int rowsVisible() const { return m_rowsVisible; }
    void setRowsVisible(int rows) { m_rowsVisible = rows; }
    // The grid's rows (the heading row included) and columns.
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int columns);

    // First showing: one row visible, row 1 selected as a click selects it.
    void loadCtrl();
    // The selected row's click processing.
    void addLine();
    void Clear();
    qevClsTransactionLineList& getList();
    void fromTransaction();
    void voidTransaction();

    QTableWidget* grid() const { return m_grid; }
    qevCtrlAcctListCombo* accountEditor() const { return m_account; }
    fuvCtlNumberBox* amountEditor() const { return m_amount; }
    QLineEdit* dealEditor() const { return m_deal; }
    QLineEdit* memoEditor() const { return m_memo; }

signals:
    void RowSelected();
    void TotalChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cellClicked(int row);
    void selectRow(int row);
    QStringList cellTexts(int row) const;
    void loadFromCells(int row, const QStringList& cells);
    // The edited row's account: the one of that full name, none for an
    // empty name.
    void takeAccountNamed(const QString& fullName);
    void showEditors();
    void readEditors();
    // Rewrites the cells from the lines; with keepAmountTexts an amount
    // cell that still shows its line's amount keeps its text.
    void refreshCells(bool keepAmountTexts);
    void searchVehicle();
    void focusColumn(int column);
    void placeEditors();
    void sizeColumns();
    void selectVehicleAccount(bool sold);

    CheckSplitRows m_rows;
    QTableWidget* m_grid = nullptr;
    qevCtrlAcctListCombo* m_account = nullptr;
    fuvCtlNumberBox* m_amount = nullptr;
    QLineEdit* m_deal = nullptr;
    QLineEdit* m_memo = nullptr;
    bool m_updating = false;
    bool m_dealChosen = false;
    int m_rowsVisible = 0;
    int m_column = 0; // the grid's selected column
};
