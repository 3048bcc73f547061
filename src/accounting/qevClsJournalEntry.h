#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QString>
#include <memory>

class QDomElement;
class qevClsErrorMsgs;
class qevClsJournalEntryLineList;

// One double-entry posting: a date and its debit and credit lines
// (tblJournalEntry, tblJournalEntryLines). A stored entry always balances.
class qevClsJournalEntry {
public:
    qevClsJournalEntry();
    ~qevClsJournalEntry();
    qevClsJournalEntry(const qevClsJournalEntry&) = delete;
    qevClsJournalEntry& operator=(const qevClsJournalEntry&) = delete;

    // The lines, created on first use; a caller may put a whole list in place.
    const std::shared_ptr<qevClsJournalEntryLineList>& list() const;
    void setList(std::shared_ptr<qevClsJournalEntryLineList> lines);

    bool internal = true;
    bool toClose = false;
    bool reOpen = false;
    qint32 groupID = -1;
    QString qbid;
    QDate tDate = EmptyDates::noDate();
    qint32 id = -1;

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

    // Stores the entry and its lines (a stored entry's lines are replaced);
    // an entry without lines is stored as its header alone. Refuses an entry
    // whose debits and credits are more than a cent apart, an amount that is
    // no finite number and a line on an account that does not exist;
    // nothing is then written.
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // Deletes the entry with its lines, keeping the stored QuickBooks id in
    // the object. True; a failure of the engine reaches the caller.
    bool removeFromDB(qint32 tid);
    bool updateQBID();
    void fromID(qint32 tid);
    double amtSubtracted() const;
    double amtAdded() const;
    QString getOtherAccount(qint32 accountId, bool subtracted) const;
    // The entry's net debit on the account.
    double AmountForAccount(qint32 accountId) const;
    void copy(const qevClsJournalEntry& newje);
    bool hasAcct(qint32 acctid) const;
    double acctTotal(qint32 acctid) const;

private:
    bool verifyLines(qevClsErrorMsgs& errmsgs) const;

    mutable std::shared_ptr<qevClsJournalEntryLineList> m_list;
};
