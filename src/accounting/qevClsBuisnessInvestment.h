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

// Money an investor (a person or a company) put into the business and that
// was deposited to one of the dealership's accounts; one tblInvestments row.
// Its other side is the account bound to the Investment posting role,
// looked up afresh at every save.
class qevClsBuisnessInvestment {
public:
    // The Investment posting role.
    static constexpr qint16 investmentRole = 18;

    qevClsBuisnessInvestment();
    ~qevClsBuisnessInvestment();
    qevClsBuisnessInvestment(const qevClsBuisnessInvestment&) = delete;
    qevClsBuisnessInvestment& operator=(const qevClsBuisnessInvestment&) = delete;

    // The objects, created on first use; a setter shares the caller's object.
    const std::shared_ptr<qevClsAccount>& toAccount() const;
    void setToAccount(std::shared_ptr<qevClsAccount> account);
    const std::shared_ptr<qevClsAccount>& fromAccount() const;
    void setFromAccount(std::shared_ptr<qevClsAccount> account);
    const std::shared_ptr<qevClsPerson>& custInvestor() const;
    void setCustInvestor(std::shared_ptr<qevClsPerson> person);
    const std::shared_ptr<qevClsCompany>& compInvestor() const;
    void setCompInvestor(std::shared_ptr<qevClsCompany> company);

    QString qbid;
    qint32 id = -1;
    QDate investmentDate = EmptyDates::noDate();
    double amount = 0;

    // The investor checks stop at the first failure; account, amount and
    // date are then reported together.
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // Stores the row (or removes it when remove is set) in one unit of work;
    // refused without an account bound to the Investment role, and a store
    // when another workstation holds the row (a removal takes no lock).
    bool addToDB(qevClsErrorMsgs& errmsgs, bool remove);
    bool removeFromDB(qevClsErrorMsgs& errmsgs);
    // The company's name when it has an id, else the person's full name.
    QString investor() const;
    QString investorQBID() const;
    // Writes qbid to the stored row; database errors reach the caller.
    void updateQBID() const;
    // Loads the stored investment of the current id (all but the role
    // account, which the save sets); unchanged without one.
    void fromID();

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    void removeStored();

    mutable std::shared_ptr<qevClsAccount> m_toAccount;
    mutable std::shared_ptr<qevClsAccount> m_fromAccount;
    mutable std::shared_ptr<qevClsPerson> m_custInvestor;
    mutable std::shared_ptr<qevClsCompany> m_compInvestor;
};
