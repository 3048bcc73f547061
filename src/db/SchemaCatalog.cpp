#include "db/SchemaCatalog.h"

#include "db/SchemaCatalogData.h"

namespace {

template <typename Item>
const Item* findByName(const QList<Item>& items, const QString& name)
{
    for (const Item& item : items) {
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    }
    return nullptr;
}

} // namespace

const QList<TableDefinition>& SchemaCatalog::tables()
{
    static const QList<TableDefinition> all = [] {
        QList<TableDefinition> list = SchemaCatalogData::vehicleAndPartyTables();
        list += SchemaCatalogData::dealAndNoteTables();
        list += SchemaCatalogData::accountingAndAdminTables();
        return list;
    }();
    return all;
}

const QList<ViewDefinition>& SchemaCatalog::views()
{
    static const QList<ViewDefinition> all = SchemaCatalogData::views();
    return all;
}

const QList<ReferenceRows>& SchemaCatalog::referenceRows()
{
    static const QList<ReferenceRows> all = SchemaCatalogData::referenceRows();
    return all;
}

const TableDefinition* SchemaCatalog::findTable(const QString& name)
{
    return findByName(tables(), name);
}

const ColumnDefinition* SchemaCatalog::findColumn(const QString& table, const QString& column)
{
    const TableDefinition* definition = findTable(table);
    return definition ? findByName(definition->columns, column) : nullptr;
}

const ViewDefinition* SchemaCatalog::findView(const QString& name)
{
    return findByName(views(), name);
}
