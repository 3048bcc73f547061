#pragma once

#include "reports/ui/ReportWindow.h"

#include <QSharedPointer>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class qevClsCar;
class qevCtrlAcctListCombo;

// One window for two reports: the account report (every account, or the one
// picked, with its start balance and its postings) and the vehicle value
// report (the cost and income postings of one car or of every car). The
// reports menu sets the kind before showing it; Calculate builds the report
// through the facade and shows it in the grid.
class qevFrmAccountingReport : public ReportWindow {
    Q_OBJECT
public:
    enum Kind : qint32 { AccountReport = 0, VehicleValueReport = 1 };

    qevFrmAccountingReport(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~qevFrmAccountingReport() override;

    qint32 reportType() const { return m_reportType; }
    void setReportType(qint32 kind);

    // The car chosen through Get Vehicle; a new empty car at each opening.
    QSharedPointer<qevClsCar> car;

    qevCtrlAcctListCombo* cboAccount() const { return m_account; }
    QLineEdit* txtVin() const { return m_vin; }
    QCheckBox* chkDetails() const { return m_details; }
    QCheckBox* chkShowInv() const { return m_showInventory; }
    QCheckBox* chkUseDate() const { return m_useDate; }
    QDateEdit* dtpMinDate() const { return m_minDate; }
    QDateEdit* dtpMaxDate() const { return m_maxDate; }
    QPushButton* cmdGetCar() const { return m_getCar; }
    QPushButton* cmdCalculate() const { return m_calculate; }
    QPushButton* cmdPrint() const { return m_print; }
    QPushButton* cmdExit() const { return m_exit; }
    QFrame* fmeNoReport() const { return m_noReport; }

    void Calculate();
    void Print();
    void GetCar();

protected:
    void placeControls(int width, int height) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString title() const;
    void showReport(const std::function<void()>& write);

    qint32 m_reportType = AccountReport;
    qevCtrlAcctListCombo* m_account = nullptr;
    QLabel* m_accountLabel = nullptr;
    QLineEdit* m_vin = nullptr;
    QLabel* m_vinLabel = nullptr;
    QPushButton* m_getCar = nullptr;
    QCheckBox* m_details = nullptr;
    QCheckBox* m_showInventory = nullptr;
    QCheckBox* m_useDate = nullptr;
    QLabel* m_dateLabel = nullptr;
    QDateEdit* m_minDate = nullptr;
    QLabel* m_andLabel = nullptr;
    QDateEdit* m_maxDate = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_exit = nullptr;
    QFrame* m_noReport = nullptr;
};
