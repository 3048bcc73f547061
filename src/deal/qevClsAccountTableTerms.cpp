#include "deal/qevClsAccountTable.h"

#include "common/ValueText.h"
#include "db/Module1.h"
#include "deal/NoteRows.h"
#include "platform/DbConnection.h"
#include "platform/DbValue.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// One column of the stock number's tblNote row; an invalid value without a
// row or for a Null.
QVariant noteTerm(qint32 stocknum, const QString& select)
{
    const QVariant value = Module1::getDatabase()->scalar(
        u"SELECT %1 FROM tblNote n WHERE n.Stock_Number = ?"_s.arg(select), {stocknum});
    return value.isValid() && !DbValue::isNull(value) ? value : QVariant();
}

double noteNumber(qint32 stocknum, const QString& column)
{
    const QVariant value = noteTerm(stocknum, u"n."_s + column);
    return value.isValid() ? DbValue::toDouble(value) : 0.0;
}

// The number the text starts with ("12.50 a month" reads 12.5); 0 when it
// starts with none.
double leadingNumber(const QString& text)
{
    static const QRegularExpression number(u"^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)"_s);
    const QRegularExpressionMatch found = number.match(text);
    return found.hasMatch() ? found.captured(0).trimmed().toDouble() : 0.0;
}

} // namespace

double qevClsAccountTable::getAprPlusTax() const
{
    return noteNumber(m_stocknum, u"Annual_Percentage_Rate_of_Interest_Plus_Tax"_s);
}

double qevClsAccountTable::getPaymentPlusTax() const
{
    const QVariant value = noteTerm(m_stocknum, u"n.Car_Payment_Plus_Tax_Payment"_s);
    if (!value.isValid())
        return 0.0;
    // A payment stored as text reads as the number it starts with.
    return value.typeId() == QMetaType::QString ? leadingNumber(value.toString())
                                                : DbValue::toDouble(value);
}

QDate qevClsAccountTable::getFirstPaymentDate() const
{
    const QVariant value = noteTerm(m_stocknum, u"n.First_Payment_Date"_s);
    return value.isValid() ? DbValue::toDate(value) : ValueText::zeroDate();
}

qint16 qevClsAccountTable::getPaymentFrequency() const
{
    const QVariant value = Module1::getDatabase()->scalar(
        u"SELECT f.Frequency FROM tblNote n JOIN tblPaymentFrequency f ON n.Frequency_ID = f.ID "
        u"WHERE n.Stock_Number = ?"_s,
        {m_stocknum});
    return value.isValid() && !DbValue::isNull(value) ? qint16(DbValue::toInt(value)) : 0;
}

qint16 qevClsAccountTable::getNumberOfPayments() const
{
    return qint16(noteNumber(m_stocknum, u"Contracted_Number_of_Payments"_s));
}

double qevClsAccountTable::getPaymentAmount() const
{
    return noteNumber(m_stocknum, u"Car_Payment_Due_Amount"_s);
}

double qevClsAccountTable::getApr() const
{
    return noteNumber(m_stocknum, u"Annual_Percentage_Rate_of_Interest"_s);
}

double qevClsAccountTable::getAddOnRate() const
{
    return noteNumber(m_stocknum, u"Add_On_Interest_Percentage_Rate"_s);
}

qint32 qevClsAccountTable::lookupFrequencyID(qint16 paymentsPerYear) const
{
    const QVariant id = Module1::getDatabase()->scalar(
        u"SELECT ID FROM tblPaymentFrequency WHERE Frequency = ? ORDER BY ID"_s, {paymentsPerYear});
    return id.isValid() && !DbValue::isNull(id) ? DbValue::toInt(id) : -1;
}

double qevClsAccountTable::sumPaymentsBetween(qint32 n) const
{
    // Installment n and its extra rows: n itself up to, not including, n + 1.
    double sum = 0;
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    for (const NoteRow& row : notes.rows())
        if (row.number >= double(n) && row.number < double(n) + 1)
            sum += row.pmtAmt;
    return sum;
}
