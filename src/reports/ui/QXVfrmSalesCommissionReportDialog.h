#pragma once

#include "reports/ui/SalesPeriodDialog.h"

// Asks for the location (not "NA"), period and type of the sales
// commission report.
class QXVfrmSalesCommissionReportDialog : public SalesPeriodDialog {
    Q_OBJECT
public:
    QXVfrmSalesCommissionReportDialog(qevClsVoreClient& client, qint32 user,
                                      QWidget* parent = nullptr);
    ~QXVfrmSalesCommissionReportDialog() override;

protected:
    void showReport(const Choice& choice) override;
};
