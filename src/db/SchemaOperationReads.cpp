#include "db/SchemaOperationReads.h"

#include "db/SchemaCatalog.h"

SchemaOperationReads::SchemaOperationReads() : OperationReads(viewTables()) {}

std::shared_ptr<const OperationReads::ViewTables> SchemaOperationReads::viewTables()
{
    static const std::shared_ptr<const ViewTables> tables = [] {
        auto built = std::make_shared<ViewTables>();
        // Views come in dependency order: a view's views are expanded already.
        for (const ViewDefinition& view : SchemaCatalog::views())
            built->insert(view.name.toLower(), tablesRead(view.select, built.get()));
        return std::shared_ptr<const ViewTables>(built);
    }();
    return tables;
}
