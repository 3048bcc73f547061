#pragma once

#include "deal/MiscLedgerRow.h"

#include <QDate>
#include <QList>
#include <functional>

class qevClsErrorMsgs;

// The rows of one deal's misc-charge ledger held in memory for one
// operation, in ascending Number, with the row-level steps every charge and
// payment operation shares: placing a new due row by its date, moving the
// running sums, inserting an open copy of a row. Operations load the rows,
// change them here and save them back inside their transaction, so the
// stored ledger only ever shows a finished operation.
class MiscLedger {
public:
    explicit MiscLedger(qint32 stockNumber) : m_stockNumber(stockNumber) {}

    // Reads the deal's rows in ascending Number.
    static MiscLedger load(qint32 stockNumber);
    // That read (one value: the stock number); other readers of the rows
    // use it too, so within one operation it runs once.
    static QString statement();
    // The same rows as a list of their own (safe to loop over directly).
    static QList<MiscLedgerRow> loadRows(qint32 stockNumber) { return load(stockNumber).m_rows; }
    // Replaces the deal's stored rows by these; call inside a TransactionScope.
    void save() const;
    // What a failure of the database or of a stored value does to the
    // change: its text goes into the error list (Report), the change is
    // false with no message (Quiet), or a database failure reaches the
    // caller while a stored value's is reported (Raise). The ledger stays as
    // it was in every case.
    enum class OnFailure { Report, Quiet, Raise };
    // One change of the deal's ledger as one transaction: loads the rows,
    // runs the work and, when it returns true, saves them and commits. When
    // it returns false, or the database or a stored value fails, the ledger
    // stays as it was.
    static bool update(qint32 stockNumber, qevClsErrorMsgs& errors,
                       const std::function<bool(MiscLedger&)>& work,
                       OnFailure onFailure = OnFailure::Report);

    qint32 stockNumber() const { return m_stockNumber; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const QList<MiscLedgerRow>& rows() const { return m_rows; }
    QList<MiscLedgerRow>& rows() { return m_rows; }

    // Position in rows() of the row with that Number, -1 when none has it.
    qsizetype indexOfNumber(qint32 number) const;
    MiscLedgerRow& rowNumbered(qint32 number);
    qint32 highestId() const;

    // The stop row for a new row due on the date: the first row due after
    // it, else the last row. The ledger must have rows.
    qint32 getNumberForDueDate(const QDate& date) const;

    // Where a new due row goes: its Number and the position of its base
    // row (the row its running sums start from), -1 when it has none.
    struct Place {
        qint32 number = 0;
        qsizetype baseIndex = -1;
    };
    Place placeFor(const QDate& dueDate) const;

    // Due sums from row n on lowered by the amount (rows at or below zero
    // are left alone for a payment).
    void subtractPayment(double amount, qint32 number);
    // Misc Total of every row after row n moved by the amount.
    void recalcMiscTotal(double amount, qint32 number);
    // Rows from Number n on move up one place, their due sums moved by the
    // amount (not rounded), so Number n is free; a taken-up charge row keeps
    // its due sum of 0.
    void recalcMiscDueSum(qint32 number, double amount);
    // Inserts the row (its Number already set) keeping ascending order.
    void insertRow(const MiscLedgerRow& row);
    // An open copy of row n carrying the amount still due, as row n + 1.
    void AddNewPaymentToMisc(double remaining, qint32 number);
    // Removes the rows of the charge id and closes the gaps in Number.
    void removeCharge(qint32 id);
    // Numbers the rows 0, 1, 2 ... in their present order.
    void renumber();
    // Both running sums of every row worked out again from the rows
    // themselves, in Number order (see the source for the rules).
    void recomputeRunningSums();
    // After a charge is taken off: every row shows what is charged less what
    // is paid up to it in both running sums, unrounded; a charge row with a
    // payment date (scheduled or taken up) shows 0 due and its own charge.
    void recomputeChargedLessPaid();

private:
    qint32 m_stockNumber;
    QList<MiscLedgerRow> m_rows;
};
