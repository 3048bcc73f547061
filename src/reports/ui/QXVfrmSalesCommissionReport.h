#pragma once

#include "reports/ui/SalesListWindow.h"

// The sales of the period grouped by salesperson, each group followed by
// its "<salesperson> Total" row.
class QXVfrmSalesCommissionReport : public SalesListWindow {
    Q_OBJECT
public:
    QXVfrmSalesCommissionReport(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmSalesCommissionReport() override;

    QPushButton* cmbPrint() const { return printButton(); }

protected:
    bool calculate(QXVclsSalesCommissionReport& report, qevClsErrorMsgs& errors) override;
    void arrange(GridSink& grid) override;
    QString previewCaption() const override;
    QString pageTitle() const override;
};
