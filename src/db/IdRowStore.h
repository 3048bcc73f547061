#pragma once

#include <QStringList>
#include <QVariantList>
#include <functional>

class DbConnection;
class qevClsErrorMsgs;

// Inserts or updates one row of a small table keyed by an ID column (the
// reference tables of the administration window, the labour log): id -1
// takes the highest id + 1 inside the caller's unit of work; another id
// must still be stored. The table and the
// column names are the calling class's own, never a caller's text.
class IdRowStore {
public:
    // False with missingMessage when the row to update is gone, unless
    // insertMissing: then the row is inserted under that id (a record the
    // main server sent, whose row this database does not hold yet).
    static bool store(DbConnection& db, const QString& table, qint32& id,
                      const QStringList& columns, const QVariantList& values,
                      const QString& missingMessage, qevClsErrorMsgs& errmsgs,
                      bool insertMissing = false);
    // The same as one unit of work of its own (joining the caller's), with
    // an optional step stored first; the id is written back only once the
    // row is stored, and a database failure is told in the list.
    static bool save(const QString& table, qint32& id, const QStringList& columns,
                     const std::function<QVariantList()>& values, const QString& missingMessage,
                     qevClsErrorMsgs& errmsgs, const std::function<bool()>& before = {},
                     bool insertMissing = false);
};
