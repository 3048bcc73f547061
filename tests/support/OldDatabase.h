#pragma once

#include <QString>
#include <QStringList>

class DbConnection;

// A database as an old release left it, for the tests of the start-up
// upgrades: no saved query for the latest sale, no code 26, the plate column
// not rebuilt, no privilege columns and no surcharge rate.
namespace OldDatabase {

void make(DbConnection& db);
// The table's column names, in order.
QStringList columnsOf(DbConnection& db, const QString& table);

} // namespace OldDatabase
