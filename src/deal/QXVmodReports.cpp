#include "deal/QXVmodReports.h"

#include "common/fuvModMath.h"
#include "db/Module1.h"
#include "deal/QXVclsFigureDealStart.h"
#include "deal/QXVclsFigureDownPayment.h"
#include "deal/QXVclsFigureMiscRows.h"
#include "deal/QXVclsFigureMonthBalances.h"
#include "deal/QXVclsFigureMonthPayments.h"
#include "deal/QXVclsFigureNoteRows.h"
#include "deal/QXVclsFigurePayoff.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsMiscTable.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/GridSink.h"
#include "platform/Recordset.h"

#include <QLocale>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace QXVmodReports {

namespace {

double itemizedStart(const Connection& connection, qint64 stockNumber)
{
    return QXVclsFigureDealStart::read(connection, stockNumber).itemizedPrincStart();
}

enum class Start { Needed, NotNeeded };

// One of the note figures of the month: 0 for an account without note rows.
double noteBalance(qint64 stockNumber, const Connection& connection, const QDate& reportDate,
                   double (QXVclsFigureMonthBalances::*figure)() const, Start start)
{
    const QXVclsFigureNoteRows note = QXVclsFigureNoteRows::read(connection, stockNumber);
    if (note.isEmpty())
        return 0.0;
    const QXVclsFigureMiscRows noMisc;
    const double itemized = start == Start::Needed ? itemizedStart(connection, stockNumber) : 0.0;
    return (QXVclsFigureMonthBalances(note, noMisc, itemized, reportDate).*figure)();
}

// Whether the account has a misc ledger at all, as the ledger itself answers
// it (on a connection of its own).
bool hasMiscLedger(qint64 stockNumber)
{
    qevClsMiscTable ledger;
    ledger.setStocknum(qint32(stockNumber));
    return ledger.DoesTableExist();
}

// Whether the account has note rows, as the note's own table answers it.
bool hasNoteTable(qint64 stockNumber)
{
    qevClsAccountTable note;
    note.setStocknum(qint32(stockNumber));
    return note.DoesTableExist();
}

// One of the misc-ledger or late-fee figures of the month: 0 for an account
// the ledger says has none.
double ledgerBalance(qint64 stockNumber, const Connection& connection, const QDate& reportDate,
                     double (QXVclsFigureMonthBalances::*figure)() const)
{
    if (!hasMiscLedger(stockNumber))
        return 0.0;
    const QXVclsFigureNoteRows noNote;
    const QXVclsFigureMiscRows misc = QXVclsFigureMiscRows::read(connection, stockNumber);
    return (QXVclsFigureMonthBalances(noNote, misc, 0.0, reportDate).*figure)();
}

// One of the payment, real-time versus ideal or note-balance figures.
double monthPayment(qint64 stockNumber, const Connection& connection, const QDate& reportDate,
                    double (QXVclsFigureMonthPayments::*figure)() const, Start start)
{
    const QXVclsFigureNoteRows note = QXVclsFigureNoteRows::read(connection, stockNumber);
    const QXVclsFigureMiscRows misc = QXVclsFigureMiscRows::read(connection, stockNumber);
    const double itemized =
        start == Start::Needed && !note.isEmpty() ? itemizedStart(connection, stockNumber) : 0.0;
    const QXVclsFigureMonthBalances balances(note, misc, itemized, reportDate);
    return (QXVclsFigureMonthPayments(balances, note, misc, itemized).*figure)();
}

// The deal's rate row joined on its id, or nothing when either row is missing.
QVariant dealRate(const QString& statement, qint64 stockNumber)
{
    return Module1::getDatabase()->scalar(statement, {stockNumber});
}

bool isSurchargeNear(const QVariant& stored, double rate)
{
    if (DbValue::isNull(stored))
        return false;
    return std::abs(DbValue::toDouble(stored) - rate) < 0.0001;
}

// The surcharge rate as stored on the deal's car (null: empty); a deal
// without a row, or whose car has none, fails as a missing record.
QVariant storedSurchargeRate(qint64 stockNumber, const Connection& connection)
{
    const QString statement = surchargeRateStatement();
    QSqlQuery query = connection->run(statement, {stockNumber});
    if (!query.next())
        throw DbException(DbException::NoCurrentRecord, QStringLiteral("No current record."),
                          statement);
    return query.value(0);
}

bool isSurchargeNear(qint64 stockNumber, const Connection& connection, double rate)
{
    return isSurchargeNear(storedSurchargeRate(stockNumber, connection), rate);
}

QList<qint64>& closedList()
{
    static QList<qint64> list{0};
    return list;
}

QList<qint64> stockNumbers(Recordset& rows)
{
    QList<qint64> result;
    for (; !rows.eof(); rows.moveNext())
        result.append(rows.toLong(QStringLiteral("Stock_Number")));
    return result;
}

// A number as the user's locale writes it: a sign, thousands separators and
// a currency sign are allowed, so the formatted amounts of the reports count.
bool isNumericText(const QString& text)
{
    const QLocale locale;
    QString bare = text;
    bare.remove(locale.currencySymbol(QLocale::CurrencySymbol));
    bare.remove(QLatin1Char('$'));
    bare = bare.trimmed();
    if (bare.isEmpty())
        return false;
    bool ok = false;
    locale.toDouble(bare, &ok);
    return ok;
}

} // namespace

double getCarSalesTaxRate(qint64 stockNumber)
{
    // Read with the deal's other starting figures (one read per operation).
    const auto connection = Module1::getDatabase();
    const QList<QVariantList> rows = connection->readRows(
        QXVclsFigureDealStart::statement(), {stockNumber, stockNumber, stockNumber, stockNumber});
    for (const QVariantList& row : rows)
        if (DbValue::toInt(row.at(0)) == 3)
            return DbValue::toDouble(row.at(3));
    return 0;
}

int getInvTaxChargedFactor(qint64 stockNumber)
{
    return DbValue::toBool(dealRate(QStringLiteral("SELECT invTaxChargedToCust FROM tblDeal "
                                                   "WHERE Stock_Number = ?"),
                                    stockNumber))
               ? 1
               : 0;
}

double storedInventoryTaxRate(qint64 stockNumber)
{
    return DbValue::toDouble(
        dealRate(QStringLiteral("SELECT i.Tax_Rate FROM tblDeal d JOIN tblInventoryTax i "
                                "ON i.ID = d.Inventory_Tax_Rate_ID WHERE d.Stock_Number = ?"),
                 stockNumber));
}

double getInventoryTaxRate(qint64 stockNumber)
{
    const double rate = storedInventoryTaxRate(stockNumber);
    return rate == 0 ? 0.0 : rate * getInvTaxChargedFactor(stockNumber);
}

double getItemizedPrincStart(qint64 stockNumber, const Connection& connection)
{
    return itemizedStart(connection, stockNumber);
}

double getItemizedPrincStartForPayment(qint64 stockNumber, const Connection& connection)
{
    return QXVclsFigureDealStart::read(connection, stockNumber).itemizedPrincStartForPayment();
}

double getInvTaxBalStart(qint64 stockNumber, const Connection& connection)
{
    return QXVclsFigureDealStart::read(connection, stockNumber).invTaxBalStart();
}

double getItemizedPrincUnpaid(qint64 stockNumber, const Connection& connection)
{
    const QXVclsFigureNoteRows note = QXVclsFigureNoteRows::read(connection, stockNumber);
    double received = 0;
    bool any = false;
    for (const auto& row : note.rows())
        if (row.isPayment()) {
            received += row.pmtAmt;
            any = true;
        }
    if (!any)
        return 0.0;
    return fuvModMath::maxOf(itemizedStart(connection, stockNumber) - received, 0.0);
}

bool hasAccountRows(bool misc, qint64 stockNumber)
{
    const Connection connection = Module1::getDatabase();
    const QString statement =
        misc ? QStringLiteral("SELECT COUNT(*) FROM tblcustacctsmisc WHERE stocknum = ?")
             : QStringLiteral("SELECT COUNT(*) FROM tblcustaccts WHERE stocknum = ?");
    try {
        return DbValue::toLong(connection->scalar(statement, {stockNumber})) > 0;
    } catch (const DbException& error) {
        // A database without the table has no rows in it. Any other failure
        // leaves the answer "has rows": the caller's own reads of those rows
        // then meet the failure and report it.
        return error.number() != DbException::MissingTable;
    }
}

QString surchargeRateStatement()
{
    return QStringLiteral("SELECT c.\"surcharge rate\" FROM tblDeal d JOIN tblCar c "
                          "ON c.Vehicle_Identification_Number = d.Vehicle_Identification_Number "
                          "WHERE d.Stock_Number = ? ORDER BY c.ID");
}

bool isSurcharge25(const QVariant& storedRate)
{
    return isSurchargeNear(storedRate, 0.025);
}

bool isSurcharge1(const QVariant& storedRate)
{
    return isSurchargeNear(storedRate, 0.01);
}

double getSurchargeRate(qint64 stockNumber, const Connection& connection)
{
    return DbValue::toDouble(storedSurchargeRate(stockNumber, connection));
}

bool isSurcharge25(qint64 stockNumber, const Connection& connection)
{
    return isSurchargeNear(stockNumber, connection, 0.025);
}

bool isSurcharge1(qint64 stockNumber, const Connection& connection)
{
    return isSurchargeNear(stockNumber, connection, 0.01);
}

double getInterestOwed(qint64 stockNumber, const QDate& date)
{
    return QXVclsFigurePayoff::interestOwed(Module1::getDatabase(), stockNumber, date);
}

double getTaxOwed(qint64 stockNumber)
{
    return QXVclsFigurePayoff::taxOwed(Module1::getDatabase(), stockNumber);
}

double getCarPrincOwed(qint64 stockNumber)
{
    return QXVclsFigurePayoff::carPrincOwed(Module1::getDatabase(), stockNumber);
}

std::optional<double> getMiscOwed(qint64 stockNumber, bool allRows)
{
    return QXVclsFigurePayoff::miscOwed(Module1::getDatabase(), stockNumber, allRows);
}

double getPayoffByVin(const QString& vin, const QDate& date)
{
    return QXVclsFigurePayoff::payoffByVin(Module1::getDatabase(), vin, date);
}

double getMiscPayoff(qint64 days, const QDate& baseDate, qint64 stockNumber)
{
    // The ledger's own payoff looks six days past the date it is given, so
    // it is given the base date plus the days less six.
    qevClsMiscTable ledger;
    ledger.fromStock(qint32(stockNumber));
    if (!ledger.DoesTableExist())
        return 0.0;
    return ledger.calculatePayoff(baseDate.addDays(days - 6));
}

double getMiscCharged(qint64 stockNumber)
{
    return QXVclsFigurePayoff::miscCharged(Module1::getDatabase(), stockNumber);
}

double getMiscPaidInPeriod(qint64 stockNumber, const QDate& startDate, const QDate& endDate)
{
    return QXVclsFigurePayoff::miscPaidInPeriod(Module1::getDatabase(), stockNumber, startDate,
                                                endDate);
}

double getCarPrincPaidOn(qint64 stockNumber, const Connection& connection, const QDate& date)
{
    return QXVclsFigurePayoff::carPrincPaidOn(connection, stockNumber, date);
}

double getShortIntBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate,
                       &QXVclsFigureMonthBalances::ShortIntBalA, Start::NotNeeded);
}

double getShortIntBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate,
                       &QXVclsFigureMonthBalances::ShortIntBalS, Start::NotNeeded);
}

double getShortIntBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate,
                       &QXVclsFigureMonthBalances::ShortIntBalZ, Start::NotNeeded);
}

double getIntBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate, &QXVclsFigureMonthBalances::IntBalA,
                       Start::NotNeeded);
}

double getIntBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate, &QXVclsFigureMonthBalances::IntBalS,
                       Start::NotNeeded);
}

double getIntBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate, &QXVclsFigureMonthBalances::IntBalZ,
                       Start::NotNeeded);
}

double getCarPrincBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate,
                       &QXVclsFigureMonthBalances::CarPrincBalA, Start::Needed);
}

double getCarPrincBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate,
                       &QXVclsFigureMonthBalances::CarPrincBalS, Start::Needed);
}

double getCarPrincBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    if (!hasNoteTable(stockNumber))
        return 0.0;
    return noteBalance(stockNumber, connection, reportDate,
                       &QXVclsFigureMonthBalances::CarPrincBalZ, Start::Needed);
}

double getItemPrincBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate,
                       &QXVclsFigureMonthBalances::ItemPrincBalA, Start::Needed);
}

double getItemPrincBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate,
                       &QXVclsFigureMonthBalances::ItemPrincBalS, Start::Needed);
}

double getItemPrincBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate,
                       &QXVclsFigureMonthBalances::ItemPrincBalZ, Start::Needed);
}

double getTaxBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate, &QXVclsFigureMonthBalances::TaxBalA,
                       Start::NotNeeded);
}

double getTaxBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate, &QXVclsFigureMonthBalances::TaxBalS,
                       Start::NotNeeded);
}

double getTaxBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return noteBalance(stockNumber, connection, reportDate, &QXVclsFigureMonthBalances::TaxBalZ,
                       Start::NotNeeded);
}

double getMiscBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return ledgerBalance(stockNumber, connection, reportDate, &QXVclsFigureMonthBalances::MiscBalA);
}

double getMiscBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return ledgerBalance(stockNumber, connection, reportDate, &QXVclsFigureMonthBalances::MiscBalS);
}

double getMiscBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return ledgerBalance(stockNumber, connection, reportDate, &QXVclsFigureMonthBalances::MiscBalZ);
}

double getLateFeeBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return ledgerBalance(stockNumber, connection, reportDate,
                         &QXVclsFigureMonthBalances::LateFeeBalA);
}

double getLateFeeBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return ledgerBalance(stockNumber, connection, reportDate,
                         &QXVclsFigureMonthBalances::LateFeeBalS);
}

double getLateFeeBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return ledgerBalance(stockNumber, connection, reportDate,
                         &QXVclsFigureMonthBalances::LateFeeBalZ);
}

double getIntPmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return monthPayment(stockNumber, connection, reportDate, &QXVclsFigureMonthPayments::IntPmt,
                        Start::NotNeeded);
}

double getCarPrincPmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return monthPayment(stockNumber, connection, reportDate,
                        &QXVclsFigureMonthPayments::CarPrincPmt, Start::Needed);
}

double getItemPrincPmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return monthPayment(stockNumber, connection, reportDate,
                        &QXVclsFigureMonthPayments::ItemPrincPmt, Start::Needed);
}

double getTaxPmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return monthPayment(stockNumber, connection, reportDate, &QXVclsFigureMonthPayments::TaxPmt,
                        Start::NotNeeded);
}

double getMiscPmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    if (!hasMiscLedger(stockNumber))
        return 0.0;
    return monthPayment(stockNumber, connection, reportDate, &QXVclsFigureMonthPayments::MiscPmt,
                        Start::NotNeeded);
}

double getLateFeePmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    if (!hasMiscLedger(stockNumber))
        return 0.0;
    return monthPayment(stockNumber, connection, reportDate, &QXVclsFigureMonthPayments::LateFeePmt,
                        Start::NotNeeded);
}

double getNotePmt(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    // The ledger's parts come through their own figures, which ask the
    // ledger first whether it exists.
    return monthPayment(stockNumber, connection, reportDate,
                        &QXVclsFigureMonthPayments::NoteRowsPmt, Start::NotNeeded) +
           getMiscPmt(stockNumber, connection, reportDate) +
           getLateFeePmt(stockNumber, connection, reportDate);
}

double getRTvsIdealBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return monthPayment(stockNumber, connection, reportDate,
                        &QXVclsFigureMonthPayments::RTvsIdealBalA, Start::NotNeeded);
}

double getRTvsIdealBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return monthPayment(stockNumber, connection, reportDate,
                        &QXVclsFigureMonthPayments::RTvsIdealBalS, Start::NotNeeded);
}

double getRTvsIdealBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return monthPayment(stockNumber, connection, reportDate,
                        &QXVclsFigureMonthPayments::RTvsIdealBalZ, Start::NotNeeded);
}

double getNoteBalA(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return monthPayment(stockNumber, connection, reportDate, &QXVclsFigureMonthPayments::NoteBalA,
                        Start::NotNeeded);
}

double getNoteBalS(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return monthPayment(stockNumber, connection, reportDate, &QXVclsFigureMonthPayments::NoteBalS,
                        Start::NotNeeded);
}

double getNoteBalZ(qint64 stockNumber, const Connection& connection, const QDate& reportDate)
{
    return monthPayment(stockNumber, connection, reportDate, &QXVclsFigureMonthPayments::NoteBalZ,
                        Start::NotNeeded);
}

double getItemPrincDown(qint64 stockNumber, const Connection& connection, const QDate& date)
{
    return QXVclsFigureDownPayment::down(connection, stockNumber, date,
                                         QXVclsFigureDownPayment::Portion::ItemPrinc);
}

double getInvTaxDown(qint64 stockNumber, const Connection& connection, const QDate& date)
{
    return QXVclsFigureDownPayment::down(connection, stockNumber, date,
                                         QXVclsFigureDownPayment::Portion::InvTax);
}

double getTitleLicenseDown(qint64 stockNumber, const Connection& connection, const QDate& date)
{
    return QXVclsFigureDownPayment::down(connection, stockNumber, date,
                                         QXVclsFigureDownPayment::Portion::TitleLicense);
}

double getCarPrincDown(qint64 stockNumber, const Connection& connection, const QDate& date)
{
    return QXVclsFigureDownPayment::down(connection, stockNumber, date,
                                         QXVclsFigureDownPayment::Portion::CarPrinc);
}

double getTaxDown(qint64 stockNumber, const Connection& connection, const QDate& date)
{
    return QXVclsFigureDownPayment::down(connection, stockNumber, date,
                                         QXVclsFigureDownPayment::Portion::Tax);
}

double getItemPrincDDP(qint64 stockNumber, const Connection& connection, const QDate& date)
{
    return QXVclsFigureDownPayment::deferred(connection, stockNumber, date,
                                             QXVclsFigureDownPayment::Portion::ItemPrinc);
}

double getInvTaxDDP(qint64 stockNumber, const Connection& connection, const QDate& date)
{
    return QXVclsFigureDownPayment::deferred(connection, stockNumber, date,
                                             QXVclsFigureDownPayment::Portion::InvTax);
}

double getTitleLicenseDDP(qint64 stockNumber, const Connection& connection, const QDate& date)
{
    return QXVclsFigureDownPayment::deferred(connection, stockNumber, date,
                                             QXVclsFigureDownPayment::Portion::TitleLicense);
}

double getCarPrincDDP(qint64 stockNumber, const Connection& connection, const QDate& date)
{
    return QXVclsFigureDownPayment::deferred(connection, stockNumber, date,
                                             QXVclsFigureDownPayment::Portion::CarPrinc);
}

double getTaxDDP(qint64 stockNumber, const Connection& connection, const QDate& date)
{
    return QXVclsFigureDownPayment::deferred(connection, stockNumber, date,
                                             QXVclsFigureDownPayment::Portion::Tax);
}

double getTitleLicenseBalStart(qint64 stockNumber, const Connection& connection)
{
    return QXVclsFigureDownPayment::titleLicenseBalStart(connection, stockNumber);
}

double getTitleLicensePaidOn(qint64 stockNumber, const Connection& connection, const QDate& day)
{
    return QXVclsFigureDownPayment::titleLicensePaidOn(connection, stockNumber, day);
}

double getTaxDDPOwed(qint64 stockNumber)
{
    return QXVclsFigureDownPayment::taxDDPOwed(Module1::getDatabase(), stockNumber);
}

// An account of StatusINProgress in progress in a period: the two values are
// the period's last and first day.
const char* const inProgressInPeriod =
    " AND InProgressFrom <= ? AND (InProgressTo IS NULL OR InProgressTo >= ?)";

std::unique_ptr<Recordset> openStatusInProgress(const QDate& startDate, const QDate& endDate,
                                                const Recordset& location)
{
    return std::make_unique<Recordset>(
        Module1::getDatabase(),
        QStringLiteral("SELECT Stock_Number FROM StatusINProgress WHERE LocID = ?") +
            QLatin1String(inProgressInPeriod) + QStringLiteral(" ORDER BY Stock_Number"),
        QVariantList{location.text(QStringLiteral("Location_ID")), endDate, startDate},
        Recordset::Access::ReadOnly);
}

bool isInProgressAtAnyLocation(qint64 stockNumber, const QDate& startDate, const QDate& endDate)
{
    const QVariant found = Module1::getDatabase()->scalar(
        QStringLiteral("SELECT COUNT(*) FROM StatusINProgress s JOIN tblLocation l "
                       "ON l.Location_ID = s.LocID WHERE l.Location_ID <> 'NA' "
                       "AND s.Stock_Number = ?") +
            QLatin1String(inProgressInPeriod),
        {stockNumber, endDate, startDate});
    return DbValue::toDouble(found) > 0;
}

void buildClosedStockList(const QDate& firstDay, const QDate& lastDay, const Recordset& location)
{
    const QDate nextFirst = firstDay.addMonths(1);
    const QDate nextLast = nextFirst.addMonths(1).addDays(-1);
    const std::unique_ptr<Recordset> following =
        openStatusInProgress(nextFirst, nextLast, location);
    const std::unique_ptr<Recordset> month = openStatusInProgress(firstDay, lastDay, location);
    // A set: a location has thousands of accounts in progress.
    QSet<qint64> stillOpen;
    for (const qint64 stockNumber : stockNumbers(*following))
        stillOpen.insert(stockNumber);
    QList<qint64> closed;
    // A following month with no account in progress at all marks none of the
    // month's accounts as closed: the Closed figures then stay empty rather
    // than taking in the whole location.
    if (!stillOpen.isEmpty())
        for (const qint64 stockNumber : stockNumbers(*month))
            if (!stillOpen.contains(stockNumber))
                closed.append(stockNumber);
    closed.append(0);
    closedList() = closed;
}

const QList<qint64>& closedStockList()
{
    return closedList();
}

void sizeGridColumns(GridSink& grid, qint64 firstRow)
{
    const int rows = grid.rowCount();
    if (firstRow >= rows)
        return;
    for (int column = 0; column < grid.columnCount(); ++column) {
        const QString heading = grid.text(0, column).toUpper();
        int width = 0;
        for (int row = int(fuvModMath::maxOf(firstRow, qint64(0))); row < rows; ++row) {
            const QString cell = grid.text(row, column);
            width =
                std::max(width, grid.textWidth(QStringLiteral("  ") + cell + QStringLiteral(" ")));
            GridSink::Alignment alignment =
                isNumericText(cell) ? GridSink::Alignment::Right : GridSink::Alignment::Left;
            if (heading == QStringLiteral("VIN") ||
                heading == QStringLiteral("VEHICLE IDENTIFICATION NUMBER") ||
                heading == QStringLiteral("POLICY NUMBER"))
                alignment = GridSink::Alignment::Right;
            if (heading == QStringLiteral("MODEL"))
                alignment = GridSink::Alignment::Left;
            grid.setCellAlignment(row, column, alignment);
        }
        grid.setColumnWidth(column, width);
    }
    // The measure walks every cell and so leaves the last one current.
    grid.setCurrentCell(rows - 1, grid.columnCount() - 1);
}

} // namespace QXVmodReports
