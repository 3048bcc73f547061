#include "db/NextId.h"

#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"

#include <QRegularExpression>

namespace {
// Table and column names come from the program's own code; anything else
// is refused rather than pasted into the statement.
void requirePlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw DbException(DbException::OtherEngineFailure,
                          QStringLiteral("Not a table or column name: %1").arg(name));
}
} // namespace

qint64 NextId::of(DbConnection& connection, const QString& table, const QString& column,
                  qint64 firstValue)
{
    requirePlainName(table);
    requirePlainName(column);
    const QVariant highest =
        connection.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table));
    return DbValue::isNull(highest) ? firstValue : DbValue::toLong(highest) + 1;
}

qint64 NextId::insertNext(DbConnection& connection, const QString& table, const QString& column,
                          const QStringList& columns, const QVariantList& values, qint64 firstValue)
{
    requirePlainName(table);
    requirePlainName(column);
    for (const QString& name : columns)
        requirePlainName(name);
    if (columns.size() != values.size())
        throw DbException(DbException::OtherEngineFailure,
                          QStringLiteral("Each column needs one value."));
    QString names = column;
    QString marks = QStringLiteral("COALESCE(MAX(%1) + 1, ?)").arg(column);
    for (const QString& name : columns) {
        names += QStringLiteral(", ") + name;
        marks += QStringLiteral(", ?");
    }
    QVariantList bound{firstValue};
    bound.append(values);
    return DbValue::toLong(
        connection.scalar(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 RETURNING %4")
                              .arg(table, names, marks, column),
                          bound));
}
