#include "db/LegacyStockTable.h"

#include "db/SchemaBuilder.h"
#include "db/SchemaColumns.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/SqlEngine.h"

using namespace Qt::StringLiterals;

QString LegacyStockTable::name(qint32 stocknum)
{
    return QString::number(stocknum);
}

QString LegacyStockTable::indexName(qint32 stocknum)
{
    return u"num_"_s + name(stocknum);
}

void LegacyStockTable::create(DbConnection& db, qint32 stocknum)
{
    TableDefinition table;
    table.name = name(stocknum);
    table.columns = {SchemaColumns::real(u"Number"_s)};
    runPassingOverFailure(db, SchemaBuilder::createTableStatement(table, db.dialect().engine()));
}

void LegacyStockTable::addNumberIndex(DbConnection& db, qint32 stocknum)
{
    IndexDefinition index;
    index.name = indexName(stocknum);
    index.columns = {u"Number"_s};
    index.unique = true;
    runPassingOverFailure(
        db, SchemaBuilder::createIndexStatement(name(stocknum), index, db.dialect().engine()));
    // The index is the table's key, so `Number` becomes required. SQLite
    // cannot change a column it has, so there a row without one is refused
    // on its way in.
    const QString table = SchemaBuilder::identifier(name(stocknum));
    const QString number = SchemaBuilder::identifier(u"Number"_s);
    if (db.dialect().engine() == SqlEngine::Postgres) {
        runPassingOverFailure(db,
                              u"ALTER TABLE %1 ALTER COLUMN %2 SET NOT NULL"_s.arg(table, number));
        return;
    }
    for (const QString& event : {u"INSERT"_s, QString(u"UPDATE OF "_s + number)}) {
        const QString trigger = SchemaBuilder::identifier(
            u"%1_required_%2"_s.arg(indexName(stocknum), event.section(u' ', 0, 0).toLower()));
        runPassingOverFailure(db, u"CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN NEW.%4 IS NULL BEGIN "
                                  u"SELECT RAISE(ABORT, 'Number is required'); END"_s.arg(
                                      trigger, event, table, number));
    }
}

void LegacyStockTable::addField(DbConnection& db, qint32 stocknum, const ColumnDefinition& field,
                                bool allowZeroLength)
{
    QString statement =
        SchemaBuilder::addColumnStatement(name(stocknum), field, db.dialect().engine());
    const bool text = field.type == ColumnType::Text || field.type == ColumnType::LongText;
    if (text && !allowZeroLength)
        statement += u" CHECK (%1 <> '')"_s.arg(SchemaBuilder::identifier(field.name));
    runPassingOverFailure(db, statement);
}

void LegacyStockTable::runPassingOverFailure(DbConnection& db, const QString& statement)
{
    try {
        db.execute(statement);
    } catch (const DbException&) {
        // The older layout's tools went on when a table, field or index was
        // already there; so does this.
    }
}
