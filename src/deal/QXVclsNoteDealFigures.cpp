#include "deal/QXVclsNoteDealFigures.h"

#include "db/Module1.h"
#include "deal/QXVmodReports.h"

double QXVclsNoteDealFigures::itemizedPrincStart(qint64 stockNumber) const
{
    return QXVmodReports::getItemizedPrincStart(stockNumber, Module1::getDatabase());
}

double QXVclsNoteDealFigures::itemizedPrincStartForPayment(qint64 stockNumber) const
{
    return QXVmodReports::getItemizedPrincStartForPayment(stockNumber, Module1::getDatabase());
}

double QXVclsNoteDealFigures::carSalesTaxRate(qint64 stockNumber) const
{
    return QXVmodReports::getCarSalesTaxRate(stockNumber);
}

double QXVclsNoteDealFigures::invTaxBalStart(qint64 stockNumber) const
{
    return QXVmodReports::getInvTaxBalStart(stockNumber, Module1::getDatabase());
}
