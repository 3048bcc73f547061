#pragma once

#include <QString>
#include <memory>

class QDomElement;
class qevClsAccount;
class qevClsErrorMsgs;

// A posting role ("bucket", 1 to 26) with the account bound to it. Every
// posting finds its account through a role; the binding lives in
// tblAccounts.bucketid, and one account at most carries each role.
class qevClsBucket {
public:
    // The dealer-support telephone number named in setup messages (a setting).
    static QString supportPhone();
    // The roles the lists show and the start-up check requires: 1 to 24.
    static constexpr qint16 requiredRoles = 24;
    // Every role a posting can look up: 25 and 26 (note discount, sold
    // note) are never listed nor offered, yet an account may carry them.
    static constexpr qint16 allRoles = 26;

    qevClsBucket();
    ~qevClsBucket();
    qevClsBucket(const qevClsBucket&) = delete;
    qevClsBucket& operator=(const qevClsBucket&) = delete;

    const std::shared_ptr<qevClsAccount>& associatedAccount() const;
    void setAssociatedAccount(std::shared_ptr<qevClsAccount> account);
    qint32 bucket = 0;

    qint16 Max() const { return requiredRoles; }
    QString RelatedItem() const;
    QString description() const;
    bool isInv() const { return bucket == 1; }
    qint32 AccountTypeNeeded() const;

    QDomElement ExportElement(const QString& ElementName = QStringLiteral("qevClsBucket")) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& tStr);
    // Binds the role to the associated account; an account that carried the
    // role before gives it up in the same unit of work.
    bool addToDB(qevClsErrorMsgs& errmsgs);

    static QString descriptionOf(qint32 role);

private:
    mutable std::shared_ptr<qevClsAccount> m_account;
};
