#pragma once

#include "db/VehicleSearchFilter.h"

#include <QStringList>
#include <QVariant>
#include <memory>

class Recordset;

// Routines of the main window's module that other areas share.
namespace modMainForm {

// Opens the vehicle and deal search over Main on a new connection; the
// record set keeps the connection for as long as the caller holds it.
// Throws DbException for an unknown column or sort name and for engine
// failures.
std::unique_ptr<Recordset> openVehicleSearch(const VehicleSearchFilter& filter);

// The columns Main offers, as the database reports them.
QStringList columnsOfMain();

// The stored override flag of the daily print schedule: true, false or null.
QVariant getOverrideHolidaysSetting();

} // namespace modMainForm
