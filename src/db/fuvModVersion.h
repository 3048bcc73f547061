#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class DbConnection;

// Brings a database made by an older release up to date. Each upgrade probes
// for its change, makes it when it is missing and otherwise does nothing, so
// all of them run at every start. A missing change is made under the
// database's write lock and asked for again there, so workstations starting
// at the same moment leave what one start leaves. A probe that fails for an unexpected reason
// tells the user ("Runtime error: ...") and throws UpgradeAborted.
namespace fuvModVersion {

// The language switch: Spanish user texts when the command line holds
// "/Spanish" anywhere (exact case), else English.
void readSpanishSwitch();
// The arguments as the program receives them, its own path first.
void readSpanishSwitch(const QStringList& arguments);
void setSpanish(bool spanish);
bool isSpanish();

// The statement of the saved query that gives each VIN's latest sale date.
QString mostRecentDealStatement();
// The employee privilege columns the first upgrade appends, in order
// (PrivWindowSticker follows at the next start).
QStringList privilegeColumns();

void ensureMostRecentDealQuery();
void ensureEtagCode();
void ensurePlateColumn();
void ensureEmployeePrivileges();
void ensureSurchargeRate();
void ensureLateCounterBefore();
void ensurePaymentTimeOfDay();
void ensureNoteTimeOfDay();
void ensureRegisterTimeOfDay();
void ensureDealSaleIndex();
void ensureServerRequests();
void ensureDepositBalances();

// All of them, in the order start-up runs them.
void runUpgrades();

// Creates a saved query (a view) with the given name and statement.
void addSavedQuery(DbConnection& connection, const QString& name, const QString& statement);

} // namespace fuvModVersion
