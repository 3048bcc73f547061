#pragma once

#include "reports/ui/SalesListWindow.h"

// The sales of the period as read.
class QXVfrmVehiclesSoldResults : public SalesListWindow {
    Q_OBJECT
public:
    QXVfrmVehiclesSoldResults(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmVehiclesSoldResults() override;

    QPushButton* cmdPrint() const { return printButton(); }

protected:
    bool calculate(QXVclsSalesCommissionReport& report, qevClsErrorMsgs& errors) override;
    void arrange(GridSink& grid) override;
    QString previewCaption() const override;
    QString pageTitle() const override;

private:
    QString month() const;
};
