#pragma once

#include "reports/ui/MonthReportWindow.h"

#include <memory>

class GridTablePreview;
class QXVclsLocReportList;
class fuvFrmPrintPreview;

// The monthly location report: one block of rows per location and an
// all-locations block for the picked month, copied from the grid and
// printed as a table through the print preview.
class frmMonthlyReport : public MonthReportWindow {
    Q_OBJECT
public:
    frmMonthlyReport(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~frmMonthlyReport() override;

    QDateEdit* dtpReportStart() const { return monthPicker(); }
    QPushButton* cmbPrint() const { return m_print; }
    fuvFrmPrintPreview* frmPrintPreview() const;

    // Previews the grid as it stands, titled with the month it shows.
    void Print();

protected:
    bool calculateReport(const QDate& month, qevClsErrorMsgs& errors) override;
    bool fillGrid(GridSink& grid, const qevClsErrorMsgs& errors) override;
    void placeControls(int width, int height) override;

private:
    void SetSpanish();

    QPushButton* m_print = nullptr;
    GridTablePreview* m_printout = nullptr;
    std::unique_ptr<QXVclsLocReportList> m_list;
};
