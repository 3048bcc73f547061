#pragma once

#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsCompany;
class qevClsPerson;

// One line of a journal entry: a debit (subtracted False) or a credit of an
// amount on one account, optionally naming a customer or a vendor. The side
// is given by the flag, never by the amount's sign.
class qevClsJournalEntryLine {
public:
    qevClsJournalEntryLine();
    ~qevClsJournalEntryLine();
    qevClsJournalEntryLine(const qevClsJournalEntryLine&) = delete;
    qevClsJournalEntryLine& operator=(const qevClsJournalEntryLine&) = delete;

    // The shared objects, created on first use.
    const std::shared_ptr<qevClsAccount>& account() const;
    void setAccount(std::shared_ptr<qevClsAccount> account);
    const std::shared_ptr<qevClsPerson>& cust() const;
    void setCust(std::shared_ptr<qevClsPerson> person);
    const std::shared_ptr<qevClsCompany>& vend() const;
    void setVend(std::shared_ptr<qevClsCompany> company);

    QString memo;
    bool subtracted = false;
    double amount = 0;
    qint32 id = -1;

    // Copies the line, the account, customer and vendor into this line's own
    // objects.
    void copy(const qevClsJournalEntryLine& newline);
    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

private:
    mutable std::shared_ptr<qevClsAccount> m_account;
    mutable std::shared_ptr<qevClsPerson> m_cust;
    mutable std::shared_ptr<qevClsCompany> m_vend;
};
