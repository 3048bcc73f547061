#pragma once

#include <QStringList>
#include <QVariantList>

class DbConnection;
class qevClsErrorMsgs;

// Inserts or updates one row of a reference table the administration window
// edits, keyed by an ID column: id -1 takes the highest id + 1 inside the
// caller's unit of work; another id must still be stored. The table and the
// column names are the calling class's own, never a caller's text.
class AdminRowStore {
public:
    // False with missingMessage when the row to update is gone.
    static bool store(DbConnection& db, const QString& table, qint32& id,
                      const QStringList& columns, const QVariantList& values,
                      const QString& missingMessage, qevClsErrorMsgs& errmsgs);
};
