#pragma once

#include "reports/ui/ReportMonthDialog.h"

class QLabel;

// Asks for the month of the receipt summary by location and purpose.
class QXVfrmMonthlyRecieptByLocAndType : public ReportMonthDialog {
    Q_OBJECT
public:
    QXVfrmMonthlyRecieptByLocAndType(qevClsVoreClient& client, qint32 user,
                                     QWidget* parent = nullptr);
    ~QXVfrmMonthlyRecieptByLocAndType() override;

    QDateEdit* dtpReceiptByLocAndType() const { return monthPicker(); }
    QPushButton* cmdOk() const { return okButton(); }
    QPushButton* cmbCancel() const { return cancelButton(); }

protected:
    void showReport(const QDate& picked) override;
    void SetSpanish() override;

private:
    QLabel* m_label = nullptr;
};
