#include "db/VehicleSearchStatement.h"

#include "db/SchemaBuilder.h"
#include "platform/LikePattern.h"

#include <QRegularExpression>

namespace {

// Main's columns are plain names, or names with a dot ("tblBuyer1.Last_Name")
// or named like a keyword ("transaction") that the database knows in lower
// case inside quotes.
QString sqlName(const QString& column)
{
    return SchemaBuilder::identifier(column);
}

QString unquoted(QString name)
{
    name = name.trimmed();
    if (name.size() >= 2 &&
        ((name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"'))) ||
         (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))))
        name = name.mid(1, name.size() - 2);
    return name;
}

} // namespace

VehicleSearchStatement::VehicleSearchStatement(const VehicleSearchFilter& filter,
                                               const QStringList& columnsOfMain)
    : m_columnsOfMain(columnsOfMain)
{
    const QString select = selection(filter.columnList);
    const QString order = ordering(filter.sortColumn, filter.sortDescending);
    if (!isValid())
        return;

    if (filter.modelYear != 0) {
        m_conditions.append(QStringLiteral("Year_of_Vehicle = ?"));
        m_values.append(filter.modelYear);
    }
    if (!filter.model.isEmpty())
        addLike(QStringLiteral("Model"), LikePattern::fromWildcards(filter.model));
    if (!filter.body.isEmpty())
        addLike(QStringLiteral("Body"), LikePattern::fromWildcards(filter.body));
    if (!filter.make.isEmpty())
        addLike(QStringLiteral("Make"), LikePattern::fromWildcards(filter.make));
    if (!filter.licensePlate.isEmpty() && filter.licensePlate != QStringLiteral("??????"))
        addLike(QStringLiteral("License_Plate_Number"), LikePattern::contains(filter.licensePlate));
    if (!filter.vin.isEmpty())
        addLike(QStringLiteral("Vehicle_Identification_Number"), LikePattern::endsWith(filter.vin));
    if (filter.stockNumber != 0) {
        m_conditions.append(QStringLiteral("Stock_Number = ?"));
        m_values.append(filter.stockNumber);
    }
    if (!filter.location.isEmpty())
        addLike(QStringLiteral("Location_ID"), LikePattern::fromWildcards(filter.location));
    if (filter.soldOnly)
        addFixed(QStringLiteral("Deal_Type <> 'No Deal'"));
    if (filter.unsoldOnly)
        addFixed(QStringLiteral("Deal_Type ILIKE 'No Deal'"));
    if (!filter.buyerFirstName.isEmpty())
        addLike(QStringLiteral("tblBuyer1.First_Name"),
                LikePattern::contains(filter.buyerFirstName));
    if (!filter.buyerLastName.isEmpty())
        addLike(QStringLiteral("tblBuyer1.Last_Name"), LikePattern::contains(filter.buyerLastName));
    if (filter.repossessedOnly)
        addFixed(QStringLiteral("Note_Status ILIKE 'Repossessed'"));
    if (filter.inactiveOnly)
        addFixed(QStringLiteral("Note_Status ILIKE 'Inactive Account'"));
    if (filter.withoutTitleOnly)
        addFixed(QStringLiteral("Title_Type ILIKE 'No Title'"));
    if (!filter.insuranceStatus.isEmpty())
        addLike(QStringLiteral("Insurance_Status"),
                LikePattern::fromWildcards(filter.insuranceStatus));
    if (!filter.dealType.isEmpty())
        addLike(QStringLiteral("Deal_Type"), LikePattern::fromWildcards(filter.dealType));
    if (!filter.noteStatus.isEmpty())
        addLike(QStringLiteral("Note_Status"), LikePattern::fromWildcards(filter.noteStatus));

    m_text = QStringLiteral("SELECT ") + select + QStringLiteral(" FROM Main");
    if (!m_conditions.isEmpty())
        m_text += QStringLiteral(" WHERE ") + m_conditions.join(QStringLiteral(" AND "));
    m_text += order;
}

QString VehicleSearchStatement::checkedColumn(const QString& name)
{
    const QString wanted = unquoted(name);
    for (const QString& column : m_columnsOfMain) {
        if (column.compare(wanted, Qt::CaseInsensitive) == 0)
            return sqlName(column);
    }
    m_error = QStringLiteral("Unknown search column: %1").arg(wanted);
    return {};
}

QString VehicleSearchStatement::selection(const QString& columnList)
{
    if (columnList.trimmed().isEmpty())
        return QStringLiteral("*");
    QStringList columns;
    for (const QString& name : columnList.split(QLatin1Char(','))) {
        const QString column = checkedColumn(name);
        if (!isValid())
            return {};
        columns.append(column);
    }
    return columns.join(QStringLiteral(", "));
}

QString VehicleSearchStatement::ordering(const QString& sortColumn, bool descending)
{
    QString name = sortColumn.trimmed();
    if (name.isEmpty())
        return {};
    static const QRegularExpression direction(QStringLiteral("\\s+(ASC|DESC)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = direction.match(name);
    if (match.hasMatch()) {
        descending = descending ||
                     match.captured(1).compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0;
        name = name.left(match.capturedStart());
    }
    const QString column = checkedColumn(name);
    if (!isValid())
        return {};
    return QStringLiteral(" ORDER BY ") + column +
           (descending ? QStringLiteral(" DESC") : QString());
}

void VehicleSearchStatement::addLike(const QString& column, const QString& pattern)
{
    m_conditions.append(sqlName(column) + QStringLiteral(" ILIKE ?") + LikePattern::escapeClause());
    m_values.append(pattern);
}

void VehicleSearchStatement::addFixed(const QString& condition)
{
    m_conditions.append(condition);
}
