#include "reports/QueryCellText.h"

#include "common/ValueText.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"

#include <QRegularExpression>

namespace QueryCellText {

QString date(const Recordset& row, const QString& column)
{
    return row.isNull(column) ? QString() : ValueText::fromDate(row.toDate(column));
}

QString value(const QVariant& value)
{
    if (DbValue::isNull(value))
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return ValueText::fromDate(value.toDate());
    case QMetaType::QDateTime:
        return ValueText::fromDateTime(value.toDateTime());
    case QMetaType::Bool:
        return ValueText::fromBool(value.toBool());
    case QMetaType::Double:
    case QMetaType::Float:
        return ValueText::fromDouble(value.toDouble());
    case QMetaType::QString: {
        static const QRegularExpression iso(
            QStringLiteral("^\\d{4}-\\d{2}-\\d{2}( \\d{2}:\\d{2}:\\d{2}(\\.\\d+)?)?$"));
        const QString text = value.toString();
        if (!iso.match(text).hasMatch())
            return text;
        const QDateTime read = DbValue::toDateTime(value);
        if (!read.isValid())
            return text;
        return text.size() == 10 ? ValueText::fromDate(read.date()) : ValueText::fromDateTime(read);
    }
    default:
        return DbValue::toText(value);
    }
}

QStringList chosen(const QString& list)
{
    QStringList pieces = list.split(QLatin1Char('*'));
    pieces.removeLast();
    return pieces;
}

} // namespace QueryCellText
