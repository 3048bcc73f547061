#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QTableWidget;
class fuvCtlNumberBox;
class QAction;
class qevClsRecieptList;
class qevClsRecieptListPrintout;
class qevClsVoreClient;

// The receipts a search found: one row per receipt with their total, the
// chosen receipt's details, the printed list, and the removal of an other
// payment (its whole group) from the grid's menu.
class RecieptResultsDialog : public QDialog {
    Q_OBJECT
public:
    RecieptResultsDialog(std::shared_ptr<qevClsRecieptList> reciepts, qevClsVoreClient& client,
                         qint32 user, QWidget* parent = nullptr);
    ~RecieptResultsDialog() override;

    QTableWidget* grdResults() const { return m_grdResults; }
    // Shows the details of the receipt in that grid row (from 1).
    void showReciept(int row);
    // Opens the print preview of the list; it is made once per dialog.
    void printList();
    // The menu's Remove Other Payment for the grid row (from 1): only a row
    // whose payment is for "Other" (any case); after a Yes the group goes
    // through the facade and its rows leave the grid.
    void removeOtherPayment(int row);
    QAction* removeOtherAction() const { return m_removeOther; }

private:
    static bool isOther(const qevClsRecieptList& reciepts, int row);
    void showList();
    void fitColumns();

    std::shared_ptr<qevClsRecieptList> m_reciepts;
    qevClsVoreClient& m_client;
    const qint32 m_user;
    QAction* m_removeOther = nullptr;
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
