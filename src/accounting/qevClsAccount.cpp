#include "accounting/qevClsAccount.h"

#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsDetailedAccountEntryList.h"
#include "admin/qevClsCreditCardType.h"
#include "common/fuvModMath.h"
#include "common/qevClsErrorMsgs.h"
#include "common/qevModMessages.h"

using namespace Qt::Literals::StringLiterals;

qevClsAccount::qevClsAccount() = default;
qevClsAccount::~qevClsAccount() = default;

const std::shared_ptr<qevClsAccountList>& qevClsAccount::Children() const
{
    if (!m_children)
        m_children = std::make_shared<qevClsAccountList>();
    return m_children;
}

void qevClsAccount::setChildren(std::shared_ptr<qevClsAccountList> children)
{
    m_children = std::move(children);
}

const std::shared_ptr<qevClsCreditCardType>& qevClsAccount::CardType() const
{
    if (!m_cardType)
        m_cardType = std::make_shared<qevClsCreditCardType>();
    return m_cardType;
}

void qevClsAccount::setCardType(std::shared_ptr<qevClsCreditCardType> cardType)
{
    m_cardType = std::move(cardType);
}

const std::shared_ptr<qevClsAccountType>& qevClsAccount::accountType() const
{
    if (!m_accountType)
        m_accountType = std::make_shared<qevClsAccountType>();
    return m_accountType;
}

void qevClsAccount::setAccountType(std::shared_ptr<qevClsAccountType> type)
{
    m_accountType = std::move(type);
}

const std::shared_ptr<qevClsDetailedAccountEntryList>& qevClsAccount::detailedAcctEntryList() const
{
    if (!m_entries)
        m_entries = std::make_shared<qevClsDetailedAccountEntryList>();
    return m_entries;
}

void qevClsAccount::setDetailedAcctEntryList(
    std::shared_ptr<qevClsDetailedAccountEntryList> entries)
{
    m_entries = std::move(entries);
}

double qevClsAccount::ballance() const
{
    double sum = subBallance;
    for (const auto& child : Children()->NewEnum())
        sum += child->subBallance;
    return fuvModMath::roundTo(sum, 2);
}

double qevClsAccount::totalDetailed() const
{
    double sum = detailedAcctEntryList()->total();
    for (const auto& child : Children()->NewEnum())
        sum += child->detailedAcctEntryList()->total();
    return fuvModMath::roundTo(sum, 2);
}

QString qevClsAccount::AcctNumberDisplay() const
{
    return accountType()->accountType == 4 ? u"Credit Card Num"_s : u"Bank Acct. No."_s;
}

bool qevClsAccount::showCurrentCheckNumber() const
{
    return accountType()->accountType == 2;
}

bool qevClsAccount::showOpeningBallance() const
{
    switch (accountType()->accountType) {
    case 2:
    case 4:
    case 5:
    case 7:
    case 9:
    case 11:
    case 12:
    case 13:
        return true;
    default:
        return false;
    }
}

bool qevClsAccount::showNote() const
{
    switch (accountType()->accountType) {
    case 0:
    case 1:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 14:
    case 15:
        return true;
    default:
        return false;
    }
}

bool qevClsAccount::showAccountNumber() const
{
    return !showNote();
}

bool qevClsAccount::verifyClass(qevClsErrorMsgs& errmsgs) const
{
    bool valid = true;
    auto tooLong = [&](const QString& value, int limit, const QString& field) {
        if (value.size() > limit) {
            errmsgs.Add(qevModMessages::tooLongMessage(field, QString::number(limit)));
            valid = false;
        }
    };
    tooLong(Number, 7, u"Number"_s);
    tooLong(acctName, 31, u"Account Name"_s);
    if (acctName.isEmpty()) {
        errmsgs.Add(qevModMessages::missingMessage(u"Name"_s, u"Account"_s));
        valid = false;
    }
    tooLong(description, 29, u"Account Description"_s);
    tooLong(note, 25, u"Account Note"_s);
    tooLong(AccountNumber, 25, u"Account Number"_s);
    if (!accountType()->verifyClass(errmsgs))
        valid = false;
    tooLong(CurrentCheckNumber, 11, u"Check Number"_s);
    return valid;
}

double qevClsAccount::getBallanceOn(const QDate&, qevClsErrorMsgs&) const
{
    return 0;
}

void qevClsAccount::takeLoaded(const qevClsAccount& loaded)
{
    AccountNumber = loaded.AccountNumber;
    setAccountType(loaded.accountType());
    acctName = loaded.acctName;
    setCardType(loaded.CardType());
    setChildren(loaded.Children());
    CurrentCheckNumber = loaded.CurrentCheckNumber;
    description = loaded.description;
    setDetailedAcctEntryList(loaded.detailedAcctEntryList());
    EditSequence = loaded.EditSequence;
    id = loaded.id;
    inActive = loaded.inActive;
    isUndepositedFundsAccount = loaded.isUndepositedFundsAccount;
    note = loaded.note;
    Number = loaded.Number;
    OpeningBallance = loaded.OpeningBallance;
    OpeningBallanceDate = loaded.OpeningBallanceDate;
    parentID = loaded.parentID;
    parentName = loaded.parentName;
    parentQBID = loaded.parentQBID;
    qbid = loaded.qbid;
    subBallance = loaded.subBallance;
    FeeAccountID = loaded.FeeAccountID;
    feeAccountQBID = loaded.feeAccountQBID;
    InterestAccountID = loaded.InterestAccountID;
    InterestAccountQBID = loaded.InterestAccountQBID;
}

void qevClsAccount::fromID(qint32 tid)
{
    if (tid != -1)
        id = tid;
    if (id == -1)
        return;
    qevClsAccountList list;
    list.fillList(nullptr, false, false, false, false, false, QDate(), id);
    if (list.Count() > 0)
        takeLoaded(*list.item(1));
}

void qevClsAccount::fromQBID(const QString& tqbid)
{
    if (!tqbid.isEmpty())
        qbid = tqbid;
    if (qbid.isEmpty())
        return;
    qevClsAccountList list;
    list.fillList(nullptr, false, false, false, false, false, QDate(), -1, -1, QString(), qbid);
    if (list.Count() > 0)
        takeLoaded(*list.item(1));
}

qint16 qevClsAccount::compare(const qevClsAccount& otherAccount, qint32 Field, bool chkQBID) const
{
    if (chkQBID && qbid == otherAccount.qbid && EditSequence != otherAccount.EditSequence)
        return -1;
    if (Field != 0)
        return 0;
    const qint16 byType = accountType()->compare(*otherAccount.accountType());
    if (byType != 0)
        return byType;
    if (Number.isEmpty() && !otherAccount.Number.isEmpty())
        return -1;
    if (!Number.isEmpty() && otherAccount.Number.isEmpty())
        return 1;
    if (!Number.isEmpty()) {
        // A number that is no whole number sorts as 0.
        const qint64 mine = Number.trimmed().toLongLong();
        const qint64 theirs = otherAccount.Number.trimmed().toLongLong();
        if (mine != theirs)
            return mine < theirs ? qint16(-1) : qint16(1);
    }
    if (acctName == otherAccount.acctName)
        return 0;
    return acctName < otherAccount.acctName ? qint16(-1) : qint16(1);
}

QString qevClsAccount::FullName(const qevClsAccountList* allAccts, bool includeNumber,
                                bool ignoreParent) const
{
    const QString own =
        includeNumber && !Number.isEmpty() ? Number + u" - "_s + acctName : acctName;
    if (!allAccts || ignoreParent || (parentQBID.isEmpty() && parentID == -1))
        return own;
    const auto parent = allAccts->findItem(parentID, parentQBID);
    // A parent that is the account itself would never end the walk.
    if (!parent || parent.get() == this)
        return {};
    const QString parentFull = parent->FullName(allAccts, includeNumber, false);
    return parentFull.isEmpty() ? QString() : parentFull + u':' + own;
}

QString qevClsAccount::TabbedName(const qevClsAccountList& wholeTree, bool withCheck) const
{
    int levels = 0;
    qint32 currentId = id;
    QString currentQbid = qbid;
    QString topType;
    // Bounded by the tree's size: a broken chain of parents cannot loop.
    const qint32 limit = wholeTree.CountWithChildren() + 1;
    for (qint32 step = 0; step <= limit; ++step) {
        const auto found = wholeTree.findItem(currentId, currentQbid);
        if (!found) {
            topType = qevClsAccountType::descriptionOf(-1);
            break;
        }
        topType = found->accountType()->description();
        if (found->parentID == -1)
            break;
        currentId = found->parentID;
        currentQbid = found->parentQBID;
        ++levels;
    }
    const QString indent = QString(levels * 5, u' ') + (withCheck ? u"* "_s : u"  "_s);
    const QString name = indent + FullName(&wholeTree, true, false);
    return name.left(25).leftJustified(25, u' ') + u' ' + topType;
}

void qevClsAccount::copy(const qevClsAccount& newaccount)
{
    AccountNumber = newaccount.AccountNumber;
    acctName = newaccount.acctName;
    CurrentCheckNumber = newaccount.CurrentCheckNumber;
    description = newaccount.description;
    EditSequence = newaccount.EditSequence;
    FeeAccountID = newaccount.FeeAccountID;
    feeAccountName = newaccount.feeAccountName;
    feeAccountQBID = newaccount.feeAccountQBID;
    id = newaccount.id;
    inActive = newaccount.inActive;
    InterestAccountID = newaccount.InterestAccountID;
    interestAccountName = newaccount.interestAccountName;
    InterestAccountQBID = newaccount.InterestAccountQBID;
    isUndepositedFundsAccount = newaccount.isUndepositedFundsAccount;
    multiplicationFactor = newaccount.multiplicationFactor;
    note = newaccount.note;
    Number = newaccount.Number;
    OpeningBallance = newaccount.OpeningBallance;
    OpeningBallanceDate = newaccount.OpeningBallanceDate;
    parentID = newaccount.parentID;
    parentName = newaccount.parentName;
    parentQBID = newaccount.parentQBID;
    printChecks = newaccount.printChecks;
    qbid = newaccount.qbid;
    accountType()->copy(*newaccount.accountType());
    CardType()->copy(*newaccount.CardType());
    setChildren(newaccount.Children()->copy(nullptr, false));
}
