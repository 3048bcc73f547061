#include "deal/QXVclsFigureMiscRows.h"

#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QSqlQuery>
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
    QSqlQuery query = connection->run(statement(), {stockNumber});
    return fromQuery(query);
}

QXVclsFigureMiscRows QXVclsFigureMiscRows::fromQuery(QSqlQuery& query)
{
    QXVclsFigureMiscRows result;
    while (query.next()) {
        Row row;
        row.forIdEmpty = DbValue::isNull(query.value(0));
        row.forId = DbValue::toInt(query.value(0));
        row.amountEmpty = DbValue::isNull(query.value(1));
        row.amount = DbValue::toDouble(query.value(1));
        row.posted = DbValue::toDate(query.value(2));
        row.paid = DbValue::toDate(query.value(3));
        row.due = DbValue::toDate(query.value(4));
        row.miscTotal = DbValue::toDouble(query.value(5));
        result.m_rows.append(row);
    }
    return result;
}
