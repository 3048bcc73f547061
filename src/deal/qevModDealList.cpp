#include "deal/qevModDealList.h"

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
    for (qint16 index = 0; index < 14; ++index) {
        fuvClsColumn column;
        column.Index = index;
        column.Text = QString::fromUtf8(inSpanish ? spanish[index] : english[index]);
        column.Width = 1720;
        column.Align = 0;
        columns.append(column);
    }
    return columns;
}

} // namespace

const QList<fuvClsColumn>& getColumnHeadings()
{
    static const QList<fuvClsColumn> headings = qevModDealListMakeHeadings();
    return headings;
}

} // namespace qevModDealList
