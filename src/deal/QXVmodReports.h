#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class DbConnection;
class GridSink;
class Recordset;

// The account figures: stateless money questions about one deal, named by
// its stock number, answered from its note rows, misc ledger and contract
// charges as they stand at the call. Figures that take a connection run on
// it and leave it open (reports reuse one over many accounts); the others
// open their own. Empty sums count as 0; database errors, including a
// missing deal row (DbException NoCurrentRecord), reach the caller.
namespace QXVmodReports {

using Connection = std::shared_ptr<DbConnection>;

// Deal start.
double getCarSalesTaxRate(qint64 stockNumber);
int getInvTaxChargedFactor(qint64 stockNumber);
double getInventoryTaxRate(qint64 stockNumber);
// The rate of the deal's inventory tax as stored, charged to the customer or
// not; 0 without one.
double storedInventoryTaxRate(qint64 stockNumber);
double getItemizedPrincStart(qint64 stockNumber, const Connection& connection);
double getItemizedPrincStartForPayment(qint64 stockNumber, const Connection& connection);
double getInvTaxBalStart(qint64 stockNumber, const Connection& connection);
double getItemizedPrincUnpaid(qint64 stockNumber, const Connection& connection);
// Whether the deal has misc-ledger rows (misc true) or note rows. Raises
// nothing: a missing table answers false, any other database failure true.
bool hasAccountRows(bool misc, qint64 stockNumber);
bool isSurcharge25(qint64 stockNumber, const Connection& connection);
bool isSurcharge1(qint64 stockNumber, const Connection& connection);
// The same two of a surcharge rate already read (null: none), and the
// statement that reads it (one value: the stock number).
bool isSurcharge25(const QVariant& storedRate);
bool isSurcharge1(const QVariant& storedRate);
QString surchargeRateStatement();
// The surcharge rate of the deal's car; 0 when the car has none.
double getSurchargeRate(qint64 stockNumber, const Connection& connection);

// Payoff.
double getInterestOwed(qint64 stockNumber, const QDate& date);
double getTaxOwed(qint64 stockNumber);
double getCarPrincOwed(qint64 stockNumber);
std::optional<double> getMiscOwed(qint64 stockNumber, bool allRows);
double getPayoffByVin(const QString& vin, const QDate& date);
double getMiscPayoff(qint64 days, const QDate& baseDate, qint64 stockNumber);
double getMiscCharged(qint64 stockNumber);
double getMiscPaidInPeriod(qint64 stockNumber, const QDate& startDate, const QDate& endDate);
double getCarPrincPaidOn(qint64 stockNumber, const Connection& connection, const QDate& date);

// Month balances: A before the month, S started in it, Z at its end.
double getShortIntBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getShortIntBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getShortIntBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getIntBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getIntBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getIntBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getCarPrincBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getCarPrincBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getCarPrincBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getItemPrincBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getItemPrincBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getItemPrincBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getTaxBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getTaxBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getTaxBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getMiscBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getMiscBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getMiscBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getLateFeeBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getLateFeeBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getLateFeeBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate);

// Month payments.
double getIntPmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getCarPrincPmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getItemPrincPmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getTaxPmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getMiscPmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getLateFeePmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getNotePmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getRTvsIdealBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getRTvsIdealBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getRTvsIdealBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getNoteBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getNoteBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate);
double getNoteBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate);

// Down-payment splits; the date 1/1/1900 means the whole history.
double getItemPrincDown(qint64 stockNumber, const Connection& connection, const QDate& date);
double getInvTaxDown(qint64 stockNumber, const Connection& connection, const QDate& date);
double getTitleLicenseDown(qint64 stockNumber, const Connection& connection, const QDate& date);
double getCarPrincDown(qint64 stockNumber, const Connection& connection, const QDate& date);
double getTaxDown(qint64 stockNumber, const Connection& connection, const QDate& date);
double getItemPrincDDP(qint64 stockNumber, const Connection& connection, const QDate& date);
double getInvTaxDDP(qint64 stockNumber, const Connection& connection, const QDate& date);
double getTitleLicenseDDP(qint64 stockNumber, const Connection& connection, const QDate& date);
double getCarPrincDDP(qint64 stockNumber, const Connection& connection, const QDate& date);
double getTaxDDP(qint64 stockNumber, const Connection& connection, const QDate& date);
double getTitleLicenseBalStart(qint64 stockNumber, const Connection& connection);
double getTitleLicensePaidOn(qint64 stockNumber, const Connection& connection, const QDate& day);
double getTaxDDPOwed(qint64 stockNumber);

// Accounts in progress at the location (its tblLocation row current) in the
// period; the record set has the column Stock_Number.
std::unique_ptr<Recordset> openStatusInProgress(const QDate& startDate, const QDate& endDate,
                                                const Recordset& location);
// Whether the account is in progress in the period at any location but "NA".
bool isInProgressAtAnyLocation(qint64 stockNumber, const QDate& startDate, const QDate& endDate);
// Fills closedStockList with the accounts in progress in the month but not
// in the following one, ended by a 0.
void buildClosedStockList(const QDate& firstDay, const QDate& lastDay, const Recordset& location);
const QList<qint64>& closedStockList();

// Fits each column of a filled grid to its widest text from the first row to
// measure on (1 leaves the headings of row 0 out) and aligns those cells:
// numbers right, other texts left; under a VIN or policy number heading
// right, under a model heading left, whatever the text.
void sizeGridColumns(GridSink& grid, qint64 firstRow);

} // namespace QXVmodReports
