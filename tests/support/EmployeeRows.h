#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class DbConnection;

// Employees written straight into a test database (beside the administrator
// every new database has), for tests of what log-ins and privileges allow.
namespace EmployeeRows {

// Adds a current (or former) employee with the given display id, password
// (stored hashed; empty for none) and privilege columns set; the others are
// off. Returns the new id.
qint32 add(DbConnection& connection, const QString& displayId, const QString& password,
           const QStringList& privileges, bool current = true);

// Every privilege column.
QStringList allPrivileges();

} // namespace EmployeeRows
