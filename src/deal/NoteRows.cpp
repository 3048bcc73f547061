#include "deal/NoteRows.h"

#include "common/fuvModMath.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QVariant>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace NoteRowsFile {

QVariant dateOrNull(const QDate& date)
{
    return date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate));
}

double moneyOf(const QVariantList& row, int column)
{
    return DbValue::toDouble(row.at(column));
}

QDate dateOf(const QVariantList& row, int column)
{
    const QVariant& value = row.at(column);
    return DbValue::isNull(value) ? QDate() : DbValue::toDate(value);
}

} // namespace NoteRowsFile

int NoteRow::installment() const
{
    // Numbers are written as n + 0.1 steps; a tiny tolerance keeps 5.999...
    // of a binary fraction from reading as installment 5 when it means 6.
    return int(std::floor(number + 1e-9));
}

bool NoteRow::isExtraRow() const
{
    return std::fabs(number - std::round(number)) > 1e-9;
}

namespace NoteRowsFile {

// The columns every reader of the rows takes, in the order readRow reads them.
QString columns()
{
    return u"Number, \"pmt date\", \"actual pmt date\", \"pmt amt\", \"int pmt\", \"princ pmt\", "
           u"\"tax pmt\", Principal, \"total tax\", \"finance charge remaining\", IntTaxCar, "
           u"\"real cumlative interest\", \"short int\", \"ideal interest\", "
           u"\"ideal cumlative interest\""_s;
}

} // namespace NoteRowsFile

QString NoteRows::statement()
{
    return u"SELECT "_s + NoteRowsFile::columns() +
           u" FROM tblcustaccts WHERE stocknum = ? ORDER BY Number"_s;
}

NoteRow NoteRows::readRow(const QVariantList& values)
{
    NoteRow row;
    row.number = NoteRowsFile::moneyOf(values, 0);
    row.pmtDate = NoteRowsFile::dateOf(values, 1);
    row.actualPmtDate = NoteRowsFile::dateOf(values, 2);
    row.pmtAmt = NoteRowsFile::moneyOf(values, 3);
    row.intPmt = NoteRowsFile::moneyOf(values, 4);
    row.princPmt = NoteRowsFile::moneyOf(values, 5);
    row.taxPmt = NoteRowsFile::moneyOf(values, 6);
    row.principal = NoteRowsFile::moneyOf(values, 7);
    row.totalTax = NoteRowsFile::moneyOf(values, 8);
    row.financeChargeRemaining = NoteRowsFile::moneyOf(values, 9);
    row.intTaxCar = NoteRowsFile::moneyOf(values, 10);
    row.realCumlativeInterest = NoteRowsFile::moneyOf(values, 11);
    row.shortInt = NoteRowsFile::moneyOf(values, 12);
    row.idealInterest = NoteRowsFile::moneyOf(values, 13);
    row.idealCumlativeInterest = NoteRowsFile::moneyOf(values, 14);
    return row;
}

NoteRows::NoteRows(std::shared_ptr<DbConnection> connection, qint64 stockNumber)
    : m_connection(std::move(connection)), m_stock(stockNumber)
{
    const QList<QVariantList> read = m_connection->readRows(statement(), {stockNumber});
    m_rows.reserve(read.size());
    for (const QVariantList& values : read)
        m_rows.append(readRow(values));
}

NoteRows::NoteRows(std::shared_ptr<DbConnection> connection, qint64 stockNumber,
                   QList<NoteRow> rows)
    : m_connection(std::move(connection)), m_stock(stockNumber), m_rows(std::move(rows))
{}

QHash<qint64, QList<NoteRow>> NoteRows::readEach(const std::shared_ptr<DbConnection>& connection,
                                                 const QList<qint64>& stockNumbers)
{
    QHash<qint64, QList<NoteRow>> notes;
    if (stockNumbers.isEmpty())
        return notes;
    QVariantList values;
    for (const qint64 stock : stockNumbers)
        values.append(stock);
    const QString marks = QStringList(stockNumbers.size(), u"?"_s).join(u", "_s);
    // The stock number comes last so readRow reads the columns where the
    // single note's statement has them.
    const QList<QVariantList> read =
        connection->readRows(u"SELECT "_s + NoteRowsFile::columns() +
                                 u", stocknum FROM tblcustaccts WHERE stocknum IN (%1) "
                                 u"ORDER BY stocknum, Number"_s.arg(marks),
                             values);
    for (const QVariantList& row : read)
        notes[DbValue::toLong(row.at(15))].append(readRow(row));
    return notes;
}

int NoteRows::firstUnpaid() const
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].unpaid())
            return i;
    return -1;
}

int NoteRows::lastPaid() const
{
    const int unpaid = firstUnpaid();
    if (unpaid == -1)
        return int(m_rows.size()) - 1;
    // The opening row is where every note starts, even one whose opening
    // row holds no installment and so reads as unpaid.
    return std::max(unpaid - 1, 0);
}

bool NoteRows::paidOff() const
{
    const int last = lastPaid();
    if (last < 1)
        return false;
    const NoteRow& row = m_rows[last];
    return row.paid() && row.principal == 0 && row.totalTax == 0 && row.shortInt == 0;
}

double NoteRows::paidOnNote() const
{
    double sum = 0;
    for (const NoteRow& row : m_rows)
        if (row.number > 0)
            sum += row.pmtAmt;
    return sum;
}

double NoteRows::capacity() const
{
    const int current = firstUnpaid();
    if (m_rows.isEmpty() || current < 1)
        return 0;
    const double installment = m_rows[0].pmtAmt;
    double paidBefore = 0;
    if (m_rows[current].isExtraRow())
        for (int i = current - 1;
             i >= 0 && m_rows[i].installment() == m_rows[current].installment(); --i)
            paidBefore += m_rows[i].pmtAmt;
    double room = fuvModMath::maxOf(installment - paidBefore, 0.0);
    for (int i = current + 1; i < m_rows.size(); ++i)
        if (m_rows[i].unpaid() && !m_rows[i].isExtraRow())
            room += installment;
    return room;
}

int NoteRows::lastFullyPaidInstallment() const
{
    if (m_rows.isEmpty())
        return 0;
    const int unpaid = firstUnpaid();
    if (unpaid == -1 || m_rows[unpaid].number == 0)
        return m_rows.last().installment();
    int i = unpaid;
    while (i >= 0 && m_rows[i].installment() == m_rows[unpaid].installment())
        --i;
    return i >= 0 ? m_rows[i].installment() : 0;
}

void NoteRows::saveRow(int position)
{
    const NoteRow& row = m_rows[position];
    m_connection->execute(
        u"UPDATE tblcustaccts SET \"actual pmt date\" = ?, \"pmt amt\" = ?, \"int pmt\" = ?, "
        u"\"princ pmt\" = ?, \"tax pmt\" = ?, Principal = ?, \"total tax\" = ?, "
        u"\"finance charge remaining\" = ?, IntTaxCar = ?, \"real cumlative interest\" = ?, "
        u"\"short int\" = ? WHERE stocknum = ? AND Number = ?"_s,
        {NoteRowsFile::dateOrNull(row.actualPmtDate), row.pmtAmt, row.intPmt, row.princPmt,
         row.taxPmt, row.principal, row.totalTax, row.financeChargeRemaining, row.intTaxCar,
         row.realCumlativeInterest, row.shortInt, m_stock, row.number});
}

void NoteRows::clearPayment(int position)
{
    NoteRow& row = m_rows[position];
    row.actualPmtDate = QDate();
    row.pmtAmt = row.shortInt = row.princPmt = row.taxPmt = row.intPmt = 0;
    row.principal = row.totalTax = row.financeChargeRemaining = row.intTaxCar = 0;
    row.realCumlativeInterest = 0;
    // Only the payment date goes back to empty; every amount of the row
    // reads 0 again.
    m_connection->execute(
        u"UPDATE tblcustaccts SET \"actual pmt date\" = NULL, \"pmt amt\" = 0, \"int pmt\" = 0, "
        u"\"princ pmt\" = 0, \"tax pmt\" = 0, Principal = 0, \"total tax\" = 0, "
        u"\"finance charge remaining\" = 0, IntTaxCar = 0, \"real cumlative interest\" = 0, "
        u"\"short int\" = 0 WHERE stocknum = ? AND Number = ?"_s,
        {m_stock, row.number});
}

int NoteRows::addExtraRow(int position)
{
    NoteRow extra;
    extra.number = extraRowNumber(m_rows[position].number);
    extra.pmtDate = m_rows[position].pmtDate;
    m_connection->execute(
        u"INSERT INTO tblcustaccts (stocknum, Number, \"pmt date\", \"short int\", "
        u"\"int pmt\", \"princ pmt\", \"tax pmt\", \"pmt amt\") VALUES (?, ?, ?, 0, 0, 0, 0, 0)"_s,
        {m_stock, extra.number, NoteRowsFile::dateOrNull(extra.pmtDate)});
    m_rows.insert(position + 1, extra);
    return position + 1;
}

void NoteRows::deleteRow(int position)
{
    m_connection->execute(u"DELETE FROM tblcustaccts WHERE stocknum = ? AND Number = ?"_s,
                          {m_stock, m_rows[position].number});
    m_rows.removeAt(position);
}

double NoteRows::extraRowNumber(double number)
{
    const double next = std::floor(number + 1e-9) + 1;
    const double stepped = number + 0.1;
    // A tenth partial payment on one installment would otherwise be numbered
    // as the next installment and collide with its row.
    if (fuvModMath::roundTo(next - stepped, 8) > 0)
        return stepped;
    return number + (next - number) / 2;
}
