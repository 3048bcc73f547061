#pragma once

#include "reports/ui/ReportMonthDialog.h"

class QLabel;

// Asks for the month of the seller-financed sales tax report.
class QXVfrmSFTRDialog : public ReportMonthDialog {
    Q_OBJECT
public:
    QXVfrmSFTRDialog(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmSFTRDialog() override;

    QDateEdit* dtpSFTR() const { return monthPicker(); }
    QPushButton* cmdOk() const { return okButton(); }
    QPushButton* cmbCancel() const { return cancelButton(); }
    QLabel* lblTitle() const { return m_title; }

protected:
    void showReport(const QDate& picked) override;
    void SetSpanish() override;
    // Today less one month.
    QDate proposedDate(const QDate& today) const override;

private:
    QLabel* m_title = nullptr;
};
