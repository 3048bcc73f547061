#include "reports/ui/QXVfrmSalesCommissionReportDialog.h"

#include "reports/ui/QXVfrmSalesCommissionReport.h"

QXVfrmSalesCommissionReportDialog::QXVfrmSalesCommissionReportDialog(qevClsVoreClient& client,
                                                                     qint32 user, QWidget* parent)
    : SalesPeriodDialog(client, user,
                        {QStringLiteral("Sales Commission Report"),
                         QStringLiteral("Reporte de Comision por Venta"),
                         QStringLiteral("Todas -- Todas las Locaciones"), false},
                        parent)
{
    setObjectName(QStringLiteral("QXVfrmSalesCommissionReportDialog"));
}

QXVfrmSalesCommissionReportDialog::~QXVfrmSalesCommissionReportDialog() = default;

void QXVfrmSalesCommissionReportDialog::showReport(const Choice& choice)
{
    QXVfrmSalesCommissionReport report(client(), user(), this);
    report.StartDate = choice.start;
    report.EndDate = choice.end;
    report.location = choice.location;
    report.TypeOfSale = choice.type;
    report.exec();
}
