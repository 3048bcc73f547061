#pragma once

#include <QDate>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsDeal;
class qevClsErrorMsgs;

// An amount moved from one account to another for a deal on a date
// (tblClosedAccounting), with the QuickBooks ids of its payment and entry.
class qevClsClosedAccounting {
public:
    qevClsClosedAccounting();
    ~qevClsClosedAccounting();
    qevClsClosedAccounting(const qevClsClosedAccounting&) = delete;
    qevClsClosedAccounting& operator=(const qevClsClosedAccounting&) = delete;

    // The two accounts, each made on first use; a setter puts another in
    // place (an empty pointer is ignored).
    const std::shared_ptr<qevClsAccount>& toAccount() const;
    void setToAccount(std::shared_ptr<qevClsAccount> account);
    const std::shared_ptr<qevClsAccount>& fromAccount() const;
    void setFromAccount(std::shared_ptr<qevClsAccount> account);
    // The deal the amount was moved for, made on first use; a setter puts
    // another in place (an empty pointer is ignored).
    const std::shared_ptr<qevClsDeal>& deal() const;
    void setDeal(std::shared_ptr<qevClsDeal> deal);

    bool reOpen = false;
    bool toClose = false;
    QString journalQBID;
    QString payQBID;
    QDate tDate = QDate(1899, 12, 30);
    double amount = 0;
    qint32 id = 0;

    // Inserts the record as a new row under a new id.
    bool addToDB(qevClsErrorMsgs& errmsgs);
    // Deletes every record of the deal's stock number.
    bool removeFromDB(qevClsErrorMsgs& errmsgs);
    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    mutable std::shared_ptr<qevClsAccount> m_to;
    mutable std::shared_ptr<qevClsAccount> m_from;
    mutable std::shared_ptr<qevClsDeal> m_deal;
};
