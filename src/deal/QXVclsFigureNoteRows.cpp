#include "deal/QXVclsFigureNoteRows.h"

#include "deal/NoteRows.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QVariant>

QString QXVclsFigureNoteRows::statement()
{
    return QStringLiteral(
        "SELECT Number, \"pmt date\", \"actual pmt date\", \"pmt amt\", \"int pmt\", "
        "\"princ pmt\", \"tax pmt\", Principal, \"short int\", \"total tax\", "
        "\"finance charge remaining\", IntTaxCar, \"ideal cumlative interest\" "
        "FROM tblcustaccts WHERE stocknum = ? ORDER BY Number");
}

QString QXVclsFigureNoteRows::paidStatement()
{
    return QStringLiteral(
        "SELECT Number, \"pmt date\", \"actual pmt date\", \"pmt amt\", \"int pmt\", "
        "\"princ pmt\", \"tax pmt\", Principal, \"short int\", \"total tax\", "
        "\"finance charge remaining\", IntTaxCar, \"ideal cumlative interest\" "
        "FROM tblcustaccts WHERE stocknum = ? AND (\"actual pmt date\" IS NOT NULL "
        "OR Number = (SELECT MIN(Number) FROM tblcustaccts WHERE stocknum = ?)) ORDER BY Number");
}

QXVclsFigureNoteRows QXVclsFigureNoteRows::read(const std::shared_ptr<DbConnection>& connection,
                                                qint64 stockNumber)
{
    // The note's rows as every reader of them reads them (one read per
    // operation), taken in this statement's columns.
    static const QList<int> columns{0, 1, 2, 3, 4, 5, 6, 7, 12, 8, 9, 10, 14};
    QList<QVariantList> rows;
    for (const QVariantList& read : connection->readRows(NoteRows::statement(), {stockNumber})) {
        QVariantList row;
        row.reserve(columns.size());
        for (const int column : columns)
            row.append(read.at(column));
        rows.append(row);
    }
    return fromRows(rows);
}

QXVclsFigureNoteRows QXVclsFigureNoteRows::fromRows(const QList<QVariantList>& rows)
{
    QXVclsFigureNoteRows result;
    for (const QVariantList& values : rows) {
        Row row;
        const auto number = [&values](int column) {
            return DbValue::toDouble(values.at(column));
        };
        const auto empty = [&values](int column) {
            return DbValue::isNull(values.at(column));
        };
        row.number = number(0);
        row.due = DbValue::toDate(values.at(1));
        row.paid = DbValue::toDate(values.at(2));
        row.pmtAmt = number(3);
        row.intPmt = number(4);
        row.princPmt = number(5);
        row.princPmtEmpty = empty(5);
        row.taxPmt = number(6);
        row.principal = number(7);
        row.shortInt = number(8);
        row.shortIntEmpty = empty(8);
        row.totalTax = number(9);
        row.totalTaxEmpty = empty(9);
        row.financeChargeRemaining = number(10);
        row.intTaxCar = number(11);
        row.idealCumulative = number(12);
        row.idealEmpty = empty(12);
        result.m_rows.append(row);
    }
    return result;
}

const QXVclsFigureNoteRows::Row* QXVclsFigureNoteRows::lastPaidBefore(const QDate& day) const
{
    const Row* found = nullptr;
    for (const Row& row : m_rows)
        if (row.isPaid() && row.paid < day)
            found = &row;
    return found;
}

const QXVclsFigureNoteRows::Row* QXVclsFigureNoteRows::lastPaidOnOrBefore(const QDate& day) const
{
    const Row* found = nullptr;
    for (const Row& row : m_rows)
        if (row.isPaid() && row.paid <= day)
            found = &row;
    return found;
}

const QXVclsFigureNoteRows::Row* QXVclsFigureNoteRows::firstUnpaid() const
{
    for (const Row& row : m_rows)
        if (!row.isPaid())
            return &row;
    return nullptr;
}

const QXVclsFigureNoteRows::Row* QXVclsFigureNoteRows::lastPaidBeforeFirstUnpaid() const
{
    const Row* unpaid = firstUnpaid();
    if (unpaid == nullptr || unpaid == &m_rows.first())
        return nullptr;
    return unpaid - 1;
}

const QXVclsFigureNoteRows::Row* QXVclsFigureNoteRows::openingRowIn(const QDate& first,
                                                                    const QDate& last) const
{
    for (const Row& row : m_rows)
        if (row.isPaid() && row.paid >= first && row.paid <= last)
            return row.isOpening() ? &row : nullptr;
    return nullptr;
}

double QXVclsFigureNoteRows::paymentsBefore(const QDate& day, bool* any) const
{
    double sum = 0;
    bool found = false;
    for (const Row& row : m_rows)
        if (row.isPayment() && row.isPaid() && row.paid < day) {
            sum += row.pmtAmt;
            found = true;
        }
    if (any != nullptr)
        *any = found;
    return sum;
}

double QXVclsFigureNoteRows::paymentsOnOrBefore(const QDate& day, bool* any) const
{
    return paymentsBefore(day.addDays(1), any);
}

double QXVclsFigureNoteRows::principalPaidOn(const QDate& day, bool* any) const
{
    double sum = 0;
    *any = false;
    for (const Row& row : m_rows)
        if (row.isPaid() && row.paid == day && !row.princPmtEmpty) {
            sum += row.princPmt;
            *any = true;
        }
    return sum;
}
