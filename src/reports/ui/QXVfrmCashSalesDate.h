#pragma once

#include "reports/ui/ReportMonthDialog.h"

// Asks for the month of the cash sales report.
class QXVfrmCashSalesDate : public ReportMonthDialog {
    Q_OBJECT
public:
    QXVfrmCashSalesDate(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmCashSalesDate() override;

    QDateEdit* dtpReport() const { return monthPicker(); }
    QPushButton* cmdOk() const { return okButton(); }
    QPushButton* cmdCancel() const { return cancelButton(); }

protected:
    void showReport(const QDate& picked) override;
    void SetSpanish() override;
};
