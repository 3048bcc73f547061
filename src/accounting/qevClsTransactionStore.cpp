#include "accounting/RegisterCogsCorrection.h"
#include "accounting/RegisterVehicleRules.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsJournalEntryList.h"
#include "accounting/qevClsTransaction.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "accounting/qevClsTransactionList.h"
#include "common/qevClsErrorMsgs.h"
#include "db/Module1.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "deal/qevClsDeal.h"
#include "inventory/qevClsCar.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsPerson.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QDateTime>
#include <QTime>
#include <memory>

namespace {

constexpr qint32 bankAccountType = 2;

QVariant registerValue(qint32 value)
{
    return value == -1 ? QVariant() : QVariant(value);
}

QVariant registerValue(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// A register date as stored: the date alone at midnight, so that a day
// equals its own bound on either engine, else the date and the time to the
// whole second, the finest step every stored and written form keeps.
QVariant registerMoment(const QDateTime& moment)
{
    const QTime time = moment.time();
    if (time == QTime(0, 0))
        return moment.date();
    return QDateTime(moment.date(), QTime(time.hour(), time.minute(), time.second()));
}

// The stored version of a transaction, read before anything changes.
std::shared_ptr<qevClsTransaction> storedVersion(qint32 tid)
{
    if (tid == -1)
        return {};
    qevClsTransactionList list;
    list.id = tid;
    list.fillList();
    return list.Count() == 0 ? nullptr : list.item(1);
}

// The row a void check's save replaces is deleted only while no other
// workstation holds it; true when there is no row or it is free (the mark is
// this one's now).
bool rowIsFree(const std::shared_ptr<DbConnection>& db, qint32 tid, qevClsErrorMsgs& errmsgs)
{
    Recordset row(
        db, QStringLiteral("SELECT ID, Locked_By FROM tblTransactionRegister WHERE ID = ?"), {tid});
    return row.eof() || clsQevDBLocker::instance().lockCurrentRecord(row, errmsgs);
}

void deleteRow(DbConnection& db, qint32 tid)
{
    db.execute(QStringLiteral("DELETE FROM tblTransactionLines WHERE transactionID = ?"), {tid});
    db.execute(QStringLiteral("DELETE FROM tblTransactionRegister WHERE ID = ?"), {tid});
}

bool hasVehicleLine(const qevClsTransaction* transaction)
{
    if (!transaction)
        return false;
    for (const auto& line : transaction->list()) {
        if (line->stockNum() > 0)
            return true;
    }
    return false;
}

// Voiding and removal: the stored version read first, refused while its
// vehicle lines lack the two accounts. Neither waits for a workstation's
// mark on the row: a mark a crashed workstation left behind would otherwise
// keep the check from ever being voided or removed.
bool storedAndSetUp(qint32 tid, const RegisterVehicleRules& rules,
                    std::shared_ptr<qevClsTransaction>& stored, qevClsErrorMsgs& errmsgs)
{
    stored = storedVersion(tid);
    return !hasVehicleLine(stored.get()) || rules.bothSetUp(errmsgs);
}

} // namespace

double qevClsTransaction::invAmountForCar(qint32 stockNumber) const
{
    const qint32 inventory = RegisterVehicleRules().inventoryId();
    double sum = 0;
    for (const auto& line : list()) {
        if (line->stockNum() == stockNumber && inventory != -1 && line->account->id == inventory)
            sum += line->amount;
    }
    return sum;
}

bool qevClsTransaction::hasDeal(qint32 stockNumber) const
{
    for (const auto& line : list()) {
        if (line->stockNum() == stockNumber)
            return true;
    }
    return false;
}

bool qevClsTransaction::addToDB(qevClsErrorMsgs& errmsgs)
{
    qevClsJournalEntryList changed;
    return addToDB(errmsgs, changed, -1);
}

bool qevClsTransaction::addToDB(qevClsErrorMsgs& errmsgs, qevClsJournalEntryList& changed,
                                qint32 groupId)
{
    const qint32 firstId = id;
    // Once the row is being written a database failure ends the save with
    // the messages gathered so far; one before that is the caller's to see.
    bool writing = false;
    const auto write = [&] {
        TransactionScope tx;
        const auto db = tx.connection();
        const RegisterVehicleRules rules;
        const auto stored = storedVersion(id);
        if ((hasVehicleLine(this) || hasVehicleLine(stored.get())) && !rules.bothSetUp(errmsgs))
            return false;
        if (id == -1) {
            for (const auto& line : list()) {
                const qint32 stock = line->stockNum();
                if (stock <= 0)
                    continue;
                const auto sale = RegisterVehicleRules::saleOf(stock);
                if (sale == RegisterVehicleRules::Sale::Missing)
                    errmsgs.Add(QStringLiteral("Vehicle ") + line->deal->car().carInfo() +
                                QStringLiteral(" not found."));
                else
                    line->account = sale == RegisterVehicleRules::Sale::InStock
                                        ? rules.inventory()
                                        : rules.costOfGoods();
            }
        }
        if (errmsgs.Count() > 0)
            return false;
        // An edited check's stored version is removed as a removal does,
        // without a lock; only the row of a void one is replaced under it.
        if (stored && Void && !rowIsFree(db, id, errmsgs))
            return false;
        if (stored && !Void) {
            qint32 own = id;
            if (!removeTransaction(changed, errmsgs, own))
                return false;
        } else if (stored) {
            deleteRow(*db, id);
        }
        changed.Clear();
        if (id == -1)
            id = qint32(
                NextId::of(*db, QStringLiteral("tblTransactionRegister"), QStringLiteral("ID")));
        const QVariant type = db->scalar(
            QStringLiteral("SELECT AccountTypeID FROM tblAccounts WHERE ID = ?"), {account().id});
        if (transactionCleardate.date() == EmptyDates::noDate() &&
            !(type.isValid() && !type.isNull() && type.toInt() == bankAccountType))
            transactionCleardate = transactiondate;
        const QDateTime clearDate = Void ? QDate::currentDate().startOfDay() : transactionCleardate;
        writing = true;
        db->execute(
            QStringLiteral("INSERT INTO tblTransactionRegister (ID, AccountID, Check_Number, "
                           "Payment_To, payment_to_person, payment_to_other, transaction_Date, "
                           "void, memo, noQB, qbid, editsequence, Clear_date, Group_ID, toprint) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {id, account().id, registerValue(CheckNumber), registerValue(PaymentTo().companyid),
             registerValue(paymenttoCust().id()), registerValue(paymentToOther().id()),
             registerMoment(transactiondate), Void, registerValue(memo), doNotAddToQB,
             registerValue(qbid), qbid.isEmpty() ? QVariant() : QVariant(EditSequence),
             clearDate.date() == EmptyDates::noDate() ? QVariant() : registerMoment(clearDate),
             registerValue(groupId), toPrint});
        if (!list().addToDB(id, errmsgs))
            return false;
        changed.Clear();
        if (stored && stored->list().Count() > 0) {
            RegisterCogsCorrection correction(rules, changed, errmsgs);
            if (!correction.run(*stored, RegisterCogsCorrection::Rule::Save, this))
                return false;
        }
        tx.commit();
        return true;
    };
    bool saved = false;
    try {
        saved = write();
    } catch (const DbException&) {
        // Nothing of a failed save stays: a new transaction is new again.
        id = firstId;
        if (!writing)
            throw;
        return false;
    }
    if (!saved)
        id = firstId;
    return saved;
}

bool qevClsTransaction::removeTransaction(qevClsErrorMsgs& errmsgs, qint32 tid)
{
    qevClsJournalEntryList changed;
    return removeTransaction(changed, errmsgs, tid);
}

bool qevClsTransaction::removeTransaction(qevClsJournalEntryList& changed, qevClsErrorMsgs& errmsgs,
                                          qint32& tid)
{
    if (tid == -1)
        tid = id;
    try {
        TransactionScope tx;
        const auto db = tx.connection();
        const RegisterVehicleRules rules;
        std::shared_ptr<qevClsTransaction> stored;
        if (!storedAndSetUp(tid, rules, stored, errmsgs))
            return false;
        deleteRow(*db, tid);
        if (stored && stored->list().Count() > 0) {
            RegisterCogsCorrection correction(rules, changed, errmsgs);
            if (!correction.run(*stored, RegisterCogsCorrection::Rule::Removal, nullptr))
                return false;
        }
        tx.commit();
    } catch (const DbException&) {
        // A removal that fails says so by its result alone; the caller has
        // its own words for it.
        return false;
    }
    return true;
}

bool qevClsTransaction::voidTransaction(qevClsErrorMsgs& errmsgs, qevClsJournalEntryList& changed)
{
    if (id == -1) {
        errmsgs.Add(QStringLiteral("Only a recorded transaction can be voided."));
        return false;
    }
    if (list().Count() == 0) {
        errmsgs.Add(QStringLiteral("Transaction list empty"));
        return false;
    }
    try {
        TransactionScope tx;
        const auto db = tx.connection();
        const RegisterVehicleRules rules;
        std::shared_ptr<qevClsTransaction> stored;
        if (!storedAndSetUp(id, rules, stored, errmsgs))
            return false;
        db->execute(QStringLiteral("UPDATE tblTransactionRegister SET void = ? WHERE ID = ?"),
                    {true, id});
        db->execute(QStringLiteral("DELETE FROM tblTransactionLines WHERE transactionID = ?"),
                    {id});
        if (!list().addToDB(id, errmsgs))
            return false;
        db->execute(QStringLiteral("UPDATE tblTransactionLines SET amount = ? WHERE "
                                   "transactionID = ?"),
                    {0.0, id});
        if (stored && stored->list().Count() > 0) {
            RegisterCogsCorrection correction(rules, changed, errmsgs);
            if (!correction.run(*stored, RegisterCogsCorrection::Rule::Void, nullptr))
                return false;
        }
        tx.commit();
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    return true;
}

bool qevClsTransaction::voidTransaction(qevClsErrorMsgs& errmsgs, qint32 tid)
{
    qevClsTransaction stored;
    try {
        TransactionScope tx;
        stored.fromID(tid == -1 ? id : tid);
        if (stored.id == -1) {
            tx.commit();
            return true;
        }
        qevClsJournalEntryList changed;
        if (!stored.voidTransaction(errmsgs, changed))
            return false;
        // A void check is not printed any more.
        tx.connection()->execute(
            QStringLiteral("UPDATE tblTransactionRegister SET toprint = ? WHERE ID = ?"),
            {false, stored.id});
        tx.commit();
    } catch (const DbException& failure) {
        errmsgs.Add(failure.description());
        return false;
    }
    return true;
}

bool qevClsTransaction::markAsVoid(qevClsErrorMsgs& errmsgs) const
{
    const auto db = Module1::getDatabase();
    if (db->execute(QStringLiteral("UPDATE tblCheckRegister SET Void = ? WHERE ID = ?"),
                    {true, id}) > 0)
        return true;
    errmsgs.Add(QStringLiteral("No ID in checkregister."));
    return false;
}
