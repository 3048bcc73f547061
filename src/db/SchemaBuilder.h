#pragma once

#include "db/SchemaDefinition.h"
#include "platform/SqlEngine.h"

class QSqlDatabase;

// Turns the schema catalog into statements for one engine and runs them. The
// only place that emits DDL; engine differences in types and key columns stay
// here. It opens no transaction: the caller wraps a whole creation in one.
class SchemaBuilder {
public:
    // Creates every table, index, view and reference row of the catalog on an
    // empty database. Throws std::runtime_error carrying the failing statement
    // and the driver's text.
    static void create(QSqlDatabase& db, SqlEngine engine);

    static QString createTableStatement(const TableDefinition& table, SqlEngine engine);
    static QString createIndexStatement(const QString& table, const IndexDefinition& index,
                                        SqlEngine engine);
    static QString createViewStatement(const ViewDefinition& view);
    // ALTER TABLE … ADD COLUMN for the upgrade steps. An engine-assigned id
    // cannot be added to an existing table: throws std::invalid_argument.
    static QString addColumnStatement(const QString& table, const ColumnDefinition& column,
                                      SqlEngine engine);
    // ALTER TABLE … RENAME COLUMN, which both engines accept (the plate rebuild).
    static QString renameColumnStatement(const QString& table, const QString& from,
                                         const QString& to);
    static QString columnType(const ColumnDefinition& column, SqlEngine engine);

    // How a table or column name is written in every statement: plain names as
    // they are; names with blanks or dots, and reserved words, in lower case
    // inside double quotes (the same text then works on both engines).
    static QString identifier(const QString& name);
    static bool needsQuotes(const QString& name);
};
