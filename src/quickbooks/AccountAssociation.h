#pragma once

#include "accounting/qevClsAccountList.h"
#include "quickbooks/qevClsAccountCompareList.h"

#include <memory>

class qevClsAccount;
class qevClsErrorMsgs;

// The rules by which the program's chart and the package's chart are paired
// by hand: accounts are associated on the same level and under the relations
// earlier pairs force, then each pair's winning side goes to the update list.
class AccountAssociation {
public:
    using AccountPtr = std::shared_ptr<qevClsAccount>;

    // The accounts still unpaired on each side, as trees.
    qevClsAccountList qbAccountList;
    qevClsAccountList accountlist;
    // The pairs made, and the pairs every new one must respect.
    qevClsAccountCompareList compareList;
    qevClsAccountCompareList forcedRelations;
    // The accounts to send, all at the top level.
    qevClsAccountList accountsToUpdate;

    // The number of parts of the account's full name in its side's tree; 0
    // for no account or an empty full name.
    static int level(const AccountPtr& account, const qevClsAccountList& side);

    // Pairs a package account and a program account (either may be null).
    // Refused pairs add their reasons and change nothing.
    bool associatePair(const AccountPtr& qb, const AccountPtr& pa, qevClsErrorMsgs& errmsgs);
    // Associates every account of one side alone, sub-accounts first, until
    // the side is empty or an association is refused.
    void associateLevel(bool packageSide, qevClsErrorMsgs& errmsgs);

    // Takes the pair at the position out of the pairs and makes the account
    // to send from it, the package's data winning or the program's. Answers
    // the entry of the update list with the same name when there is one (a
    // conflict for the user to settle); otherwise the account joined the
    // update list and the answer is null.
    AccountPtr buildUpdateList(qint32 position, bool packageWins, AccountPtr& base);
    // After a conflict: the entry takes the new account's data when the
    // user's pick has the new account's type, number and name.
    static void settleConflict(qevClsAccount& entry, const AccountPtr& base,
                               const AccountPtr& picked);

private:
    bool walk(qevClsAccountList& list, bool packageSide, qevClsErrorMsgs& errmsgs);
    bool checkRelations(const QString& p, const QString& q, const QString& prefix,
                        qevClsErrorMsgs& errmsgs) const;
};
