#include "db/SchemaBuilder.h"

#include "db/SchemaCatalog.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// Words either engine refuses as a bare column or table name.
const QSet<QString>& reservedWords()
{
    static const QSet<QString> words{u"all"_s,
                                     u"alter"_s,
                                     u"and"_s,
                                     u"any"_s,
                                     u"as"_s,
                                     u"asc"_s,
                                     u"between"_s,
                                     u"both"_s,
                                     u"case"_s,
                                     u"cast"_s,
                                     u"check"_s,
                                     u"collate"_s,
                                     u"column"_s,
                                     u"constraint"_s,
                                     u"create"_s,
                                     u"cross"_s,
                                     u"current_date"_s,
                                     u"current_time"_s,
                                     u"current_timestamp"_s,
                                     u"current_user"_s,
                                     u"default"_s,
                                     u"deferrable"_s,
                                     u"delete"_s,
                                     u"desc"_s,
                                     u"distinct"_s,
                                     u"do"_s,
                                     u"drop"_s,
                                     u"else"_s,
                                     u"end"_s,
                                     u"escape"_s,
                                     u"except"_s,
                                     u"exists"_s,
                                     u"false"_s,
                                     u"fetch"_s,
                                     u"for"_s,
                                     u"foreign"_s,
                                     u"from"_s,
                                     u"full"_s,
                                     u"grant"_s,
                                     u"group"_s,
                                     u"having"_s,
                                     u"in"_s,
                                     u"index"_s,
                                     u"inner"_s,
                                     u"insert"_s,
                                     u"intersect"_s,
                                     u"into"_s,
                                     u"is"_s,
                                     u"isnull"_s,
                                     u"join"_s,
                                     u"leading"_s,
                                     u"left"_s,
                                     u"like"_s,
                                     u"limit"_s,
                                     u"natural"_s,
                                     u"not"_s,
                                     u"notnull"_s,
                                     u"null"_s,
                                     u"offset"_s,
                                     u"on"_s,
                                     u"only"_s,
                                     u"or"_s,
                                     u"order"_s,
                                     u"outer"_s,
                                     u"primary"_s,
                                     u"references"_s,
                                     u"returning"_s,
                                     u"right"_s,
                                     u"select"_s,
                                     u"set"_s,
                                     u"some"_s,
                                     u"table"_s,
                                     u"then"_s,
                                     u"to"_s,
                                     u"trailing"_s,
                                     u"transaction"_s,
                                     u"true"_s,
                                     u"union"_s,
                                     u"unique"_s,
                                     u"update"_s,
                                     u"user"_s,
                                     u"using"_s,
                                     u"values"_s,
                                     u"when"_s,
                                     u"where"_s,
                                     u"window"_s,
                                     u"with"_s};
    return words;
}

QString columnList(const QStringList& names)
{
    QStringList written;
    for (const QString& name : names)
        written.append(SchemaBuilder::identifier(name));
    return written.join(u", "_s);
}

void execute(QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        throw std::runtime_error(
            (statement + u"\n"_s + query.lastError().text()).toUtf8().toStdString());
    }
}

// SQLite keeps dates as ISO text; the form matches what the program writes.
QVariant storedValue(const QVariant& value, SqlEngine engine)
{
    if (engine != SqlEngine::Sqlite || value.isNull())
        return value;
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(u"yyyy-MM-dd"_s);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(u"yyyy-MM-dd HH:mm:ss"_s);
    case QMetaType::QTime:
        return value.toTime().toString(u"HH:mm:ss"_s);
    default:
        return value;
    }
}

void insertRows(QSqlDatabase& db, const ReferenceRows& rows, SqlEngine engine)
{
    QStringList placeholders;
    for (qsizetype i = 0; i < rows.columns.size(); ++i)
        placeholders.append(u"?"_s);
    const QString statement = u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
        SchemaBuilder::identifier(rows.table), columnList(rows.columns),
        placeholders.join(u", "_s));
    QSqlQuery query(db);
    if (!query.prepare(statement)) {
        throw std::runtime_error(
            (statement + u"\n"_s + query.lastError().text()).toUtf8().toStdString());
    }
    for (const QVariantList& row : rows.rows) {
        if (row.size() != rows.columns.size())
            throw std::logic_error("reference row does not match its column list");
        for (qsizetype i = 0; i < row.size(); ++i)
            query.bindValue(int(i), storedValue(row[i], engine));
        if (!query.exec()) {
            throw std::runtime_error(
                (statement + u"\n"_s + query.lastError().text()).toUtf8().toStdString());
        }
    }
}

QString columnDeclaration(const ColumnDefinition& column, SqlEngine engine)
{
    QString declaration =
        SchemaBuilder::identifier(column.name) + u' ' + SchemaBuilder::columnType(column, engine);
    if (column.type == ColumnType::AutoId)
        return declaration;
    if (column.notNull)
        declaration += u" NOT NULL"_s;
    if (!column.defaultValue.isEmpty())
        declaration += u" DEFAULT "_s + column.defaultValue;
    // SQLite keeps any length in a VARCHAR(n) column, PostgreSQL refuses a
    // longer text: the check makes both engines refuse the same texts.
    if (engine == SqlEngine::Sqlite && column.type == ColumnType::Text && column.length > 0)
        declaration += u" CHECK (length(%1) <= %2)"_s.arg(SchemaBuilder::identifier(column.name))
                           .arg(column.length);
    return declaration;
}

} // namespace

bool SchemaBuilder::needsQuotes(const QString& name)
{
    // A name that starts with a digit (the older layout's per-stock tables) is
    // no plain identifier on either engine.
    return name.contains(u' ') || name.contains(u'.') || (!name.isEmpty() && name.front().isDigit())
           || reservedWords().contains(name.toLower());
}

QString SchemaBuilder::identifier(const QString& name)
{
    return needsQuotes(name) ? u'"' + name.toLower() + u'"' : name;
}

QString SchemaBuilder::columnType(const ColumnDefinition& column, SqlEngine engine)
{
    switch (column.type) {
    case ColumnType::AutoId:
        return engine == SqlEngine::Sqlite
                   ? u"INTEGER PRIMARY KEY"_s
                   : u"INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"_s;
    case ColumnType::Integer:
        return u"INTEGER"_s;
    case ColumnType::Double:
        return u"DOUBLE PRECISION"_s;
    case ColumnType::Boolean:
        return u"BOOLEAN"_s;
    case ColumnType::Text:
        return column.length > 0 ? u"VARCHAR(%1)"_s.arg(column.length) : u"TEXT"_s;
    case ColumnType::LongText:
        return u"TEXT"_s;
    case ColumnType::Date:
        return u"DATE"_s;
    case ColumnType::DateTime:
        return u"TIMESTAMP"_s;
    case ColumnType::Time:
        return u"TIME"_s;
    }
    throw std::logic_error("unknown column type");
}

QString SchemaBuilder::createTableStatement(const TableDefinition& table, SqlEngine engine)
{
    QStringList parts;
    bool keyDeclaredWithColumn = false;
    for (const ColumnDefinition& column : table.columns) {
        parts.append(columnDeclaration(column, engine));
        if (column.type == ColumnType::AutoId) {
            if (table.primaryKey != QStringList{column.name})
                throw std::logic_error("an engine-assigned id must be the whole primary key");
            keyDeclaredWithColumn = true;
        }
    }
    if (!keyDeclaredWithColumn && !table.primaryKey.isEmpty())
        parts.append(u"PRIMARY KEY (%1)"_s.arg(columnList(table.primaryKey)));
    return u"CREATE TABLE %1 (%2)"_s.arg(identifier(table.name), parts.join(u", "_s));
}

QString SchemaBuilder::createIndexStatement(const QString& table, const IndexDefinition& index,
                                            SqlEngine engine)
{
    QString columns;
    if (index.caseInsensitive) {
        if (index.columns.size() != 1)
            throw std::logic_error("a case-insensitive index covers one text column");
        const QString column = identifier(index.columns.first());
        columns = engine == SqlEngine::Sqlite ? column + u" COLLATE NOCASE"_s
                                              : u"lower(%1)"_s.arg(column);
    } else {
        columns = columnList(index.columns);
    }
    return u"CREATE %1INDEX %2 ON %3 (%4)"_s.arg(index.unique ? u"UNIQUE "_s : QString(),
                                                 identifier(index.name), identifier(table),
                                                 columns);
}

QString SchemaBuilder::createViewStatement(const ViewDefinition& view)
{
    return u"CREATE VIEW %1 AS %2"_s.arg(identifier(view.name), view.select);
}

QString SchemaBuilder::addColumnStatement(const QString& table, const ColumnDefinition& column,
                                          SqlEngine engine)
{
    if (column.type == ColumnType::AutoId)
        throw std::invalid_argument("an engine-assigned id cannot be added to a table");
    return u"ALTER TABLE %1 ADD COLUMN %2"_s.arg(identifier(table),
                                                 columnDeclaration(column, engine));
}

QString SchemaBuilder::renameColumnStatement(const QString& table, const QString& from,
                                             const QString& to)
{
    return u"ALTER TABLE %1 RENAME COLUMN %2 TO %3"_s.arg(identifier(table), identifier(from),
                                                          identifier(to));
}

void SchemaBuilder::create(QSqlDatabase& db, SqlEngine engine)
{
    for (const TableDefinition& table : SchemaCatalog::tables()) {
        execute(db, createTableStatement(table, engine));
        for (const IndexDefinition& index : table.indexes)
            execute(db, createIndexStatement(table.name, index, engine));
    }
    for (const ViewDefinition& view : SchemaCatalog::views())
        execute(db, createViewStatement(view));
    for (const ReferenceRows& rows : SchemaCatalog::referenceRows())
        insertRows(db, rows, engine);
}
