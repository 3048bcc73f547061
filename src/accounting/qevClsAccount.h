#pragma once

#include "common/EmptyDates.h"

#include <QDate>
#include <QString>
#include <memory>

class DbConnection;
class QDomElement;
class qevClsAccountList;
class qevClsAccountType;
class qevClsCreditCardType;
class qevClsDetailedAccountEntryList;
class qevClsErrorMsgs;

// One account of the dealership's chart of accounts (a row of tblAccounts):
// its stored values, its type, its card type, its direct sub-accounts (so
// the chart is a tree) and, for the balance display and the account report,
// its balances and its entries of a period.
class qevClsAccount {
public:
    qevClsAccount();
    ~qevClsAccount();
    qevClsAccount(const qevClsAccount&) = delete;
    qevClsAccount& operator=(const qevClsAccount&) = delete;

    // The owned objects, created empty on first use; a caller may put
    // another (shared) object in place of one.
    const std::shared_ptr<qevClsAccountList>& Children() const;
    void setChildren(std::shared_ptr<qevClsAccountList> children);
    const std::shared_ptr<qevClsCreditCardType>& CardType() const;
    void setCardType(std::shared_ptr<qevClsCreditCardType> cardType);
    const std::shared_ptr<qevClsAccountType>& accountType() const;
    void setAccountType(std::shared_ptr<qevClsAccountType> type);
    const std::shared_ptr<qevClsDetailedAccountEntryList>& detailedAcctEntryList() const;
    void setDetailedAcctEntryList(std::shared_ptr<qevClsDetailedAccountEntryList> entries);

    qint32 ListPosition = 0;
    bool printChecks = false;
    qint16 multiplicationFactor = 0;
    QString interestAccountName;
    QString feeAccountName;
    QString InterestAccountQBID;
    qint32 InterestAccountID = 0;
    QString feeAccountQBID;
    qint32 FeeAccountID = 0;
    double startBal = 0;
    double subBallance = 0;
    bool ignoreQBUpdate = false;
    QString parentQBID;
    bool isUndepositedFundsAccount = false;
    bool clientInfoOnly = false;
    QString parentName;
    QString Number;
    QString AccountNumber;
    QString CurrentCheckNumber;
    QString note;
    QDate OpeningBallanceDate = EmptyDates::noDate();
    double OpeningBallance = 0;
    bool inActive = false;
    QString qbid;
    qint32 EditSequence = 0;
    QString description;
    QString acctName;
    qint32 id = -1;
    qint32 parentID = -1;

    // The account's own balance and that of its direct sub-accounts, to
    // the cent.
    double ballance() const;
    QString AcctNumberDisplay() const;
    bool showCurrentCheckNumber() const;
    bool showOpeningBallance() const;
    bool showNote() const;
    bool showAccountNumber() const;

    QDomElement ExportElement(const QString& elementName) const;
    void ImportElement(const QDomElement& element);
    QString ToString() const;
    void FromString(const QString& text);

    // Validates, then inserts (id -1) or updates the row, the account type
    // included. Refuses a name another account under the same parent has (in
    // any letter case) and a parent that would put the account under itself.
    // Engine failures are raised.
    bool addToDB(qevClsErrorMsgs& errmsgs, bool edit);
    // The number after the stored one; with Increment it is claimed at once,
    // so no two workstations are handed the same number. Engine failures
    // are raised.
    QString getNextCheckNumber(qevClsErrorMsgs& errmsgs, bool Increment);
    bool verifyClass(qevClsErrorMsgs& errmsgs) const;
    // Stores the text as given as the last number used; false with a
    // message when the account is not stored. Engine failures are raised.
    bool setCheckNumber(const QString& checkNum, qevClsErrorMsgs& errmsgs);
    double getBallanceOn(const QDate& date, qevClsErrorMsgs& errmsgs) const;
    // -1 loads the id already set on the record.
    void fromID(qint32 tid);
    // The empty text loads the QuickBooks id already set on the record.
    void fromQBID(const QString& tqbid);
    qint16 compare(const qevClsAccount& otherAccount, qint32 Field, bool chkQBID) const;
    // The names of the ancestors and the account joined by ":"; empty when
    // an ancestor is not in allAccts.
    QString FullName(const qevClsAccountList* allAccts, bool includeNumber,
                     bool ignoreParent) const;
    QString TabbedName(const qevClsAccountList& wholeTree, bool withCheck) const;
    double totalDetailed() const;
    void copy(const qevClsAccount& newaccount);

    // Takes over the loaded values of another record, sharing its objects.
    void takeLoaded(const qevClsAccount& loaded);

private:
    bool checkUnique(DbConnection& db, qevClsErrorMsgs& errmsgs) const;
    bool checkParent(DbConnection& db, qevClsErrorMsgs& errmsgs) const;

    mutable std::shared_ptr<qevClsAccountList> m_children;
    mutable std::shared_ptr<qevClsCreditCardType> m_cardType;
    mutable std::shared_ptr<qevClsAccountType> m_accountType;
    mutable std::shared_ptr<qevClsDetailedAccountEntryList> m_entries;
};
