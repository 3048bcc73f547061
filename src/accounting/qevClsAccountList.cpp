#include "accounting/qevClsAccountList.h"

#include "accounting/NullableValue.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountQueue.h"
#include "accounting/qevClsAccountType.h"
#include "common/qevClsErrorMsgs.h"
#include "db/NextId.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "platform/Recordset.h"
#include "platform/TransactionScope.h"

using namespace Qt::Literals::StringLiterals;

namespace qevClsAccountListContainer {

bool isNumeric(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

template <typename Match>
qevClsAccountList::Item breadthFirst(const qevClsAccountList& list, Match match)
{
    qevClsAccountQueue queue;
    for (const auto& account : list.NewEnum())
        queue.Add(account);
    while (queue.Count() > 0) {
        const auto account = queue.Remove();
        if (match(*account))
            return account;
        for (const auto& child : account->Children()->NewEnum())
            queue.Add(child);
    }
    return {};
}

} // namespace qevClsAccountListContainer

qsizetype qevClsAccountList::indexOfKey(const QString& key) const
{
    if (key.isEmpty())
        return -1;
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool qevClsAccountList::addaccount(const qevClsAccount& account, bool ignoreElse,
                                   bool useParentQBIDForTree, const qevClsAccountList* wholeTree,
                                   bool ignoreParent)
{
    const qint32 parent = useParentQBIDForTree ? -1 : account.parentID;
    const QString parentQbid = useParentQBIDForTree ? account.parentQBID : QString();
    const bool hasParent = !parentQbid.isEmpty() || parent != -1;
    const qevClsAccountList* tree = wholeTree ? wholeTree : this;
    const QString key = account.FullName(tree, false, ignoreParent);
    if (!hasParent || ignoreElse || ignoreParent) {
        Add(account, key);
        return true;
    }
    if (key.isEmpty())
        return false;
    const auto found = qevClsAccountListContainer::breadthFirst(*this, [&](const qevClsAccount& a) {
        return useParentQBIDForTree ? a.qbid.compare(parentQbid, Qt::CaseInsensitive) == 0
                                    : a.id == parent;
    });
    if (!found)
        return false;
    found->Children()->addaccount(account, true, useParentQBIDForTree, this, false);
    return true;
}

qevClsAccountList::Item qevClsAccountList::Add(const qevClsAccount& source, const QString& sKey)
{
    if (indexOfKey(sKey) >= 0)
        return {};
    auto account = std::make_shared<qevClsAccount>();
    account->id = source.id;
    account->startBal = source.startBal;
    account->printChecks = source.printChecks;
    account->subBallance = source.subBallance;
    account->acctName = source.acctName;
    account->description = source.description;
    account->EditSequence = source.EditSequence;
    account->qbid = source.qbid;
    account->inActive = source.inActive;
    account->OpeningBallance = source.OpeningBallance;
    account->OpeningBallanceDate = source.OpeningBallanceDate;
    account->note = source.note;
    account->CurrentCheckNumber = source.CurrentCheckNumber;
    account->AccountNumber = source.AccountNumber;
    account->Number = source.Number;
    account->parentID = source.parentID;
    account->parentName = source.parentName;
    account->multiplicationFactor = source.multiplicationFactor;
    account->isUndepositedFundsAccount = source.isUndepositedFundsAccount;
    account->ignoreQBUpdate = source.ignoreQBUpdate;
    account->parentQBID = source.parentQBID;
    account->FeeAccountID = source.FeeAccountID;
    account->feeAccountQBID = source.feeAccountQBID;
    account->InterestAccountID = source.InterestAccountID;
    account->InterestAccountQBID = source.InterestAccountQBID;
    account->setAccountType(source.accountType());
    account->setCardType(source.CardType());
    account->setChildren(source.Children());
    account->setDetailedAcctEntryList(source.detailedAcctEntryList());
    m_items.append({account, sKey});
    return account;
}

qevClsAccountList::Item qevClsAccountList::Add(
    qint32 id, const QString& acctName, const QString& description, qint32 EditSequence,
    const QString& qbid, bool inActive, double OpeningBallance, const QDate& OpeningBallanceDate,
    const QString& note, const QString& CurrentCheckNumber, const QString& AccountNumber,
    const QString& Number, std::shared_ptr<qevClsAccountType> accountType,
    std::shared_ptr<qevClsCreditCardType> CardType, std::shared_ptr<qevClsAccountList> Children,
    qint32 parentID, const QString& parentName, bool undepositedFunds, const QString& parentQBID,
    bool ignoreQBUpdate, double subBallance,
    std::shared_ptr<qevClsDetailedAccountEntryList> detailedAcctEntryList, double startBal,
    qint32 feeID, const QString& feeQBID, qint32 interestID, const QString& interestQBID,
    qint16 multiplicationFactor, bool printChecks, const QString& sKey)
{
    qevClsAccount values;
    values.id = id;
    values.acctName = acctName;
    values.description = description;
    values.EditSequence = EditSequence;
    values.qbid = qbid;
    values.inActive = inActive;
    values.OpeningBallance = OpeningBallance;
    values.OpeningBallanceDate = OpeningBallanceDate;
    values.note = note;
    values.CurrentCheckNumber = CurrentCheckNumber;
    values.AccountNumber = AccountNumber;
    values.Number = Number;
    values.setAccountType(std::move(accountType));
    values.setCardType(std::move(CardType));
    values.setChildren(std::move(Children));
    values.parentID = parentID;
    values.parentName = parentName;
    values.isUndepositedFundsAccount = undepositedFunds;
    values.parentQBID = parentQBID;
    values.ignoreQBUpdate = ignoreQBUpdate;
    values.subBallance = subBallance;
    values.setDetailedAcctEntryList(std::move(detailedAcctEntryList));
    values.startBal = startBal;
    values.FeeAccountID = feeID;
    values.feeAccountQBID = feeQBID;
    values.InterestAccountID = interestID;
    values.InterestAccountQBID = interestQBID;
    values.multiplicationFactor = multiplicationFactor;
    values.printChecks = printChecks;
    return Add(values, sKey);
}

qevClsAccountList::Item qevClsAccountList::item(qint32 position) const
{
    if (position < 1 || position > Count())
        return {};
    return m_items.at(position - 1).account;
}

qevClsAccountList::Item qevClsAccountList::item(const QString& vntIndexKey, bool Ignore,
                                                bool nameOnly, bool overideNumeric) const
{
    using qevClsAccountListContainer::breadthFirst;
    using qevClsAccountListContainer::isNumeric;
    if ((isNumeric(vntIndexKey) || Ignore) && !overideNumeric) {
        if (isNumeric(vntIndexKey))
            return item(qint32(vntIndexKey.trimmed().toDouble()));
        const qsizetype index = indexOfKey(vntIndexKey);
        return index < 0 ? Item() : m_items.at(index).account;
    }
    if (nameOnly)
        return breadthFirst(*this, [&](const qevClsAccount& a) {
            return a.acctName.compare(vntIndexKey, Qt::CaseInsensitive) == 0;
        });
    const QStringList segments = vntIndexKey.split(u':');
    const qsizetype index = indexOfKey(segments.first());
    if (index < 0)
        return {};
    const Item first = m_items.at(index).account;
    if (segments.size() == 1)
        return first;
    const Item found = first->Children()->item(segments.last(), false, true, false);
    return found ? found : std::make_shared<qevClsAccount>();
}

qevClsAccountList::Item qevClsAccountList::findItem(qint32 id, const QString& qbid) const
{
    return qevClsAccountListContainer::breadthFirst(*this, [&](const qevClsAccount& a) {
        return id == -1 ? a.qbid.compare(qbid, Qt::CaseInsensitive) == 0 : a.id == id;
    });
}

void qevClsAccountList::Clear()
{
    while (!m_items.isEmpty())
        m_items.removeLast();
}

void qevClsAccountList::Remove(qint32 position)
{
    if (position >= 1 && position <= Count())
        m_items.removeAt(position - 1);
}

void qevClsAccountList::Remove(const QString& vntIndexKey, bool Ignore, bool nameOnly,
                               bool overideNumeric)
{
    using qevClsAccountListContainer::breadthFirst;
    using qevClsAccountListContainer::isNumeric;
    if ((isNumeric(vntIndexKey) || Ignore) && !overideNumeric) {
        if (isNumeric(vntIndexKey))
            Remove(qint32(vntIndexKey.trimmed().toDouble()));
        else if (const qsizetype index = indexOfKey(vntIndexKey); index >= 0)
            m_items.removeAt(index);
        return;
    }
    const QStringList segments = vntIndexKey.split(u':');
    if (nameOnly) {
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            if (m_items.at(i).account->acctName.compare(vntIndexKey, Qt::CaseInsensitive) == 0) {
                m_items.removeAt(i);
                return;
            }
        }
        const Item holder = breadthFirst(*this, [&](const qevClsAccount& a) {
            for (const auto& child : a.Children()->NewEnum())
                if (child->acctName.compare(vntIndexKey, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        });
        if (holder)
            holder->Children()->Remove(vntIndexKey, false, true, false);
        return;
    }
    if (segments.size() == 1) {
        if (const qsizetype index = indexOfKey(vntIndexKey); index >= 0)
            m_items.removeAt(index);
        return;
    }
    const QString parentPath = QStringList(segments.mid(0, segments.size() - 1)).join(u':');
    const Item parent = breadthFirst(*this, [&](const qevClsAccount& a) {
        return a.FullName(this, false, false).compare(parentPath, Qt::CaseInsensitive) == 0;
    });
    if (parent) {
        auto& children = *parent->Children();
        if (const qsizetype index = children.indexOfKey(vntIndexKey); index >= 0)
            children.m_items.removeAt(index);
    }
}

QList<qevClsAccountList::Item> qevClsAccountList::NewEnum() const
{
    QList<Item> result;
    result.reserve(m_items.size());
    for (const Entry& entry : m_items)
        result.append(entry.account);
    return result;
}

qevClsAccountList::Item qevClsAccountList::removeFromQueue()
{
    if (m_items.isEmpty())
        return {};
    return m_items.takeLast().account;
}

bool qevClsAccountList::addToDB(qevClsErrorMsgs& errmsgs)
{
    // Record by record: a failure ends the save, and the records stored
    // before it stay stored with their ids.
    qevClsAccount* current = nullptr;
    bool currentIsNew = false;
    try {
        qint32 nextId = 0;
        {
            TransactionScope tx;
            nextId = qint32(NextId::of(*tx.connection(), u"tblAccounts"_s, u"ID"_s));
            tx.commit();
        }
        for (qsizetype i = m_items.size() - 1; i >= 0; --i) {
            qevClsAccount& account = *m_items.at(i).account;
            current = &account;
            currentIsNew = account.id == -1;
            TransactionScope tx;
            DbConnection& db = *tx.connection();
            if (currentIsNew) {
                if (!account.parentQBID.isEmpty())
                    if (const Item parent = findItem(-1, account.parentQBID))
                        account.parentID = parent->id;
                db.execute(u"INSERT INTO tblAccounts (ID) VALUES (?)"_s, {nextId});
                account.id = nextId;
            }
            Recordset row(tx.connection(), u"SELECT * FROM tblAccounts WHERE ID = ?"_s,
                          QVariantList{account.id});
            if (row.eof())
                continue;
            row.edit();
            row.setValue(u"number"_s, NullableValue::text(account.Number));
            row.setValue(u"description"_s, NullableValue::text(account.description));
            row.setValue(u"name"_s, account.acctName);
            if (!account.qbid.isEmpty()) {
                row.setValue(u"qbid"_s, account.qbid);
                row.setValue(u"editsequence"_s, account.EditSequence);
            }
            row.setValue(u"accounttypeid"_s, account.accountType()->accountType);
            row.setValue(u"parentaccountid"_s, NullableValue::id(account.parentID));
            row.setValue(u"accountNumber"_s, NullableValue::text(account.AccountNumber));
            row.update();
            tx.commit();
            if (currentIsNew)
                ++nextId;
        }
        return true;
    } catch (const DbException& e) {
        // The refused record's row was not stored, so it stays a new record.
        if (current && currentIsNew)
            current->id = -1;
        errmsgs.Add(e.message());
        return false;
    }
}
