#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsCompany;
class qevClsErrorMsgs;
class qevClsPerson;
class qevClsTransactionLineList;

// A register transaction (tblTransactionRegister with its split lines in
// tblTransactionLines): money paid out of an account. The payments use it
// for the change handed back to a payer: paid from `account`, one split
// line on `lineAccountID` (the account the change is cleared through).
class qevClsTransaction {
public:
    qevClsTransaction();
    ~qevClsTransaction();

    // Created empty (id -1) on first use.
    qevClsAccount& account() const;
    qevClsPerson& paymenttoCust() const;
    void setPaymenttoCust(std::shared_ptr<qevClsPerson> person);
    // The company payee and the split lines of a check written in the
    // register (a queued check carries them); created empty on first use.
    qevClsCompany& PaymentTo() const;
    void setPaymentTo(std::shared_ptr<qevClsCompany> company);
    qevClsTransactionLineList& list() const;

    qint32 id = -1;
    double amount = 0;
    qint32 lineAccountID = -1;
    QDate transactionDate = EmptyDates::noDate();
    QString memo;
    // A check still to be printed (paid from a bank account).
    bool toPrint = false;

    double total() const { return amount; }

    // Stores the transaction and its line under a new id (the highest plus
    // one) on the connection of the operation in progress. Refuses an
    // amount that is no finite number or a transaction without account.
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // Deletes the stored transaction (tid, or this one for -1) with its
    // lines. False only when the database failed.
    bool removeTransaction(qevClsErrorMsgs& errmsgs, qint32 tid);
    // Voids the stored transaction (tid, or this one for -1): it stays in
    // the register under its number, marked void and not to be printed,
    // and its lines move no money any more. False only when the database
    // failed.
    bool voidTransaction(qevClsErrorMsgs& errmsgs, qint32 tid);
    // Loads the transaction of that id; nothing changes without a row.
    void fromID(qint32 tid);

    QDomElement ExportElement(const QString& ElementName) const;
    void ImportElement(const QDomElement& element);
    // The whole check as the register's text form (root element
    // "qevClsTransaction"): account, split lines with their vehicles,
    // payees, dates, flags and memo. The element form above stays the one
    // the payments store for their change.
    QString ToString() const;

private:
    mutable std::shared_ptr<qevClsAccount> m_account;
    mutable std::shared_ptr<qevClsPerson> m_payee;
    mutable std::shared_ptr<qevClsCompany> m_company;
    mutable std::shared_ptr<qevClsTransactionLineList> m_lines;
};
