#pragma once

#include "reports/ui/ReportWindow.h"

#include <QDate>

class QPushButton;

// The cash sales of one month, computed through the facade each time the
// window is shown, shown with its amounts in the "Standard" form, copied from the
// grid and printed in landscape.
class QXVfrmCashSalesReport : public ReportWindow {
    Q_OBJECT
public:
    QXVfrmCashSalesReport(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmCashSalesReport() override;

    const QDate& Reportdate() const { return m_reportDate; }
    void setReportdate(const QDate& value) { m_reportDate = value; }
    QPushButton* cmbPrint() const { return m_print; }

    // Rebuilds the grid from the report of the month.
    void Calculate();
    // Prints the grid in landscape under the report's title.
    void Print();

protected:
    bool event(QEvent* event) override;
    void placeControls(int width, int height) override;

private:
    void writeHeadings();

    QDate m_reportDate;
    QPushButton* m_print = nullptr;
};
