#include "deal/QXVclsFigureMiscRows.h"

#include "deal/MiscLedger.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QVariant>
#include <algorithm>

QString QXVclsFigureMiscRows::statement()
{
    return QStringLiteral("SELECT \"for id\", \"amount paid or charged\", \"date posted\", "
                          "\"payment date\", \"date due\", \"misc total\" "
                          "FROM tblcustacctsmisc WHERE stocknum = ? ORDER BY Number");
}

QXVclsFigureMiscRows QXVclsFigureMiscRows::read(const std::shared_ptr<DbConnection>& connection,
                                                qint64 stockNumber)
{
    // The ledger's rows as the ledger itself reads them (one read per
    // operation), taken in this statement's columns.
    static const QStringList wanted{
        QStringLiteral("for id"),      QStringLiteral("amount paid or charged"),
        QStringLiteral("date posted"), QStringLiteral("payment date"),
        QStringLiteral("date due"),    QStringLiteral("misc total")};
    QStringList names;
    const QList<QVariantList> read =
        connection->readRows(MiscLedger::statement(), {stockNumber}, &names);
    // Found by name regardless of case, as the engines spell it.
    QList<int> columns;
    for (const QString& name : wanted) {
        const auto found = std::find_if(names.cbegin(), names.cend(), [&name](const QString& in) {
            return in.compare(name, Qt::CaseInsensitive) == 0;
        });
        columns.append(found == names.cend() ? -1 : int(found - names.cbegin()));
    }
    // A column the ledger lacks is a fault of the database, not an empty
    // value: naming the columns lets the database report it to the caller.
    if (std::find(columns.cbegin(), columns.cend(), -1) != columns.cend())
        return fromRows(connection->readRows(statement(), {stockNumber}));
    QList<QVariantList> rows;
    for (const QVariantList& values : read) {
        QVariantList row;
        row.reserve(columns.size());
        for (const int column : columns)
            row.append(values.at(column));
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
