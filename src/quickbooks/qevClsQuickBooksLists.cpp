// The list queries of the accounting link: the package's customers, other
// names, vendors and accounts as the program's records.
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountQueue.h"
#include "accounting/qevClsAccountType.h"
#include "common/qevClsErrorMsgs.h"
#include "parties/qevClsCompany.h"
#include "parties/qevClsCompanyList.h"
#include "parties/qevClsOtherName.h"
#include "parties/qevClsOtherNameList.h"
#include "parties/qevClsPerson.h"
#include "parties/qevClsPersonList.h"
#include "quickbooks/QbField.h"
#include "quickbooks/QbPartyFields.h"
#include "quickbooks/QbRequestSet.h"
#include "quickbooks/QbText.h"
#include "quickbooks/qevClsAccountCompareList.h"
#include "quickbooks/qevClsQuickBooks.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qevClsQuickBooksLists {

using Kind = QbRequest::Kind;

// The records of a name query; nothing when the package found none (no
// message) or refused (its status text).
std::optional<QList<QbRecord>> nameQuery(qevClsQuickBooks& link, Kind kind,
                                         qevClsErrorMsgs& errmsgs, const QString& startWith,
                                         const QString& endWith, const QString& fullName)
{
    QbRequestSet& set = link.requestSet();
    set.clear();
    set.setOnError(1);
    QbRequest& query = set.append(kind);
    query.fromName = startWith;
    query.toName = endWith;
    if (!fullName.isEmpty())
        query.fullNames.append(fullName);
    const QbResponse response = link.sendRequests().value(0);
    if (response.statusCode == 1)
        return std::nullopt;
    if (response.statusCode != 0) {
        errmsgs.Add(qevClsQuickBooks::statusText(response));
        return std::nullopt;
    }
    return response.records;
}

template <typename T>
void takeIds(T& target, const QbRecord& record)
{
    target.setQbid(record.value(QbField::listId));
    bool ok = false;
    const qint32 sequence = QbText::editSequence(record.value(QbField::editSequence), &ok);
    if (ok)
        target.setEditSequence(sequence);
}

template <typename T>
void fullNameWhenNameless(T& target, const QbRecord& record)
{
    if (target.FirstName().isEmpty() && target.LastName().isEmpty() &&
        target.companyName().isEmpty())
        target.setCompanyName(record.value(QbField::fullName));
}

std::shared_ptr<qevClsAccount> accountOf(const QbRecord& record)
{
    auto account = std::make_shared<qevClsAccount>();
    account->Number = record.value(QbField::accountNumber);
    account->AccountNumber = record.value(QbField::bankNumber);
    bool ok = false;
    const qint32 type = record.value(QbField::accountType).toInt(&ok);
    if (ok)
        account->accountType()->accountType = type;
    account->acctName = record.value(QbField::name);
    account->description = record.value(QbField::description);
    const qint32 sequence = QbText::editSequence(record.value(QbField::editSequence), &ok);
    if (ok)
        account->EditSequence = sequence;
    if (record.has(QbField::isActive))
        account->inActive = record.value(QbField::isActive) != u"true"_s;
    account->parentQBID = record.value(QbField::parentListId);
    account->qbid = record.value(QbField::listId);
    return account;
}

// The names of the package's accounts, breadth first, that pass the test.
template <typename Test>
QStringList namesBreadthFirst(const qevClsAccountList& tree, Test test)
{
    QStringList names;
    qevClsAccountQueue queue;
    for (const auto& account : tree.NewEnum())
        queue.Add(account);
    while (queue.Count() > 0) {
        const auto account = queue.Remove();
        if (test(*account))
            names.append(account->acctName);
        for (const auto& child : account->Children()->NewEnum())
            queue.Add(child);
    }
    return names;
}

bool hasParent(const qevClsAccount& account)
{
    return !account.parentQBID.isEmpty() || account.parentID != -1;
}

} // namespace qevClsQuickBooksLists

using namespace qevClsQuickBooksLists;

std::shared_ptr<qevClsPersonList> qevClsQuickBooks::getPersonList(qevClsErrorMsgs& errmsgs,
                                                                  const QString& startWith,
                                                                  const QString& endWith, qint32,
                                                                  const QString& FullName)
{
    if (linkFailed(errmsgs))
        return nullptr;
    const auto records =
        nameQuery(*this, Kind::CustomerQuery, errmsgs, startWith, endWith, FullName);
    if (!records)
        return nullptr;
    auto list = std::make_shared<qevClsPersonList>();
    for (const QbRecord& record : *records) {
        qevClsPerson person;
        QbPartyFields::take(person, record,
                            {QbField::addr2, QbField::state, QbField::postalCode, QbField::city,
                             QbField::lastName, QbField::firstName, QbField::altPhone,
                             QbField::phone, QbField::altContact, QbField::companyName});
        takeIds(person, record);
        fullNameWhenNameless(person, record);
        list->addPerson(person, record.value(QbField::fullName));
    }
    return list;
}

std::shared_ptr<qevClsOtherNameList>
qevClsQuickBooks::getOtherNameList(qevClsErrorMsgs& errmsgs, const QString& startWith,
                                   const QString& endWith, qint32, const QString& FullName)
{
    if (linkFailed(errmsgs))
        return nullptr;
    const auto records =
        nameQuery(*this, Kind::OtherNameQuery, errmsgs, startWith, endWith, FullName);
    if (!records)
        return nullptr;
    auto list = std::make_shared<qevClsOtherNameList>();
    for (const QbRecord& record : *records) {
        qevClsOtherName otherName;
        QbPartyFields::take(otherName, record,
                            {QbField::addr2, QbField::state, QbField::postalCode, QbField::city,
                             QbField::lastName, QbField::firstName, QbField::phone,
                             QbField::altPhone, QbField::companyName});
        takeIds(otherName, record);
        fullNameWhenNameless(otherName, record);
        list->AddItem(otherName, record.value(QbField::fullName));
    }
    return list;
}

std::shared_ptr<qevClsCompanyList> qevClsQuickBooks::getcompanyList(qevClsErrorMsgs& errmsgs,
                                                                    const QString& startWith,
                                                                    const QString& endWith, qint32,
                                                                    const QString& FullName)
{
    if (linkFailed(errmsgs))
        return nullptr;
    const auto records = nameQuery(*this, Kind::VendorQuery, errmsgs, startWith, endWith, FullName);
    if (!records)
        return nullptr;
    auto list = std::make_shared<qevClsCompanyList>();
    for (const QbRecord& record : *records) {
        qevClsCompany company;
        QbPartyFields::take(company, record,
                            {QbField::addr1, QbField::state, QbField::postalCode, QbField::city,
                             QbField::phone, QbField::fax, QbField::companyName});
        company.qbid = record.value(QbField::listId);
        bool ok = false;
        const qint32 sequence = QbText::editSequence(record.value(QbField::editSequence), &ok);
        if (ok)
            company.EditSequence = sequence;
        if (!company.companyName.isEmpty())
            list->addcompany(company);
    }
    return list;
}

bool qevClsQuickBooks::keyExists(const QStringList& collection, const QString& key)
{
    return collection.contains(key, Qt::CaseInsensitive);
}

std::shared_ptr<qevClsAccountList>
qevClsQuickBooks::getAccountList(qevClsErrorMsgs& errmsgs, const QString& id, bool ignoreParent)
{
    if (linkFailed(errmsgs))
        return nullptr;
    QbRequestSet& set = requestSet();
    set.clear();
    set.setOnError(1);
    QbRequest& query = set.append(Kind::AccountQuery);
    if (!id.isEmpty())
        query.listIds.append(id);
    const QbResponse response = sendRequests().value(0);
    if (response.statusCode == 1) {
        errmsgs.Add(response.statusMessage);
        return nullptr;
    }
    if (response.statusCode != 0) {
        errmsgs.Add(statusText(response));
        return nullptr;
    }
    auto tree = std::make_shared<qevClsAccountList>();
    QStringList seen;
    for (const QbRecord& record : response.records) {
        const auto account = accountOf(record);
        // A duplicate replaces whatever the list held: the last one is told.
        if (keyExists(seen, account->acctName)) {
            errmsgs.Clear();
            errmsgs.Add(u"Duplicate account name detected in quickbooks: "_s + account->acctName);
            errmsgs.Add(u"Please fix error and try again."_s);
        } else {
            seen.append(account->acctName);
        }
        tree->addaccount(*account, false, true, nullptr, ignoreParent);
    }
    return errmsgs.Count() > 0 ? nullptr : tree;
}

std::optional<bool> qevClsQuickBooks::getUnsychronizedAccounts(
    std::shared_ptr<qevClsAccountList>& qbAccountList, qevClsAccountList& accountlist,
    qevClsAccountCompareList& compareList, qevClsAccountCompareList& forcedRelations,
    qevClsErrorMsgs& errmsgs)
{
    qbAccountList = getAccountList(errmsgs, QString(), false);
    if (!qbAccountList)
        return std::nullopt;
    accountlist.fillList();
    if (errmsgs.Count() > 0)
        return std::nullopt;
    qevClsAccountList& qbTree = *qbAccountList;

    const QStringList linked = namesBreadthFirst(qbTree, [&](const qevClsAccount& q) {
        return accountlist.findItem(-1, q.qbid) != nullptr;
    });
    for (qsizetype i = linked.size() - 1; i >= 0; --i) {
        const QString& name = linked.at(i);
        const auto q = qbTree.item(name, false, true, true);
        const auto a = accountlist.item(name, false, true, true);
        // A linked program account under another name has no partner to
        // compare with; the package's account stays among the unmatched.
        if (!q || !a)
            continue;
        if (q->Children()->Count() > 0 || a->Children()->Count() > 0) {
            forcedRelations.Add(q, a);
            continue;
        }
        if (q->compare(*a, 0, true) != 0) {
            compareList.Add(q, a);
            if (hasParent(*a)) {
                const auto aParent = a->parentID != -1 ? accountlist.findItem(a->parentID, {})
                                                       : accountlist.findItem(-1, a->parentQBID);
                forcedRelations.Add(qbTree.findItem(-1, q->parentQBID), aParent);
            }
        }
        accountlist.Remove(name, false, true, true);
        qbTree.Remove(name, false, true, true);
    }

    const QStringList byName = namesBreadthFirst(qbTree, [&](const qevClsAccount& q) {
        return accountlist.item(q.acctName, false, true, false) != nullptr;
    });
    for (qsizetype i = byName.size() - 1; i >= 0; --i) {
        const QString& name = byName.at(i);
        compareList.Add(qbTree.item(name, false, true, false),
                        accountlist.item(name, false, true, false));
        accountlist.Remove(name, false, true, false);
        qbTree.Remove(name, false, true, false);
    }
    qbTree.Sort();
    accountlist.Sort();
    return true;
}
