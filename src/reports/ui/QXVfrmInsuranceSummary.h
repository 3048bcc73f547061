#pragma once

#include "reports/ui/ReportWindow.h"

class GridTablePreview;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class fuvFrmPrintPreview;

// The sold note accounts with their insurance, by location and insurance
// type, computed when "Create Report" is pressed and printed through a
// landscape preview.
class QXVfrmInsuranceSummary : public ReportWindow {
    Q_OBJECT
public:
    QXVfrmInsuranceSummary(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmInsuranceSummary() override;

    QTableWidget* DBGrid1() const { return MSFlexGrid1(); }
    QComboBox* cboLocation() const { return m_location; }
    QRadioButton* optAll() const { return m_all; }
    QRadioButton* optNone() const { return m_none; }
    QRadioButton* optLiability() const { return m_liability; }
    QRadioButton* optFull() const { return m_full; }
    QRadioButton* optExpired() const { return m_expired; }
    QPushButton* cmbCalculate() const { return m_calculate; }
    QPushButton* cmbPrint() const { return m_print; }
    fuvFrmPrintPreview* frmPrintPreview() const;

    void Calculate();
    void Print();

protected:
    void placeControls(int width, int height) override;

private:
    void build();
    void setSpanish();
    QString chosenType() const;

    QGroupBox* m_type = nullptr;
    QRadioButton* m_all = nullptr;
    QRadioButton* m_none = nullptr;
    QRadioButton* m_liability = nullptr;
    QRadioButton* m_full = nullptr;
    QRadioButton* m_expired = nullptr;
    QLabel* m_locationLabel = nullptr;
    QComboBox* m_location = nullptr;
    QPushButton* m_calculate = nullptr;
    QPushButton* m_print = nullptr;
    GridTablePreview* m_printout = nullptr;
};
