#pragma once

#include "reports/ui/CreditReportWindow.h"

// The good credit report in a grid of 21 columns: the accounts without a
// late installment and old enough for the criteria the dialog leaves in the
// window, printed through the grid printing.
class QXVfrmGoodCreditReport : public CreditReportWindow {
    Q_OBJECT
public:
    QXVfrmGoodCreditReport(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmGoodCreditReport() override;

    QString callingForm() const override { return QStringLiteral("Good"); }

    void Calculate() override;
    void Print() override;
};
