#include "reports/ui/QXVfrmCashSalesDate.h"

#include "controls/fuvModControls.h"
#include "reports/ui/QXVfrmCashSalesReport.h"

#include <QDateEdit>
#include <QPushButton>

QXVfrmCashSalesDate::QXVfrmCashSalesDate(qevClsVoreClient& client, qint32 user, QWidget* parent)
    : ReportMonthDialog(
          client, user,
          {QStringLiteral("dtpReport"), QStringLiteral("cmdOk"), QStringLiteral("cmdCancel")},
          parent)
{
    setObjectName(QStringLiteral("QXVfrmCashSalesDate"));
    setWindowTitle(QStringLiteral("Cash Sale Report"));
    cmdOk()->setText(QStringLiteral("OK"));
    placeAt(dtpReport(), 120, 120, 1095, 375);
    placeAt(cmdCancel(), 2400, 600, 1095, 375);
    placeAt(cmdOk(), 2400, 120, 1095, 375);
    setTabOrder(dtpReport(), cmdCancel());
    setTabOrder(cmdCancel(), cmdOk());
    setFixedSize(fuvModControls::twipsToPixelsX(3570), fuvModControls::twipsToPixelsY(1095));
}

QXVfrmCashSalesDate::~QXVfrmCashSalesDate() = default;

void QXVfrmCashSalesDate::SetSpanish()
{
    setWindowTitle(QStringLiteral("Reporte de Venta en Efectivo"));
    cmdCancel()->setText(QStringLiteral("Cancelar"));
}

void QXVfrmCashSalesDate::showReport(const QDate& picked)
{
    QXVfrmCashSalesReport report(client(), user(), this);
    report.setReportdate(picked);
    report.exec();
}
