#include "quickbooks/AccountAssociation.h"

#include "accounting/qevClsAccount.h"
#include "common/qevClsErrorMsgs.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString nameOf(const qevClsAccount* account)
{
    return account ? account->acctName : QString();
}

} // namespace

int AccountAssociation::level(const AccountPtr& account, const qevClsAccountList& side)
{
    if (!account)
        return 0;
    // An account whose parent is not in its tree has no full name, so no
    // parts at all.
    const QString fullName = account->FullName(&side, false, false);
    return fullName.isEmpty() ? 0 : int(fullName.split(u':').size());
}

bool AccountAssociation::checkRelations(const QString& p, const QString& q, const QString& prefix,
                                        qevClsErrorMsgs& errmsgs) const
{
    bool passed = true;
    for (const auto& relation : forcedRelations.NewEnum()) {
        const QString fq = relation->hasQbAccount() ? relation->qbAccount()->acctName : QString();
        const QString fp = relation->hasDxmAccount() ? relation->dxmAccount()->acctName : QString();
        QString message;
        if (p == fq && !fq.isEmpty() && q != fp)
            message = prefix + u"Account: ["_s + p + u"] Must be associated with ["_s + fp + u"]"_s;
        else if (p != fq && !fp.isEmpty() && q == fp)
            message = prefix + u"Account: ["_s + q + u"] Must be associated with Account ["_s + fq +
                      u"]"_s;
        if (message.isEmpty())
            continue;
        if (!prefix.isEmpty())
            errmsgs.Add(u"Conflicting Child Associations"_s);
        errmsgs.Add(message);
        passed = false;
    }
    return passed;
}

bool AccountAssociation::associatePair(const AccountPtr& qb, const AccountPtr& pa,
                                       qevClsErrorMsgs& errmsgs)
{
    if (!qb && !pa) {
        errmsgs.Add(u"Please choose account(s) to associate"_s);
        return false;
    }
    const int paLevel = level(pa, accountlist);
    if (qb && pa && level(qb, qbAccountList) != paLevel) {
        errmsgs.Add(u"Accounts must be on same level to be associated."_s);
        return false;
    }
    if (!checkRelations(nameOf(qb.get()), nameOf(pa.get()), QString(), errmsgs))
        return false;
    if (pa && paLevel >= 2) {
        const AccountPtr qbParent =
            qb ? qbAccountList.findItem(qb->parentID, qb->parentQBID) : AccountPtr();
        const AccountPtr paParent = accountlist.findItem(pa->parentID, pa->parentQBID);
        if (!checkRelations(nameOf(qbParent.get()), nameOf(paParent.get()), u"   "_s, errmsgs))
            return false;
        forcedRelations.Add(qbParent, paParent);
    }
    if (qb)
        qbAccountList.Remove(qb->acctName, false, true, true);
    if (pa)
        accountlist.Remove(pa->acctName, false, true, true);
    compareList.Add(qb, pa);
    return true;
}

bool AccountAssociation::walk(qevClsAccountList& list, bool packageSide, qevClsErrorMsgs& errmsgs)
{
    while (list.Count() > 0) {
        const AccountPtr first = list.item(1);
        if (first->Children()->Count() > 0) {
            if (!walk(*first->Children(), packageSide, errmsgs))
                return false;
            continue;
        }
        const bool associated = packageSide ? associatePair(first, nullptr, errmsgs)
                                            : associatePair(nullptr, first, errmsgs);
        if (!associated)
            return false;
        // Two accounts of one name: the removal by name may have taken the
        // other one. Stop rather than go round for ever.
        if (list.Count() > 0 && list.item(1) == first)
            return false;
    }
    return true;
}

void AccountAssociation::associateLevel(bool packageSide, qevClsErrorMsgs& errmsgs)
{
    walk(packageSide ? qbAccountList : accountlist, packageSide, errmsgs);
}

AccountAssociation::AccountPtr
AccountAssociation::buildUpdateList(qint32 position, bool packageWins, AccountPtr& base)
{
    const auto pair = compareList.item(position);
    const bool hasQb = pair->hasQbAccount();
    const bool hasDxm = pair->hasDxmAccount();
    if (!packageWins && hasDxm) {
        base = pair->dxmAccount();
        if (hasQb) {
            base->qbid = pair->qbAccount()->qbid;
            base->parentQBID = pair->qbAccount()->parentQBID;
        }
    } else if (hasQb) {
        base = pair->qbAccount();
        base->ignoreQBUpdate = true;
        if (hasDxm) {
            base->id = pair->dxmAccount()->id;
            base->parentID = pair->dxmAccount()->parentID;
        }
    } else {
        base = pair->dxmAccount();
    }
    base->Children()->Clear();
    compareList.Remove(position);
    const AccountPtr existing = accountsToUpdate.item(base->acctName, false, false, true);
    if (existing)
        return existing;
    accountsToUpdate.addaccount(*base, true, false, nullptr, false);
    return nullptr;
}

void AccountAssociation::settleConflict(qevClsAccount& entry, const AccountPtr& base,
                                        const AccountPtr& picked)
{
    // The pick decides by what it is, not by which object it is: one with
    // the new account's type, number and name takes the new account's fields.
    if (!picked || picked->compare(*base, 0, false) != 0)
        return;
    entry.AccountNumber = base->AccountNumber;
    entry.description = base->description;
    entry.ignoreQBUpdate = false;
    entry.setAccountType(base->accountType());
    entry.acctName = base->acctName;
    entry.Number = base->Number;
    if (!base->qbid.isEmpty())
        entry.qbid = base->qbid;
    if (base->id != -1)
        entry.id = base->id;
}
