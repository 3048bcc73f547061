#include "records/qevClsDocSearch.h"

#include "common/EmptyDates.h"
#include "db/Module1.h"
#include "platform/LikePattern.h"
#include "platform/Recordset.h"

#include <QStringList>
#include <QVariantList>

QList<qevClsDocSearch::Row> qevClsDocSearch::find() const
{
    QStringList conditions;
    QVariantList values;
    const auto equalText = [&](const QString& column, const QString& text) {
        conditions.append(QStringLiteral("LOWER(%1) = ?").arg(column));
        values.append(text.toLower());
    };
    const auto endsWith = [](const QString& column) -> QString {
        return QStringLiteral("LOWER(%1) LIKE ?").arg(column) + LikePattern::escapeClause();
    };
    if (!XLID.isEmpty())
        equalText(QStringLiteral("m.Old_System_ID"), XLID);
    if (!Vin.isEmpty()) {
        conditions.append(endsWith(QStringLiteral("m.Vehicle_Identification_Number")));
        values.append(LikePattern::literalEndsWith(Vin.toLower()));
    }
    if (docType.compare(anyType(), Qt::CaseInsensitive) != 0)
        equalText(QStringLiteral("t.DocType"), docType);
    if (soldBefore.isValid() && soldBefore != EmptyDates::noDate()) {
        conditions.append(QStringLiteral("m.Our_Sell_Day BETWEEN ? AND ?"));
        values.append(soldAfter);
        values.append(soldBefore);
    }
    if (!Model.isEmpty())
        equalText(QStringLiteral("m.Model"), Model);
    if (!Make.isEmpty())
        equalText(QStringLiteral("m.Make"), Make);
    if (Year != 0) {
        conditions.append(QStringLiteral("m.Year_of_Vehicle = ?"));
        values.append(Year);
    }
    if (!sellType.isEmpty())
        equalText(QStringLiteral("m.Deal_Type"), sellType);
    if (!CustName.isEmpty()) {
        conditions.append(QStringLiteral("(%1 OR %2)")
                              .arg(endsWith(QStringLiteral("m.\"tblbuyer1.last_name\"")),
                                   endsWith(QStringLiteral("m.\"tblbuyer1.companyname\""))));
        values.append(LikePattern::literalEndsWith(CustName.toLower()));
        values.append(LikePattern::literalEndsWith(CustName.toLower()));
    }
    if (!Plates.isEmpty())
        equalText(QStringLiteral("m.License_Plate_Number"), Plates);

    QString statement = QStringLiteral(
        "SELECT t.DocType, m.Vehicle_Identification_Number, m.Year_of_Vehicle, m.Make, m.Model, "
        "m.Body, m.Colors, m.Our_Sell_Day, m.Deal_Type, m.Old_System_ID, "
        "m.\"tblbuyer1.last_name\" AS buyer_last_name, "
        "m.\"tblbuyer1.companyname\" AS buyer_company, d.Stock_Number, t.ID "
        "FROM tblDocs d JOIN tblDocTypes t ON t.ID = d.DocTypeID "
        "LEFT JOIN Main m ON m.Stock_Number = d.Stock_Number");
    if (!conditions.isEmpty())
        statement += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));

    QList<Row> rows;
    Recordset found(Module1::getDatabase(), statement, values, Recordset::Access::ReadOnly);
    for (; !found.eof(); found.moveNext()) {
        Row row;
        row.docType = found.text(QStringLiteral("DocType"));
        row.vin = found.text(QStringLiteral("Vehicle_Identification_Number"));
        row.year = found.text(QStringLiteral("Year_of_Vehicle"));
        row.make = found.text(QStringLiteral("Make"));
        row.model = found.text(QStringLiteral("Model"));
        row.body = found.text(QStringLiteral("Body"));
        row.colors = found.text(QStringLiteral("Colors"));
        row.sold = found.toDate(QStringLiteral("Our_Sell_Day"));
        row.dealType = found.text(QStringLiteral("Deal_Type"));
        row.oldSystemId = found.text(QStringLiteral("Old_System_ID"));
        row.lastName = found.text(QStringLiteral("buyer_last_name"));
        row.companyName = found.text(QStringLiteral("buyer_company"));
        row.stockNumber = found.toInt(QStringLiteral("Stock_Number"));
        row.docTypeId = found.toInt(QStringLiteral("ID"));
        rows.append(row);
    }
    return rows;
}
