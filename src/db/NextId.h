#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class DbConnection;

// A new row's id: the highest id of the table plus one, or the given first
// value for an empty table. Call it inside the TransactionScope that inserts
// the row: on SQLite the scope holds the write lock, and on a server a
// second workstation that claimed the same id meets the unique key and its
// save is retried or reported.
class NextId {
public:
    static qint64 of(DbConnection& connection, const QString& table, const QString& column,
                     qint64 firstValue = 1);
    // Inserts a row numbered as of() would number it, claiming the id in the
    // same statement (one round trip instead of two); the other columns get
    // the values. Returns the id. Same rules as of(): inside the scope, and
    // a duplicate key means another workstation won the race.
    static qint64 insertNext(DbConnection& connection, const QString& table, const QString& column,
                             const QStringList& columns, const QVariantList& values,
                             qint64 firstValue = 1);
};
