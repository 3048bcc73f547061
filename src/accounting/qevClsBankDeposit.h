#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsBankDepositLineList;
class qevClsErrorMsgs;

// A misc bank deposit: money paid into one account from other accounts,
// line by line. It has no row of its own: its lines in tblBankDepositLines
// share its id. Stored once under the next free id; never changed after,
// only removed.
class qevClsBankDeposit {
public:
    qevClsBankDeposit();
    ~qevClsBankDeposit();
    qevClsBankDeposit(const qevClsBankDeposit&) = delete;
    qevClsBankDeposit& operator=(const qevClsBankDeposit&) = delete;

    // Never null; a setter shares the caller's object.
    std::shared_ptr<qevClsBankDepositLineList> list;
    std::shared_ptr<qevClsAccount> account;
    QString qbid;
    QDate tDate = EmptyDates::noDate();
    qint32 id = -1;

    // Who paid: line 1's party (customer over company over other name), or
    // "-Split-" when a later line names another.
    QString Depositor() const;
    double total() const;
    bool hasAccount(qint32 accountId) const;
    double totalFromID(qint32 accountId) const;
    // Every line's problems; true when there were none.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // The lines under the next free id, all of them or none.
    bool addToDB(qevClsErrorMsgs& errmsgs);
    bool removeFromDB(qevClsErrorMsgs& errmsgs) const;
    // -1 loads the id already set.
    void fromID(qint32 depositId);
    void updateQBID() const;

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);
};
