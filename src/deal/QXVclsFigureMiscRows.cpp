#include "deal/QXVclsFigureMiscRows.h"

#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

QString QXVclsFigureMiscRows::statement()
{
    return QStringLiteral("SELECT \"for id\", \"amount paid or charged\", \"date posted\", "
                          "\"payment date\", \"date due\", \"misc total\" "
                          "FROM tblcustacctsmisc WHERE stocknum = ? ORDER BY Number");
}

QXVclsFigureMiscRows QXVclsFigureMiscRows::read(const std::shared_ptr<DbConnection>& connection,
                                                qint64 stockNumber)
{
    return fromRows(connection->readRows(statement(), {stockNumber}));
}

QXVclsFigureMiscRows QXVclsFigureMiscRows::fromQuery(QSqlQuery& query)
{
    QList<QVariantList> rows;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(query.value(i));
        rows.append(row);
    }
    return fromRows(rows);
}

QXVclsFigureMiscRows QXVclsFigureMiscRows::fromRows(const QList<QVariantList>& rows)
{
    QXVclsFigureMiscRows result;
    for (const QVariantList& values : rows) {
        Row row;
        row.forIdEmpty = DbValue::isNull(values.at(0));
        row.forId = DbValue::toInt(values.at(0));
        row.amountEmpty = DbValue::isNull(values.at(1));
        row.amount = DbValue::toDouble(values.at(1));
        row.posted = DbValue::toDate(values.at(2));
        row.paid = DbValue::toDate(values.at(3));
        row.due = DbValue::toDate(values.at(4));
        row.miscTotal = DbValue::toDouble(values.at(5));
        result.m_rows.append(row);
    }
    return result;
}
