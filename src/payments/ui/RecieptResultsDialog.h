#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QTableWidget;
class fuvCtlNumberBox;
class qevClsRecieptList;
class qevClsRecieptListPrintout;

// The receipts a search found: one row per receipt with their total, the
// chosen receipt's details, and the printed list.
class RecieptResultsDialog : public QDialog {
    Q_OBJECT
public:
    RecieptResultsDialog(std::shared_ptr<qevClsRecieptList> reciepts, QWidget* parent = nullptr);
    ~RecieptResultsDialog() override;

    QTableWidget* grdResults() const { return m_grdResults; }
    // Shows the details of the receipt in that grid row (from 1).
    void showReciept(int row);
    // Opens the print preview of the list; it is made once per dialog.
    void printList();

private:
    std::shared_ptr<qevClsRecieptList> m_reciepts;
    std::unique_ptr<qevClsRecieptListPrintout> m_printout;
    QTableWidget* m_grdResults = nullptr;
    fuvCtlNumberBox* m_nbxTotal = nullptr;
    QLineEdit* m_txtPayer = nullptr;
    QLineEdit* m_txtDate = nullptr;
    QLineEdit* m_txtCar = nullptr;
    QLineEdit* m_txtWayPaid = nullptr;
    QLineEdit* m_txtAmount = nullptr;
    QLineEdit* m_txtFor = nullptr;
};
