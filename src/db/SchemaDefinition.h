#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// Plain descriptions of the database objects. The schema catalog lists them
// once; the schema builder turns them into each engine's statements.

enum class ColumnType {
    AutoId,   // an id the engine assigns on insert (the table's primary key)
    Integer,  // 32-bit whole number (ids, counts, codes)
    Double,   // double precision (money, rates)
    Boolean,  // yes/no
    Text,     // text; length > 0 declares VARCHAR(length)
    LongText, // unbounded text
    Date,     // calendar date
    DateTime, // date and time of day
    Time,     // time of day
};

struct ColumnDefinition {
    QString name;
    ColumnType type = ColumnType::Text;
    int length = 0; // for Text only; 0 = unbounded
    bool notNull = false;
    QString defaultValue; // SQL literal, empty = none
};

struct IndexDefinition {
    QString name;
    QStringList columns;
    bool unique = false;
    bool caseInsensitive = false; // one text column, unique regardless of case
};

struct TableDefinition {
    QString name;
    QList<ColumnDefinition> columns;
    QStringList primaryKey;
    QList<IndexDefinition> indexes;
};

struct ViewDefinition {
    QString name;
    QString select; // portable SELECT statement
};

struct ReferenceRows {
    QString table;
    QStringList columns;
    QList<QVariantList> rows;
};
