#include "deal/qevModDealList.h"

#include "common/fuvModConstructors.h"
#include "db/fuvModVersion.h"

namespace qevModDealList {

namespace {

QList<fuvClsColumn> qevModDealListMakeHeadings()
{
    static const char* const english[] = {"Stock ID",
                                          "Customer Name",
                                          "Vehicle",
                                          "ACV",
                                          "Purchased",
                                          "Debt on Purchase Date",
                                          "Sold",
                                          "Deal Type",
                                          "Deal Status",
                                          "Title Information",
                                          "Insurance Information",
                                          "Source",
                                          "Buyer ID",
                                          "Sell Price"};
    static const char* const spanish[] = {"Num. de Almacenaje",
                                          "Nombre Del Cliente",
                                          "Vehículo",
                                          "ACV",
                                          "Comprado",
                                          "Debt on Purchase Date",
                                          "Vendido",
                                          "Tipo Del Reparto",
                                          "Estado Del Reparto",
                                          "Informacion del Título",
                                          "Información Del Seguro",
                                          "Fuente",
                                          "Comprador ID",
                                          "Precio De la Venta"};
    const bool inSpanish = fuvModVersion::isSpanish();
    QList<fuvClsColumn> columns;
    for (qint16 index = 0; index < 14; ++index)
        columns.append(fuvModConstructors::newColumn(
            index, QString::fromUtf8(inSpanish ? spanish[index] : english[index]), 1720, 0));
    return columns;
}

} // namespace

const QList<fuvClsColumn>& getColumnHeadings()
{
    static const QList<fuvClsColumn> headings = qevModDealListMakeHeadings();
    return headings;
}

} // namespace qevModDealList
