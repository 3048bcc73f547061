#include "reports/ui/QXVfrmVehiclesSold.h"

#include "reports/ui/QXVfrmVehiclesSoldResults.h"

QXVfrmVehiclesSold::QXVfrmVehiclesSold(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : SalesPeriodDialog(client, user,
                        {QStringLiteral("Vehicles Sold"), QStringLiteral("Vehículos Vendidos"),
                         QStringLiteral("Todas -- las locaciones"), true},
                        parent)
{
    setObjectName(QStringLiteral("QXVfrmVehiclesSold"));
}

QXVfrmVehiclesSold::~QXVfrmVehiclesSold() = default;

void QXVfrmVehiclesSold::showReport(const Choice& choice)
{
    QXVfrmVehiclesSoldResults report(client(), user(), this);
    report.StartDate = choice.start;
    report.EndDate = choice.end;
    report.location = choice.location;
    report.TypeOfSale = choice.type;
    report.exec();
}
