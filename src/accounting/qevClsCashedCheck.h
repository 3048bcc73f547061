#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsCompany;
class qevClsEmployee;
class qevClsErrorMsgs;
class qevClsPerson;
class qevClsTransaction;
class qevClsTransactionLine;

// A customer's check the dealership took for cash: a register transaction
// pays the cash out of the chosen account onto the Clearing Account, and a
// tblCashedChecks row moves the check from the Clearing Account into
// Undeposited Funds, where a deposit of its location takes it later.
class qevClsCashedCheck {
public:
    qevClsCashedCheck();
    ~qevClsCashedCheck();
    qevClsCashedCheck(const qevClsCashedCheck&) = delete;
    qevClsCashedCheck& operator=(const qevClsCashedCheck&) = delete;

    // Each object part always holds an object; a setter shares the caller's.
    qevClsPerson& custCasher() const { return *m_person; }
    void setCustCasher(std::shared_ptr<qevClsPerson> person) { m_person = std::move(person); }
    qevClsCompany& vendCasher() const { return *m_company; }
    void setVendCasher(std::shared_ptr<qevClsCompany> company) { m_company = std::move(company); }
    qevClsTransaction& Transaction() const { return *m_transaction; }
    void setTransaction(std::shared_ptr<qevClsTransaction> transaction);
    qevClsEmployee& cashedBy() const { return *m_employee; }
    void setCashedBy(std::shared_ptr<qevClsEmployee> employee) { m_employee = std::move(employee); }
    qevClsAccount& toAccount() const { return *m_toAccount; }
    void setToAccount(std::shared_ptr<qevClsAccount> account) { m_toAccount = std::move(account); }
    const std::shared_ptr<qevClsPerson>& sharedPerson() const { return m_person; }
    const std::shared_ptr<qevClsCompany>& sharedCompany() const { return m_company; }
    const std::shared_ptr<qevClsTransaction>& sharedTransaction() const { return m_transaction; }
    const std::shared_ptr<qevClsEmployee>& sharedEmployee() const { return m_employee; }
    const std::shared_ptr<qevClsAccount>& sharedToAccount() const { return m_toAccount; }

    QString journalCredit;
    QString journalQBID;
    QString salesQBID;
    qint32 depositId = 0;
    qint32 id = -1;
    QString CheckNumber;
    QString location;

    // When the check was cashed, with the time of day; the transaction
    // carries the day.
    QDateTime CashedCheckDate() const { return m_date; }
    void setCashedCheckDate(const QDateTime& when);
    // The paying account (the transaction's account).
    qint32 accountID() const;
    void setAccountID(qint32 accountId);
    // The amount of the transaction's first line (0 without a line).
    double amount() const;
    void setAmount(double value);
    // The person's full name, first name first; the company's name when no
    // person is set.
    QString casher() const;

    // Appends a message for every missing part; stores nothing.
    void verifyClass(qevClsErrorMsgs& errors) const;
    // The payout and the row, in one unit of work: both stored or neither.
    // A check that a deposit has taken is not changed.
    bool addToDB(qevClsErrorMsgs& errors);
    // The payout and the row go together; refused once the check is in a
    // deposit.
    bool removeFromDB(qevClsErrorMsgs& errors);
    void updateQBID() const;
    // -1 keeps the current id.
    void fromID(qint32 checkId);

    QDomElement ExportElement(const QString& name) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

    static QString depositedMessage();
    static QString removeDepositFirstMessage();
    // An edit of a deposited check is refused too: the deposit banked its amount.
    static QString changeDepositedMessage();
    static QString changeAfterDepositMessage();

private:
    // The check's one line; null while it has none.
    std::shared_ptr<qevClsTransactionLine> firstLine() const;

    std::shared_ptr<qevClsPerson> m_person;
    std::shared_ptr<qevClsCompany> m_company;
    std::shared_ptr<qevClsTransaction> m_transaction;
    std::shared_ptr<qevClsEmployee> m_employee;
    std::shared_ptr<qevClsAccount> m_toAccount;
    QDateTime m_date;
};
