#include "db/SchemaOperationReads.h"

#include "db/SchemaCatalog.h"

#include <QRegularExpression>

SchemaOperationReads::SchemaOperationReads() : OperationReads(viewTables()) {}

std::shared_ptr<const OperationReads::ViewTables> SchemaOperationReads::viewTables()
{
    static const std::shared_ptr<const ViewTables> tables = [] {
        static const QRegularExpression name(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
        auto built = std::make_shared<ViewTables>();
        // Views come in dependency order: a view's views are expanded already.
        for (const ViewDefinition& view : SchemaCatalog::views()) {
            QSet<QString> read;
            auto words = name.globalMatch(view.select);
            while (words.hasNext()) {
                const QString word = words.next().captured(0).toLower();
                read.insert(word);
                const auto inner = built->constFind(word);
                if (inner != built->constEnd())
                    read.unite(*inner);
            }
            built->insert(view.name.toLower(), read);
        }
        return std::shared_ptr<const ViewTables>(built);
    }();
    return tables;
}
