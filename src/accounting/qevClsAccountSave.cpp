#include "accounting/NullableValue.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "admin/qevClsCreditCardType.h"
#include "common/qevClsErrorMsgs.h"
#include "db/NextId.h"
#include "db/clsQevDBLocker.h"
#include "platform/DbConnection.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace qevClsAccountSaveRules {

constexpr int checkNumberDigits = 11;


QString notFound(qint32 id)
{
    return u"Account with ID = "_s + QString::number(id) + u" Not Found."_s;
}

} // namespace qevClsAccountSaveRules

bool qevClsAccount::checkUnique(DbConnection& db, qevClsErrorMsgs& errmsgs) const
{
    // The chart keys an account by its full name in any letter case: a
    // second account of one name beside another would drop out of every
    // list of the chart. The same name under another parent is a different
    // full name.
    const QString sameParent = parentID == -1 ? u"ParentAccountID IS NULL"_s
                                              : u"ParentAccountID = ?"_s;
    QVariantList values{acctName, id};
    if (parentID != -1)
        values.append(parentID);
    if (db.scalar(u"SELECT COUNT(*) FROM tblAccounts WHERE lower(Name) = lower(?) AND ID <> ? "
                  u"AND "_s + sameParent,
                  values)
            .toLongLong() > 0) {
        errmsgs.Add(u"The account name "_s + acctName + u" is already in use."_s);
        return false;
    }
    return true;
}

bool qevClsAccount::checkParent(DbConnection& db, qevClsErrorMsgs& errmsgs) const
{
    if (parentID == -1)
        return true;
    // Walk up from the chosen parent; meeting this account means the chart
    // would no longer be a tree.
    QSet<qint32> seen;
    qint32 current = parentID;
    while (current != -1 && !seen.contains(current)) {
        if (id != -1 && current == id) {
            errmsgs.Add(u"An account cannot be placed under itself or one of its own "
                        u"sub-accounts."_s);
            return false;
        }
        seen.insert(current);
        const QVariant parent =
            db.scalar(u"SELECT ParentAccountID FROM tblAccounts WHERE ID = ?"_s, {current});
        current = parent.isNull() ? -1 : parent.toInt();
    }
    return true;
}

bool qevClsAccount::addToDB(qevClsErrorMsgs& errmsgs, bool edit)
{
    using namespace qevClsAccountSaveRules;
    if (!verifyClass(errmsgs))
        return false;
    // A failure of the engine reaches the caller; the unit of work then
    // stores nothing of the account.
    TransactionScope tx;
    DbConnection& db = *tx.connection();
    if (!checkUnique(db, errmsgs) || !checkParent(db, errmsgs))
        return false;
    qint32 target = id;
    if (id == -1) {
        target = qint32(NextId::of(db, u"tblAccounts"_s, u"ID"_s));
        db.execute(u"INSERT INTO tblAccounts (ID) VALUES (?)"_s, {target});
    }
    Recordset row(tx.connection(), u"SELECT * FROM tblAccounts WHERE ID = ?"_s, {target});
    if (row.eof()) {
        errmsgs.Add(notFound(target));
        return false;
    }
    clsQevDBLocker& locker = clsQevDBLocker::instance();
    if (!locker.lockCurrentRecord(row, errmsgs))
        return false;
    row.edit();
    row.setValue(u"Number"_s, NullableValue::text(Number));
    row.setValue(u"Description"_s, NullableValue::text(description));
    row.setValue(u"Name"_s, acctName);
    if (!qbid.isEmpty()) {
        row.setValue(u"qbid"_s, qbid);
        row.setValue(u"editSequence"_s, EditSequence);
    }
    row.setValue(u"inactive"_s, inActive);
    row.setValue(u"AccountNumber"_s, NullableValue::text(AccountNumber));
    row.setValue(u"Note"_s, NullableValue::text(note));
    if (!CurrentCheckNumber.isEmpty())
        row.setValue(u"currentCheckNumber"_s, CurrentCheckNumber);
    row.setValue(u"cardTypeID"_s, NullableValue::id(CardType()->id));
    row.setValue(u"ParentAccountID"_s, NullableValue::id(parentID));
    // Every reader takes the account's type from this column.
    row.setValue(u"accounttypeid"_s, accountType()->accountType);
    if (!edit) {
        row.setValue(u"OpeningBallance"_s, OpeningBallance);
        row.setValue(u"openingdate"_s, OpeningBallanceDate);
    }
    row.update();
    locker.unLockCurrentRecord(row, errmsgs, true);
    tx.commit();
    id = target;
    return true;
}

QString qevClsAccount::getNextCheckNumber(qevClsErrorMsgs& errmsgs, bool Increment)
{
    using namespace qevClsAccountSaveRules;
    if (!showAccountNumber()) {
        errmsgs.Add(u"This account does Not have check numbers."_s);
        return {};
    }
    // A failure of the engine reaches the caller. The number is claimed by a write that only
    // succeeds while the stored number is still the one read; a workstation that lost the race
    // reads the new number and tries again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        TransactionScope tx;
        DbConnection& db = *tx.connection();
        Recordset row(tx.connection(),
                      u"SELECT ID, currentCheckNumber FROM tblAccounts WHERE ID = ?"_s, {id},
                      Recordset::Access::ReadOnly);
        if (row.eof()) {
            errmsgs.Add(notFound(id));
            return {};
        }
        if (row.isNull(u"currentCheckNumber"_s)) {
            errmsgs.Add(u"Check Numbering for this account has not been set up, please set "
                        u"it."_s);
            return {};
        }
        const QString stored = row.text(u"currentCheckNumber"_s);
        // Any whole number the administrator stored advances, a signed one
        // included.
        bool whole = false;
        const qlonglong last = stored.trimmed().toLongLong(&whole);
        if (!whole) {
            errmsgs.Add(u"The stored check number "_s + stored +
                        u" is not a whole number, please set the check number."_s);
            return {};
        }
        // The column holds at most 11 characters, so the sum cannot overflow.
        const QString next = QString::number(last + 1);
        if (next.size() > checkNumberDigits) {
            errmsgs.Add(u"Check Number not allowed, too big: "_s + next);
            return {};
        }
        if (!Increment)
            return next;
        const int written = db.execute(u"UPDATE tblAccounts SET currentCheckNumber = ? "
                                       u"WHERE ID = ? AND currentCheckNumber = ?"_s,
                                       {next, id, stored});
        if (written == 1) {
            tx.commit();
            return next;
        }
    }
    errmsgs.Add(u"The next check number could not be claimed, please try again."_s);
    return {};
}

bool qevClsAccount::setCheckNumber(const QString& checkNum, qevClsErrorMsgs& errmsgs)
{
    using namespace qevClsAccountSaveRules;
    // Stored as given: the number is the administrator's to set, and a
    // failure of the engine reaches the caller.
    TransactionScope tx;
    const int written = tx.connection()->execute(
        u"UPDATE tblAccounts SET currentCheckNumber = ? WHERE ID = ?"_s, {checkNum, id});
    if (written == 0) {
        errmsgs.Add(notFound(id));
        return false;
    }
    tx.commit();
    return true;
}
