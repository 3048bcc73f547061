#pragma once

#include "db/VehicleSearchFilter.h"

#include <QStringList>
#include <QVariant>
#include <memory>

class Recordset;

// Routines of the main window's module that other areas share.
namespace modMainForm {

// Opens the vehicle and deal search over Main on a new connection and hands
// the record set back in rows; it keeps the connection for as long as the
// caller holds it. Each filter is unset at 0, empty or false (the plate also
// at "??????"); the meaning of each is that of VehicleSearchFilter. Throws
// DbException for an unknown column or sort name and for engine failures.
void openVehicleSearch(std::unique_ptr<Recordset>& rows, int modelYear, const QString& body,
                       const QString& make, const QString& model, const QString& licensePlate,
                       const QString& vin, qint64 stockNumber, const QString& location,
                       bool soldOnly, bool unsoldOnly, const QString& buyerFirstName,
                       const QString& buyerLastName, bool repossessedOnly, bool inactiveOnly,
                       bool withoutTitleOnly, const QString& sortColumn, bool sortDescending,
                       const QString& insuranceStatus, const QString& columnList,
                       const QString& dealType, const QString& noteStatus);

// The columns Main offers, as the database reports them.
QStringList columnsOfMain();

// The stored override flag of the daily print schedule: true, false or null.
QVariant getOverrideHolidaysSetting();

} // namespace modMainForm
