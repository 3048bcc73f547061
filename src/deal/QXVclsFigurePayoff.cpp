#include "deal/QXVclsFigurePayoff.h"

#include "common/fuvModMath.h"
#include "db/Module1.h"
#include "deal/NotePayoff.h"
#include "deal/QXVclsFigureDealStart.h"
#include "deal/QXVclsFigureMiscRows.h"
#include "deal/QXVclsFigureNoteRows.h"
#include "deal/qevClsAccountTable.h"
#include "deal/qevClsMiscTable.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <optional>

namespace QXVclsFigurePayoffLocal {

double notBelowZero(double value)
{
    return fuvModMath::maxOf(value, 0.0);
}

// Deferred payments (positive) and charges (negative, returned positive) in
// the misc ledger: rows whose For ID is one of the deal's deferred codes.
void deferredLedger(const QXVclsFigureMiscRows& misc, const QList<int>& deferredCodes, double* paid,
                    double* charged)
{
    *paid = 0;
    *charged = 0;
    for (const auto& row : misc.rows()) {
        if (row.forIdEmpty || !deferredCodes.contains(row.forId))
            continue;
        if (row.amount > 0)
            *paid += row.amount;
        else if (row.amount < 0)
            *charged -= row.amount;
    }
}

} // namespace QXVclsFigurePayoffLocal

namespace {

// Whether the account has a misc ledger, as the ledger itself answers it.
bool miscLedgerExists(qint64 stockNumber)
{
    qevClsMiscTable ledger;
    ledger.setStocknum(qint32(stockNumber));
    return ledger.DoesTableExist();
}

// The note's rows, read once; none when the account has no rows or the
// database has no note rows' table (such an account owes nothing on a note).
std::optional<QXVclsFigureNoteRows> storedNoteRows(const QXVclsFigurePayoff::Connection& connection,
                                                   qint64 stockNumber)
{
    try {
        QXVclsFigureNoteRows note = QXVclsFigureNoteRows::read(connection, stockNumber);
        if (note.rows().isEmpty())
            return std::nullopt;
        return note;
    } catch (const DbException& error) {
        if (error.number() == DbException::MissingTable)
            return std::nullopt;
        throw;
    }
}

} // namespace

double QXVclsFigurePayoff::interestOwed(const Connection& connection, qint64 stockNumber,
                                        const QDate& date)
{
    qevClsAccountTable noteTable;
    noteTable.setStocknum(qint32(stockNumber));
    if (!noteTable.DoesTableExist())
        return 0.0;
    const QXVclsFigureNoteRows note = QXVclsFigureNoteRows::read(connection, stockNumber);
    // The note's terms as the note itself reads them (one read per operation).
    QStringList names;
    const QList<QVariantList> terms =
        connection->readRows(qevClsAccountTable::termsStatement(), {stockNumber}, &names);
    const auto rateColumn = std::find_if(names.cbegin(), names.cend(), [](const QString& name) {
        return name.compare(QStringLiteral("Annual_Percentage_Rate_of_Interest_Plus_Tax"),
                            Qt::CaseInsensitive) == 0;
    });
    const QVariant rate = terms.isEmpty() || rateColumn == names.cend()
                              ? QVariant()
                              : terms.first().at(rateColumn - names.cbegin());
    // A note with every row paid owes no interest.
    if (note.firstUnpaid() == nullptr)
        return 0.0;
    const QXVclsFigureNoteRows::Row* last = note.lastPaidBeforeFirstUnpaid();
    if (last == nullptr)
        return 0.0;
    // The carried short interest earns interest itself, and the finance
    // charge remaining caps the whole. A row without short interest has no
    // cap to give either: both count as 0 then.
    const double carried = last->shortIntEmpty ? 0.0 : last->shortInt;
    const double cap = last->shortIntEmpty ? 0.0 : last->financeChargeRemaining;
    // Days counted back from the last payment lower the interest, below the
    // carried short interest and below 0 when far enough. A year is 365 days.
    const qint64 days = date.isValid() ? last->paid.daysTo(date) : 0;
    const double interest = carried + (last->principal + carried + last->totalTax) *
                                          ((double(days) / 365.0) * DbValue::toDouble(rate));
    return fuvModMath::minOf(interest, cap);
}

double QXVclsFigurePayoff::taxOwed(const Connection& connection, qint64 stockNumber)
{
    const std::optional<QXVclsFigureNoteRows> stored = storedNoteRows(connection, stockNumber);
    if (!stored)
        return 0.0;
    const QXVclsFigureNoteRows& note = *stored;
    const QXVclsFigureDealStart start = QXVclsFigureDealStart::read(connection, stockNumber);
    double owed = 0;
    double principalPaid = 0;
    double taxPaid = 0;
    const auto& rows = note.rows();
    if (!rows.isEmpty()) {
        qsizetype chosen = rows.size() - 1;
        for (qsizetype i = 0; i < rows.size(); ++i)
            if (rows[i].totalTaxEmpty || rows[i].totalTax == 0) {
                // A paid row left with no tax is the payment that paid the
                // tax off: its balance of 0 is what is owed, not the one
                // before that payment.
                const bool paidOff = rows[i].isPaid() && !rows[i].totalTaxEmpty;
                chosen = rows[i].isOpening() ? rows.size() - 1 : (paidOff ? i : i - 1);
                break;
            }
        owed = rows[chosen].totalTax;
        // Rows paid to the end take no more tax, whatever the opening tax
        // was against the car sales tax rate. What counts is the last row
        // paid, wherever the tax column first reached 0.
        const QXVclsFigureNoteRows::Row* unpaid = note.firstUnpaid();
        const QXVclsFigureNoteRows::Row* last =
            unpaid ? note.lastPaidBeforeFirstUnpaid() : &rows.last();
        if (last && last->isPayment() && NotePayoff::leavesNothing(last->principal, last->totalTax))
            return 0;
    }
    for (const auto& row : rows) {
        principalPaid += row.princPmt;
        taxPaid += row.taxPmt;
    }
    const double carPaid =
        QXVclsFigurePayoffLocal::notBelowZero(principalPaid - start.itemizedPrincStart());
    return QXVclsFigurePayoffLocal::notBelowZero(owed + taxPaid -
                                                 start.carSalesTaxRate() * carPaid);
}

double QXVclsFigurePayoff::carPrincOwed(const Connection& connection, qint64 stockNumber)
{
    const std::optional<QXVclsFigureNoteRows> stored = storedNoteRows(connection, stockNumber);
    if (!stored)
        return 0.0;
    const auto* last = stored->lastPaidBeforeFirstUnpaid();
    const double remaining = last ? last->principal : 0.0;
    if (!miscLedgerExists(stockNumber))
        return remaining;
    const QXVclsFigureMiscRows misc = QXVclsFigureMiscRows::read(connection, stockNumber);
    const QXVclsFigureDealStart start = QXVclsFigureDealStart::read(connection, stockNumber);
    double paid = 0, charged = 0;
    QXVclsFigurePayoffLocal::deferredLedger(misc, start.deferredCodes(), &paid, &charged);
    const double carried = start.itemizedPrincStartForPayment();
    const double deferredCar =
        (charged - (paid > carried ? paid : carried)) / (1.0 + start.carSalesTaxRate());
    return QXVclsFigurePayoffLocal::notBelowZero(remaining + deferredCar -
                                                 start.itemizedPrincStart());
}

std::optional<double> QXVclsFigurePayoff::miscOwed(const Connection& connection, qint64 stockNumber,
                                                   bool allRows)
{
    if (!miscLedgerExists(stockNumber))
        return std::nullopt;
    const QXVclsFigureMiscRows misc = QXVclsFigureMiscRows::read(connection, stockNumber);
    double sum = 0;
    bool any = false;
    for (const auto& row : misc.rows()) {
        if (row.amountEmpty)
            continue;
        if (!allRows && (row.forIdEmpty || row.forId >= QXVclsFigureMiscRows::lateFeeCode))
            continue;
        sum += row.amount;
        any = true;
    }
    if (!any || sum >= 0)
        return std::nullopt;
    return -sum;
}

double QXVclsFigurePayoff::payoffByVin(const Connection& connection, const QString& vin,
                                       const QDate& date)
{
    QSqlQuery open = connection->run(
        QStringLiteral("SELECT stock_number FROM Main WHERE Vehicle_Identification_Number = ? "
                       "AND (isClosed IS NULL OR isClosed = FALSE) AND Our_Sell_Day IS NOT NULL "
                       "ORDER BY Our_Sell_Day, stock_number"),
        {vin});
    if (!open.next())
        return -1.0;
    const qint64 stockNumber = DbValue::toLong(open.value(0));
    open.finish();
    // Each figure runs on a connection of its own, as when it is asked for
    // by itself.
    const double interest = interestOwed(Module1::getDatabase(), stockNumber, date);
    const double misc = miscOwed(Module1::getDatabase(), stockNumber, false).value_or(0.0);
    const double car = carPrincOwed(Module1::getDatabase(), stockNumber);
    const double tax = taxOwed(Module1::getDatabase(), stockNumber);
    return fuvModMath::roundTo(interest + misc + car, 2) + tax;
}

double QXVclsFigurePayoff::miscCharged(const Connection& connection, qint64 stockNumber)
{
    const QXVclsFigureMiscRows misc = QXVclsFigureMiscRows::read(connection, stockNumber);
    double sum = 0;
    for (const auto& row : misc.rows())
        if (row.amount < 0)
            sum += row.amount;
    return sum;
}

double QXVclsFigurePayoff::miscPaidInPeriod(const Connection& connection, qint64 stockNumber,
                                            const QDate& start, const QDate& end)
{
    const QXVclsFigureMiscRows misc = QXVclsFigureMiscRows::read(connection, stockNumber);
    double sum = 0;
    for (const auto& row : misc.rows())
        if (row.amount > 0 && row.paid.isValid() && row.paid > start && row.paid <= end)
            sum += row.amount;
    return sum;
}

double QXVclsFigurePayoff::carPrincPaidOn(const Connection& connection, qint64 stockNumber,
                                          const QDate& date)
{
    const QXVclsFigureNoteRows note = QXVclsFigureNoteRows::read(connection, stockNumber);
    const double start = QXVclsFigureDealStart::read(connection, stockNumber).itemizedPrincStart();
    const double left = QXVclsFigurePayoffLocal::notBelowZero(start - note.paymentsBefore(date));
    bool any = false;
    const double principal = note.principalPaidOn(date, &any);
    return any ? QXVclsFigurePayoffLocal::notBelowZero(principal - left) : 0.0;
}
