#pragma once

#include <QString>

class Recordset;
class qevClsErrorMsgs;

// Cooperative row locks: a writer marks a row's Locked_By with its owner
// before it edits the row and clears it afterwards; a row held by another
// owner is refused. The owner is this computer's name in name mode
// (clientInfoOnly) and the number id otherwise. The buyer rows of a deal
// share one lock: the Locked_By of the stock number's first tblBuyerDeals row.
class clsQevDBLocker {
public:
    bool clientInfoOnly() const { return m_clientInfoOnly; }
    void setClientInfoOnly(bool nameMode) { m_clientInfoOnly = nameMode; }
    qint32 id() const { return m_id; }
    void setId(qint32 id) { m_id = id; }

    bool isTableLocked(qint32 stockNumber, qevClsErrorMsgs& errors) const;
    bool lockBuyerTable(qint32 stockNumber, qevClsErrorMsgs& errors) const;
    bool unlockBuyerTable(qint32 stockNumber, qevClsErrorMsgs& errors, bool printNotice) const;
    bool lockCurrentRecord(Recordset& record, qevClsErrorMsgs& errors) const;
    bool unLockCurrentRecord(Recordset& record, qevClsErrorMsgs& errors, bool printNotice) const;
    // Writes the record's pending edit (begun with edit()) as locking it,
    // update() and unlocking it would, in one statement: only while the row
    // is free for this owner, leaving it unmarked. For a row written inside
    // the operation's own transaction. False (with the message) when the
    // row is held by another owner; nothing is written then.
    bool updateLockedRecord(Recordset& record, qevClsErrorMsgs& errors) const;
    bool isRecordLocked(const Recordset& record, qevClsErrorMsgs& errors) const;
    bool isDealLocked(qint32 stockNumber) const;

    void PrintUnlockBuyerTable(qint32 stockNumber) const;
    void printUnlockRecord(const Recordset& record) const;

    // The table a notice names: the word after the first whole word "from"
    // of the statement, else its first word.
    static QString tableNameOf(const QString& statement);

    // The program's one locker, created on first use.
    static clsQevDBLocker& instance();

    // Where this computer's name comes from; tests replace it.
    using NameSource = QString (*)();
    static void setComputerNameSource(NameSource source);

private:
    enum class EmptyText { IsFree, IsForeign };
    bool isFree(const QVariant& lockedBy, const QString& computerName, EmptyText empty) const;
    QVariant ownerValue(const QString& computerName) const;
    // Marks (or clears) the row's lock in one statement that holds only
    // while the row is still free for this owner, so two writers that both
    // saw it free cannot both take it.
    // The condition under which a row is free for this owner (one value: the owner).
    QString freeCondition(EmptyText empty) const;
    bool writeLock(Recordset& record, const QVariant& newValue, const QString& computerName,
                   EmptyText empty) const;

    bool m_clientInfoOnly = false;
    qint32 m_id = 0;
};
