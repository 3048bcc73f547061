#pragma once

#include "db/SchemaDefinition.h"

// The one description of the program's database: every table with its
// columns, keys and indexes, every saved query (as a view) and the rows a new
// database must start with. The schema builder turns it into statements; the
// upgrade steps take their columns and the saved query from it.
class SchemaCatalog {
public:
    // Tables in creation order.
    static const QList<TableDefinition>& tables();
    // Views in dependency order (a view only reads tables and earlier views).
    static const QList<ViewDefinition>& views();
    // Rows of a new database, in insertion order.
    static const QList<ReferenceRows>& referenceRows();

    // Look-ups by name, without regard to case; nullptr when unknown.
    static const TableDefinition* findTable(const QString& name);
    static const ColumnDefinition* findColumn(const QString& table, const QString& column);
    static const ViewDefinition* findView(const QString& name);
};
