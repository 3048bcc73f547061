#pragma once

#include <QString>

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
};
