#include "deal/qevClsLateHandler.h"

#include "common/EmptyDates.h"
#include "common/RaisedError.h"
#include "common/ValueText.h"
#include "common/Windows1252.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/clsQevDBLocker.h"
#include "deal/NoteRows.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/DbValue.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QStringList>
#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace qevClsLateHandlerFile {

// The separator of the text form: character code 128.
QChar separator()
{
    return Windows1252::toChar(128);
}

// A setting that holds no value cannot be read.
void requireValue(const Recordset& row, const QString& column)
{
    if (row.isNull(column))
        throw DbException(94, u"Invalid use of Null"_s, row.statement());
}

} // namespace qevClsLateHandlerFile

double qevClsLateHandler::initialValue(const QString& column) const
{
    return DbValue::toDouble(storedSetting(column));
}

QVariant qevClsLateHandler::storedSetting(const QString& column)
{
    // The column name comes from the fixed calls below, never from input.
    const Recordset row(Module1::getDatabase(),
                        u"SELECT "_s + column + u" FROM tblInitialValues ORDER BY ID"_s, {},
                        Recordset::Access::ReadOnly);
    // Without settings the value reads as 0; a setting holding no value
    // cannot be read.
    if (row.eof())
        return {};
    qevClsLateHandlerFile::requireValue(row, column);
    return row.value(column);
}

double qevClsLateHandler::getLateRate() const
{
    return initialValue(u"Late_Rate"_s);
}
double qevClsLateHandler::getLateLimit() const
{
    return initialValue(u"Late_Limit"_s);
}
double qevClsLateHandler::getleagallaterate() const
{
    return initialValue(u"legalLateRate"_s);
}
double qevClsLateHandler::getLeagalLateDays() const
{
    return initialValue(u"legalLateDays"_s);
}

double qevClsLateHandler::getChargeLateFees() const
{
    return DbValue::toBool(storedSetting(u"ChargeLateFees"_s)) ? -1.0 : 0.0;
}

qint32 qevClsLateHandler::getMinLateCount() const
{
    return qint32(initialValue(u"Late_Day_Count_Min"_s));
}

qint16 qevClsLateHandler::getLateNumber() const
{
    return qint16(DbValue::toInt(Module1::getDatabase()->scalar(
        u"SELECT Late_Payment FROM tblLate WHERE Stock_Number = ?"_s, {m_stocknum})));
}

qint32 qevClsLateHandler::getNextAllowableLate() const
{
    const QVariant value = Module1::getDatabase()->scalar(
        u"SELECT Late_Payment FROM tblLate WHERE Stock_Number = ?"_s, {m_stocknum});
    if (!value.isValid())
        return 0;
    return DbValue::toInt(value) + 1;
}

double qevClsLateHandler::getPaidOnInstallment(double installment) const
{
    return DbValue::toDouble(Module1::getDatabase()->scalar(
        u"SELECT SUM(\"pmt amt\") FROM tblcustaccts WHERE stocknum = ? AND Number > ? "
        u"AND Number < ?"_s,
        {m_stocknum, installment - 0.001, installment + 1}));
}

qint16 qevClsLateHandler::setLateNumber(qint16 counter)
{
    qevClsErrorMsgs refused;
    TransactionScope tx;
    const auto db = tx.connection();
    const auto read = [&] {
        return std::make_unique<Recordset>(db,
                                           u"SELECT Stock_Number, Late_Payment, Locked_By FROM "
                                           u"tblLate WHERE Stock_Number = ?"_s,
                                           QVariantList{m_stocknum});
    };
    auto row = read();
    if (row->eof()) {
        db->execute(u"INSERT INTO tblLate (Stock_Number) VALUES (?)"_s, {m_stocknum});
        row = read();
    }
    // Refused while another workstation holds the row; marked, written and
    // freed in one statement otherwise.
    row->edit();
    row->setValue(u"Late_Payment"_s, counter);
    // A refused write changed nothing, so the unit of work it runs in goes on.
    const bool written = clsQevDBLocker::instance().updateLockedRecord(*row, refused);
    tx.commit();
    return written ? 0 : 1;
}

bool qevClsLateHandler::setLate(qint16 counter)
{
    try {
        Module1::getDatabase()->execute(
            u"UPDATE tblLate SET Late_Payment = ? WHERE Stock_Number = ?"_s, {counter, m_stocknum});
        return true;
    } catch (const DbException&) {
        // The caller's answer is the flag; the removal that resets the
        // counter goes on without it.
        return false;
    }
}

void qevClsLateHandler::setNextLateNumber()
{
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    if (notes.isEmpty())
        return;
    raiseLateNumberTo(qint16(notes.lastFullyPaidInstallment()));
}

bool qevClsLateHandler::raiseLateNumberTo(qint16 installment)
{
    if (getLateNumber() >= installment)
        return true;
    return setLateNumber(installment) == 0;
}

double qevClsLateHandler::calculateLateFee(double paymentPerPeriod, QDate& paymentDate, bool charge,
                                           bool save)
{
    if (paymentDate == EmptyDates::noDate())
        paymentDate = QDate::currentDate();
    const qint32 next = getNextAllowableLate();
    const NoteRows notes(Module1::getDatabase(), m_stocknum);
    QList<NoteRow> selection;
    for (const NoteRow& row : notes.rows())
        if (row.number >= next && row.number != 0 && row.pmtDate < paymentDate)
            selection.append(row);
    if (selection.isEmpty())
        return 0;

    double total = 0;
    double lastLate = 0;
    const NoteRow* row = &selection.first();
    while (row) {
        if (row->pmtDate.daysTo(paymentDate) < minLateDays)
            break;
        total += paymentPerPeriod - getPaidOnInstallment(row->number);
        lastLate = row->number;
        const double wanted = row->number + 1;
        row = nullptr;
        for (const NoteRow& candidate : selection)
            if (candidate.number == wanted) {
                row = &candidate;
                break;
            }
    }
    if (!(total > minlateAmout))
        return 0;
    const double fee = charge ? lateRate * total : 0.0;
    if (save) {
        // A counter held by another workstation is left as it is; the fee
        // stands and nobody is told.
        setLateNumber(qint16(lastLate));
    }
    return fee;
}

QString qevClsLateHandler::ToString() const
{
    const QChar sep = qevClsLateHandlerFile::separator();
    return ValueText::fromBool(chargeLateFees) + sep + ValueText::fromDouble(minlateAmout) + sep +
           ValueText::fromDouble(lateRate) + sep + ValueText::fromLong(minLateDays);
}

void qevClsLateHandler::FromString(const QString& text)
{
    const QStringList parts = text.split(qevClsLateHandlerFile::separator());
    if (parts.size() < 4)
        throw RaisedError(RaisedError::SubscriptOutOfRange, u"Subscript out of range"_s);
    chargeLateFees = ValueText::toBool(parts[0]);
    minlateAmout = ValueText::toDouble(parts[1]);
    lateRate = ValueText::toDouble(parts[2]);
    minLateDays = ValueText::toInteger(parts[3]);
}

void qevClsLateHandler::fromDB()
{
    const Recordset row(Module1::getDatabase(),
                        u"SELECT Late_Rate, Late_Limit, ChargeLateFees, Late_Day_Count_Min "
                        u"FROM tblInitialValues ORDER BY ID"_s,
                        {}, Recordset::Access::ReadOnly);
    if (row.eof())
        throw DbException(DbException::NoCurrentRecord, u"No current record."_s);
    for (const QString& column :
         {u"Late_Rate"_s, u"Late_Limit"_s, u"ChargeLateFees"_s, u"Late_Day_Count_Min"_s})
        qevClsLateHandlerFile::requireValue(row, column);
    lateRate = row.toDouble(u"Late_Rate"_s);
    minlateAmout = row.toDouble(u"Late_Limit"_s);
    chargeLateFees = row.toBool(u"ChargeLateFees"_s);
    minLateDays = qint16(row.toInt(u"Late_Day_Count_Min"_s));
}

bool qevClsLateHandler::addToDB(qevClsErrorMsgs&)
{
    try {
        TransactionScope tx;
        const int changed = tx.connection()->execute(
            u"UPDATE tblInitialValues SET Late_Rate = ?, Late_Limit = ?, ChargeLateFees = ?, "
            u"Late_Day_Count_Min = ?"_s,
            {lateRate, minlateAmout, chargeLateFees, minLateDays});
        if (changed == 0)
            return false;
        tx.commit();
        return true;
    } catch (const DbException&) {
        // The settings window shows its own refusal from the flag.
        return false;
    }
}
