#pragma once

#include "db/SchemaDefinition.h"

// Short constructors for the catalog's column and index lists.
namespace SchemaColumns {

inline ColumnDefinition column(const QString& name, ColumnType type, int length = 0)
{
    ColumnDefinition definition;
    definition.name = name;
    definition.type = type;
    definition.length = length;
    return definition;
}

inline ColumnDefinition autoId(const QString& name)
{
    return column(name, ColumnType::AutoId);
}
inline ColumnDefinition integer(const QString& name)
{
    return column(name, ColumnType::Integer);
}
inline ColumnDefinition real(const QString& name)
{
    return column(name, ColumnType::Double);
}
inline ColumnDefinition boolean(const QString& name)
{
    return column(name, ColumnType::Boolean);
}
inline ColumnDefinition text(const QString& name, int length = 0)
{
    return column(name, ColumnType::Text, length);
}
inline ColumnDefinition longText(const QString& name)
{
    return column(name, ColumnType::LongText);
}
inline ColumnDefinition date(const QString& name)
{
    return column(name, ColumnType::Date);
}
inline ColumnDefinition dateTime(const QString& name)
{
    return column(name, ColumnType::DateTime);
}
inline ColumnDefinition timeOfDay(const QString& name)
{
    return column(name, ColumnType::Time);
}
// The cooperative row lock: a computer name or a numeric owner, kept as text.
inline ColumnDefinition lockedBy()
{
    return column(QStringLiteral("Locked_By"), ColumnType::Text);
}

inline IndexDefinition index(const QString& name, const QStringList& columns)
{
    return {name, columns, false, false};
}
inline IndexDefinition uniqueIndex(const QString& name, const QStringList& columns)
{
    return {name, columns, true, false};
}
inline IndexDefinition uniqueNameIndex(const QString& name, const QString& columnName)
{
    return {name, {columnName}, true, true};
}

} // namespace SchemaColumns
