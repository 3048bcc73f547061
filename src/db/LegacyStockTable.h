#pragma once

#include "db/SchemaDefinition.h"

#include <QString>

class DbConnection;

// The per-stock note tables of the older database layout, in which each note
// had a table of its own named after its stock number. The program keeps every
// note in the shared installment table; these are kept creatable for tools
// that still read the older layout. Each step passes over a failure (a table
// or field already there), as the older layout's tools did, so each runs as a
// statement of its own, outside any transaction.
class LegacyStockTable {
public:
    // The table's name: the stock number in decimal digits.
    static QString name(qint32 stocknum);

    // Creates the table with its one number field `Number`.
    static void create(DbConnection& db, qint32 stocknum);
    // The unique index over `Number`, which becomes required. Index names are
    // shared by every table of a database here, so each table's index carries
    // its stock number.
    static void addNumberIndex(DbConnection& db, qint32 stocknum);
    // Appends a field. A text field that allows no zero-length text refuses
    // an empty value.
    static void addField(DbConnection& db, qint32 stocknum, const ColumnDefinition& field,
                         bool allowZeroLength);

    static QString indexName(qint32 stocknum);

private:
    static void runPassingOverFailure(DbConnection& db, const QString& statement);
};
