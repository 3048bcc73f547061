#include "reports/ui/QXVfrmSalesCommissionReport.h"

#include "common/LanguageSwitch.h"
#include "deal/QXVmodReports.h"
#include "platform/GridSink.h"
#include "reports/QXVclsSalesCommissionReport.h"
#include "service/qevClsVoreClient.h"

#include <QProgressBar>

QXVfrmSalesCommissionReport::QXVfrmSalesCommissionReport(qevClsVoreClient& client, qint32 user,
                                                         QWidget* parent)
    : SalesListWindow(client, user,
                      {QStringLiteral("cmbPrint"),
                       QStringLiteral("Sales Commission Report"),
                       QStringLiteral("Reporte de Comision por Venta"),
                       {0, 8, 9, 10, 11},
                       1935,
                       1020,
                       570,
                       1485,
                       1020,
                       1020,
                       1935},
                      parent)
{
    setObjectName(QStringLiteral("QXVfrmSalesCommissionReport"));
}

QXVfrmSalesCommissionReport::~QXVfrmSalesCommissionReport() = default;

bool QXVfrmSalesCommissionReport::calculate(QXVclsSalesCommissionReport& report,
                                            qevClsErrorMsgs& errors)
{
    return client().getSalesCommisionReport(user(), report, errors);
}

void QXVfrmSalesCommissionReport::arrange(GridSink& grid)
{
    QXVclsSalesCommissionReport::groupBySalesperson(grid);
    QXVmodReports::sizeGridColumns(grid, 1);
}

QString QXVfrmSalesCommissionReport::previewCaption() const
{
    return LanguageSwitch::isSpanish()
               ? QStringLiteral("Imprimir Ejemplo - Reporte de Comision por Venta")
               : QStringLiteral("Print Preview - Sales Commission Report");
}

QString QXVfrmSalesCommissionReport::pageTitle() const
{
    return LanguageSwitch::isSpanish() ? QStringLiteral("Reporte de Comision por Venta")
                                       : QStringLiteral("Sales Commission Report");
}
