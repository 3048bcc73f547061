#pragma once

#include "db/SchemaDefinition.h"

// The catalog's content, kept in a few source files so that none grows too
// long. Only SchemaCatalog calls these; each builds its list once.
namespace SchemaCatalogData {
QList<TableDefinition> vehicleAndPartyTables();
QList<TableDefinition> dealAndNoteTables();
QList<TableDefinition> accountingAndAdminTables();
QList<ViewDefinition> views();
QList<ReferenceRows> referenceRows();
} // namespace SchemaCatalogData
