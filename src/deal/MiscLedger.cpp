#include "deal/MiscLedger.h"

#include "common/RaisedError.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace MiscLedgerStorage {

std::optional<double> optionalDouble(const Recordset& rs, const QString& name)
{
    if (rs.isNull(name))
        return std::nullopt;
    return rs.toDouble(name);
}

std::optional<QDate> optionalDate(const Recordset& rs, const QString& name)
{
    if (rs.isNull(name))
        return std::nullopt;
    return rs.toDate(name);
}

template <typename T>
QVariant bindable(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

bool onOrBefore(const std::optional<QDate>& due, const QDate& date)
{
    return due.has_value() && *due <= date;
}

double money(double value)
{
    // An exact half cent goes away from zero, below zero as above.
    return value < 0 ? -fuvModMath::roundTo(-value, 2) : fuvModMath::roundTo(value, 2);
}

} // namespace MiscLedgerStorage

QString MiscLedger::statement()
{
    return u"SELECT * FROM tblcustacctsmisc WHERE stocknum = ? ORDER BY Number"_s;
}

MiscLedger MiscLedger::load(qint32 stockNumber)
{
    MiscLedger ledger(stockNumber);
    Recordset rs(Module1::getDatabase(), statement(), {stockNumber}, Recordset::Access::ReadOnly);
    for (; !rs.eof(); rs.moveNext()) {
        MiscLedgerRow row;
        row.number = rs.toInt(u"Number"_s);
        row.id = rs.toInt(u"ID"_s);
        row.forText = rs.text(u"for"_s);
        row.forId = rs.toInt(u"for id"_s);
        row.idEmpty = rs.isNull(u"ID"_s);
        row.forIdEmpty = rs.isNull(u"for id"_s);
        row.datePosted = MiscLedgerStorage::optionalDate(rs, u"date posted"_s);
        row.dateDue = MiscLedgerStorage::optionalDate(rs, u"date due"_s);
        row.paymentDate = MiscLedgerStorage::optionalDate(rs, u"payment date"_s);
        row.amount = MiscLedgerStorage::optionalDouble(rs, u"amount paid or charged"_s);
        row.duePayment = MiscLedgerStorage::optionalDouble(rs, u"misc due payment"_s);
        row.dueSum = MiscLedgerStorage::optionalDouble(rs, u"misc due sum"_s);
        row.total = MiscLedgerStorage::optionalDouble(rs, u"misc total"_s);
        ledger.m_rows.append(row);
    }
    return ledger;
}

void MiscLedger::save() const
{
    const auto db = Module1::getDatabase();
    db->execute(u"DELETE FROM tblcustacctsmisc WHERE stocknum = ?"_s, {m_stockNumber});
    // The rows go back a batch per statement (a ledger rewritten on every
    // payment would otherwise cost a round trip per row); a batch stays
    // well under the engines' limit on bound values.
    constexpr qsizetype batch = 60;
    for (qsizetype first = 0; first < m_rows.size(); first += batch) {
        QString statement = u"INSERT INTO tblcustacctsmisc (stocknum, Number, ID, \"for\", "
                            u"\"for id\", \"date posted\", \"date due\", \"payment date\", "
                            u"\"amount paid or charged\", \"misc due payment\", \"misc due "
                            u"sum\", \"misc total\") VALUES "_s;
        QVariantList values;
        const qsizetype last = qMin(first + batch, m_rows.size());
        for (qsizetype i = first; i < last; ++i) {
            const MiscLedgerRow& row = m_rows.at(i);
            statement += i == first ? u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s
                                    : u", (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
            values += QVariantList{m_stockNumber,
                                   row.number,
                                   row.idEmpty ? QVariant() : QVariant(row.id),
                                   row.forText,
                                   row.forIdEmpty ? QVariant() : QVariant(row.forId),
                                   MiscLedgerStorage::bindable(row.datePosted),
                                   MiscLedgerStorage::bindable(row.dateDue),
                                   MiscLedgerStorage::bindable(row.paymentDate),
                                   MiscLedgerStorage::bindable(row.amount),
                                   MiscLedgerStorage::bindable(row.duePayment),
                                   MiscLedgerStorage::bindable(row.dueSum),
                                   MiscLedgerStorage::bindable(row.total)};
        }
        db->execute(statement, values);
    }
}

bool MiscLedger::update(qint32 stockNumber, qevClsErrorMsgs& errors,
                        const std::function<bool(MiscLedger&)>& work, OnFailure onFailure)
{
    try {
        TransactionScope tx;
        MiscLedger ledger = load(stockNumber);
        if (!work(ledger))
            return false;
        ledger.save();
        tx.commit();
        return true;
    } catch (const DbException& e) {
        if (onFailure == OnFailure::Raise)
            throw;
        if (onFailure == OnFailure::Report)
            errors.Add(e.message());
    } catch (const RaisedError& e) {
        // A value the ledger cannot take is no database failure: it is
        // reported unless the change is to fail quietly.
        if (onFailure != OnFailure::Quiet)
            errors.Add(e.description());
    }
    return false;
}

qsizetype MiscLedger::indexOfNumber(qint32 number) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).number == number)
            return i;
    }
    return -1;
}

MiscLedgerRow& MiscLedger::rowNumbered(qint32 number)
{
    const qsizetype index = indexOfNumber(number);
    if (index < 0)
        throw RaisedError(RaisedError::InvalidArgument,
                          u"The misc ledger has no row %1."_s.arg(number));
    return m_rows[index];
}

qint32 MiscLedger::highestId() const
{
    qint32 highest = -1;
    for (const MiscLedgerRow& row : m_rows)
        highest = std::max(highest, row.id);
    return highest;
}

qint32 MiscLedger::getNumberForDueDate(const QDate& date) const
{
    if (m_rows.isEmpty())
        throw RaisedError(RaisedError::InvalidArgument, u"The misc ledger has no rows."_s);
    qsizetype i = 0;
    while (i < m_rows.size() - 1 && MiscLedgerStorage::onOrBefore(m_rows.at(i).dateDue, date))
        ++i;
    return m_rows.at(i).number;
}

MiscLedger::Place MiscLedger::placeFor(const QDate& dueDate) const
{
    const qsizetype stop = indexOfNumber(getNumberForDueDate(dueDate));
    const MiscLedgerRow& stopRow = m_rows.at(stop);
    if (MiscLedgerStorage::onOrBefore(stopRow.dateDue, dueDate))
        return {stopRow.number + 1, stop};
    if (stop == 0)
        return {stopRow.number, -1};
    return {m_rows.at(stop - 1).number + 1, stop - 1};
}

void MiscLedger::subtractPayment(double amount, qint32 number)
{
    for (MiscLedgerRow& row : m_rows) {
        if (row.number < number)
            continue;
        if (row.dueSumOrZero() > 0 || amount < 0)
            row.dueSum = MiscLedgerStorage::money(row.dueSumOrZero() - amount);
    }
}

void MiscLedger::recalcMiscTotal(double amount, qint32 number)
{
    for (MiscLedgerRow& row : m_rows) {
        if (row.number <= number)
            continue;
        if (row.totalOrZero() == 0 && amount < 0)
            continue;
        row.total = MiscLedgerStorage::money(row.totalOrZero() + amount);
    }
}

void MiscLedger::recalcMiscDueSum(qint32 number, double amount)
{
    for (MiscLedgerRow& row : m_rows) {
        if (row.number < number)
            continue;
        row.number += 1;
        if (!row.isTakenUp())
            row.dueSum = row.dueSumOrZero() + amount;
    }
}

void MiscLedger::insertRow(const MiscLedgerRow& row)
{
    const auto at = std::find_if(m_rows.begin(), m_rows.end(),
                                 [&row](const MiscLedgerRow& r) { return r.number > row.number; });
    m_rows.insert(at, row);
}

void MiscLedger::AddNewPaymentToMisc(double remaining, qint32 number)
{
    const MiscLedgerRow source = rowNumbered(number);
    recalcMiscDueSum(number + 1, 0);
    MiscLedgerRow open;
    open.number = number + 1;
    open.id = source.id;
    open.forText = source.forText;
    open.forId = source.forId;
    open.idEmpty = source.idEmpty;
    open.forIdEmpty = source.forIdEmpty;
    open.dateDue = source.dateDue;
    open.duePayment = MiscLedgerStorage::money(remaining);
    open.dueSum = MiscLedgerStorage::money(source.dueSumOrZero());
    open.total = MiscLedgerStorage::money(source.totalOrZero());
    insertRow(open);
}

void MiscLedger::removeCharge(qint32 id)
{
    m_rows.removeIf([id](const MiscLedgerRow& row) { return row.id == id; });
    renumber();
}

void MiscLedger::renumber()
{
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_rows[i].number = qint32(i);
}

// The balance (Misc Total) runs over the money rows: a charge adds what it
// charged, a paid row takes off what was paid, instalment and open rows only
// move money already charged. The due sum runs over what is still due: every
// open row adds its Misc Due Payment. As a payment leaves them, a row paid in
// part also shows what it left due (its open remainder follows it), and a
// charge row that a payment took up carries 0, since the open row after it
// carries its due amount.
void MiscLedger::recomputeRunningSums()
{
    double balance = 0;
    double due = 0;
    for (MiscLedgerRow& row : m_rows) {
        balance -= row.amountOrZero();
        if (row.isOpen())
            due += row.duePaymentOrZero();
        const double leftDue = row.isPaid() ? row.duePaymentOrZero() : 0.0;
        row.total = MiscLedgerStorage::money(balance);
        row.dueSum = row.isTakenUp() ? 0.0 : MiscLedgerStorage::money(due + leftDue);
    }
}

void MiscLedger::recomputeChargedLessPaid()
{
    double charged = 0;
    double paid = 0;
    for (MiscLedgerRow& row : m_rows) {
        double dueSum = 0;
        double total = 0;
        if (row.isCharge()) {
            charged -= row.amountOrZero();
            // A scheduled or taken-up charge row owes nothing itself and
            // shows its own charge.
            if (row.isOpen()) {
                dueSum = total = charged - paid;
            } else {
                dueSum = 0;
                total = -row.amountOrZero();
            }
        } else {
            paid += row.amountOrZero();
            dueSum = total = charged - paid;
        }
        row.dueSum = dueSum;
        row.total = total;
    }
}
