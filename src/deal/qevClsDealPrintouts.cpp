#include "deal/qevClsDealPrintouts.h"

#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "payments/qevClsPaymentGroup.h"
#include "printing/fuvClsPreviewWindow.h"

qevClsDealPrintouts::qevClsDealPrintouts() = default;
qevClsDealPrintouts::~qevClsDealPrintouts() = default;

QString qevClsDealPrintouts::stockShown(const qevClsDeal& deal)
{
    const QString own = deal.car().StockId().trimmed();
    if (!own.isEmpty())
        return own;
    const qint64 number = deal.stocknum() > 0 ? deal.stocknum() : deal.car().stocknum();
    return number > 0 ? QString::number(number) : QString();
}
