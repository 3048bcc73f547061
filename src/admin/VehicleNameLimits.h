#pragma once

// The longest name each vehicle pick list keeps, read from the columns that
// store them, so the list frames, the classification editor and the tables
// can never disagree about a limit.
namespace VehicleNameLimits {

int make();
int model();
int body();
int color();
int feature();

} // namespace VehicleNameLimits
