#pragma once

#include "reports/ui/SalesPeriodDialog.h"

// Asks for the location, period and type of the vehicles sold report.
class QXVfrmVehiclesSold : public SalesPeriodDialog {
    Q_OBJECT
public:
    QXVfrmVehiclesSold(qevClsVoreClient& client, qint32 user, QWidget* parent = nullptr);
    ~QXVfrmVehiclesSold() override;

protected:
    void showReport(const Choice& choice) override;
};
