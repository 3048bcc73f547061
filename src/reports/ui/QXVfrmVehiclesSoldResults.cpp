#include "reports/ui/QXVfrmVehiclesSoldResults.h"

#include "common/LanguageSwitch.h"
#include "deal/QXVmodReports.h"
#include "platform/GridSink.h"
#include "reports/QXVclsSalesCommissionReport.h"
#include "service/qevClsVoreClient.h"

#include <QProgressBar>
#include <QTableWidget>

QXVfrmVehiclesSoldResults::QXVfrmVehiclesSoldResults(qevClsVoreClient& client, qint32 user,
                                                     QWidget* parent)
    : SalesListWindow(client, user,
                      {QStringLiteral("cmdPrint"),
                       QStringLiteral("Vehicles Sold Report Results"),
                       QStringLiteral("Resultados Reporte de Vehículo Vendidos"),
                       {0, 8, 10, 11},
                       1815,
                       1500,
                       570,
                       1500,
                       915,
                       1035,
                       1815},
                      parent)
{
    setObjectName(QStringLiteral("QXVfrmVehiclesSoldResults"));
    prgProgress()->hide();
}

QXVfrmVehiclesSoldResults::~QXVfrmVehiclesSoldResults() = default;

bool QXVfrmVehiclesSoldResults::calculate(QXVclsSalesCommissionReport& report,
                                          qevClsErrorMsgs& errors)
{
    return client().getVehicleSoldReport(user(), report, errors);
}

void QXVfrmVehiclesSoldResults::arrange(GridSink& grid)
{
    QXVmodReports::sizeGridColumns(grid, 1);
    if (grid.rowCount() > 1)
        MSFlexGrid1()->setCurrentCell(1, 0);
}

QString QXVfrmVehiclesSoldResults::month() const
{
    return StartDate.toString(QStringLiteral("MM/yyyy"));
}

QString QXVfrmVehiclesSoldResults::previewCaption() const
{
    return (LanguageSwitch::isSpanish() ? QStringLiteral("Imprimir Ejemplo - Vehículo Vendidos - ")
                                        : QStringLiteral("Print Preview - Vehicles Sold - ")) +
           month();
}

QString QXVfrmVehiclesSoldResults::pageTitle() const
{
    return (LanguageSwitch::isSpanish() ? QStringLiteral("Vehículo Vendidos - ")
                                        : QStringLiteral("Vehicles Sold - ")) +
           month();
}
