#include "reports/ui/QXVfrmVehicleInventoryDec.h"

#include "forms/ui/ScannedFormWindow.h"
#include "reports/InventoryDeclarationForm.h"

QXVfrmVehicleInventoryDec::QXVfrmVehicleInventoryDec(qevClsVoreClient& client, qint32 user,
                                                     QWidget* parent)
    : QXVfrmVehicleInventoryTax(client, user, parent)
{
    setObjectName(QStringLiteral("QXVfrmVehicleInventoryDec"));
    setWindowTitle(QStringLiteral("Vehicle Inventory Declaration"));
    setImage(0, ScannedFormWindow::readImage(InventoryDeclarationForm::imageFile(),
                                             InventoryDeclarationForm::blank(), nullptr));
}

QXVfrmVehicleInventoryDec::~QXVfrmVehicleInventoryDec() = default;

void QXVfrmVehicleInventoryDec::setPeriod(QXVclsInventoryTaxReport& report,
                                          const QDate& picked) const
{
    report.setReportdate(QDate(picked.year(), 1, 1));
    report.setEndReportdate(QDate(picked.year(), 12, 31));
}

void QXVfrmVehicleInventoryDec::drawPage(QPainter& painter, QSize page, int) const
{
    if (!statement())
        return;
    InventoryDeclarationForm::paint(painter, image(0), page, *statement(), person(), personTitle());
}
