#pragma once

#include <QString>
#include <memory>

class DbConnection;

// The main module's database routines: the one way to reach the database and
// the small readers of the installation's settings.
namespace Module1 {

// A connection for the caller's operation (see Database::connect). Throws
// DbException when the database cannot be opened.
std::shared_ptr<DbConnection> getDatabase();

// The stored administrator password hash, empty when none is set.
QString getAdminPassword();
// 2 when users who are not administrators see purchase prices, else 1.
int getShowPriceSetting();
// The current location's id, or empty (after telling the user) when the
// installation has none.
QString getCurrentLocationId();

// Written in the (xxx) xxx-xxxx form when the stored text is a plain number.
QString formatPhoneNumber(const QString& stored);

} // namespace Module1
