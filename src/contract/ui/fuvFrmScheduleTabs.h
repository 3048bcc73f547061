#pragma once

#include <QList>
#include <QTabWidget>
#include <memory>

class QLabel;
class QTableWidget;
class fuvClsAprTable;
class fuvClsContract;
class fuvClsHalfTablePrint;
class fuvCtlNumberBox;
class fuvFrmPrintPreview;

// The three tabs of the payment-schedule page: the APR table with the cell of
// the contract marked and its age band highlighted, and the contract and
// loan schedules with their payment, APR and principal boxes and totals.
// Every figure comes from the contract model; the tabs compute nothing.
class fuvFrmScheduleTabs : public QTabWidget {
    Q_OBJECT
public:
    fuvFrmScheduleTabs(const fuvClsAprTable& aprTable, QWidget* parent);
    ~fuvFrmScheduleTabs() override;

    // The payment, APR and principal boxes of both schedules.
    void showContract(const fuvClsContract& contract);
    // Marks the contract's cell of the APR table and highlights its band.
    void showMaxApr(const fuvClsContract& contract);
    // Each schedule back to this many empty rows and zero totals.
    void clearContractSchedule(int designedRows);
    void clearLoanSchedule(int designedRows);
    // The rows the contract schedule's grid was designed with.
    int contractGridRowCount() const;
    // Each schedule, payment by payment, from its boxes' payment, APR and
    // principal.
    void fillContractSchedule(fuvClsContract& contract);
    void fillLoanSchedule(fuvClsContract& contract);
    // Prints the table of the tab shown, in the preview unless told not to.
    void printTable(bool showPreview);
    // A click in it marks the contract's cell again (the page connects it).
    QTableWidget* aprGrid() const { return m_flxAprTable; }

private:
    struct Schedule {
        QTableWidget* grid = nullptr;
        fuvCtlNumberBox* principal = nullptr;
        fuvCtlNumberBox* payment = nullptr;
        fuvCtlNumberBox* apr = nullptr;
        fuvCtlNumberBox* totalDays = nullptr;
        fuvCtlNumberBox* totalInterest = nullptr;
        fuvCtlNumberBox* endingBalance = nullptr;
        // The column headings over the grid, in column order.
        QList<QLabel*> headings;
        bool loan = false;
    };

    QWidget* buildAprTab();
    QWidget* buildScheduleTab(Schedule& schedule);
    void clearSchedule(Schedule& schedule, int designedRows);
    void fillSchedule(Schedule& schedule, fuvClsContract& contract);
    // The APR table's cells and column widths, from the table it was given.
    void loadAprTable();
    // A schedule grid's designed column widths.
    void layoutContractGrid();
    void layoutLoanGrid();
    void layoutGrid(const Schedule& schedule);
    // The half-tables printTable prints, from the grid's cells.
    void buildTablePainters(const QTableWidget& grid, const QString& title, bool aprTable);
    void highlightVehicleAge(int column);
    void highlightAddOnRate(int column);
    void scrollAprTableTo(int topRow);

    const fuvClsAprTable& m_aprTable;
    QTableWidget* m_flxAprTable = nullptr;
    QList<QLabel*> m_lblVehicleAge;
    QList<QLabel*> m_lblAddOnRate;
    Schedule m_contract;
    Schedule m_loan;
    // The rows each schedule grid was designed with, taken at its first fill
    // and kept for the life of the window.
    int contractGridRowsSeen = -1;
    int loanGridRowsSeen = -1;
    // The half-tables leftTable and rightTable of a printout, and its preview
    // window, while the printout is open.
    std::unique_ptr<fuvClsHalfTablePrint> m_print;
    std::unique_ptr<fuvFrmPrintPreview> frmPrintPreview;
};
