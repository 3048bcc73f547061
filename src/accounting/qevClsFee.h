#pragma once

#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsErrorMsgs;
class qevClsJournalEntry;

// A charge taken out of one of the dealership's accounts, such as a bank's
// service charge: a journal entry of two lines (the charged account
// credited, its fee account debited) plus the tblFees row that names it.
// Date, amount and accounts are read from the journal entry.
class qevClsFee {
public:
    qevClsFee();
    ~qevClsFee();
    qevClsFee(const qevClsFee&) = delete;
    qevClsFee& operator=(const qevClsFee&) = delete;

    // The entry, created on first use; a setter shares the caller's entry.
    const std::shared_ptr<qevClsJournalEntry>& journalEntry() const;
    void setJournalEntry(std::shared_ptr<qevClsJournalEntry> entry);

    QString description;
    qint32 id = -1;

    // One message per problem, all of them; true when none.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // Stores the entry and the row in one unit of work (or removes both when
    // remove is set). An edit keeps both ids and writes the entry's present
    // lines. A row another workstation holds, or any failure, leaves the
    // stored fee as it was.
    bool addToDB(qevClsErrorMsgs& errmsgs, bool remove);
    // Deletes the entry (found through the row when not loaded) and the row.
    bool removeFromDB(qevClsErrorMsgs& errmsgs);
    // Writes the entry's QuickBooks id to its stored row; database errors
    // reach the caller.
    void updateQBID() const;

    // The debited account (the fee account): the first debit line's.
    std::shared_ptr<qevClsAccount> toAccount() const;
    // The credited account (the account charged): the first credit line's.
    std::shared_ptr<qevClsAccount> fromAccount() const;
    // The amount of the first line; 0 without lines.
    double amount() const;

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    std::shared_ptr<qevClsAccount> firstAccount(bool subtracted) const;
    void removeStored();

    mutable std::shared_ptr<qevClsJournalEntry> m_journalEntry;
};
