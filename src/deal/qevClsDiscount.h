#pragma once

#include "common/ValueText.h"

#include <QDate>
#include <memory>

class qevClsAccount;
class qevClsErrorMsgs;

// A discount of an amount on a date, booked to an account; a payment group
// holds at most one (tblDiscounts).
class qevClsDiscount {
public:
    qevClsDiscount();
    ~qevClsDiscount();
    qevClsDiscount(const qevClsDiscount&) = delete;
    qevClsDiscount& operator=(const qevClsDiscount&) = delete;

    const std::shared_ptr<qevClsAccount>& account() const;
    void setAccount(std::shared_ptr<qevClsAccount> account);

    qint32 groupID = 0;
    double amount = 0;
    QDate tDate = ValueText::zeroDate();
    qint32 id = 0;

    // Stores the discount as the only row of its group under a new id, in
    // one transaction; true. The error list is left as it is: a database
    // failure (DbException) reaches the caller and leaves the group as it was.
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // Deletes the discounts of the group (its own group when tgroupID is
    // -1, else tgroupID, which becomes its group). A database failure
    // reaches the caller.
    void removeFromDB(qint32 tgroupID);

private:
    mutable std::shared_ptr<qevClsAccount> m_account;
};
