#include "quickbooks/AccountAssociation.h"

#include "accounting/qevClsAccount.h"
#include "common/qevClsErrorMsgs.h"
#include "quickbooks/ErrorPositions.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

std::shared_ptr<qevClsAccount> treeAccount(qevClsAccountList& tree, const QString& name, qint32 id,
                                           qint32 parentId = -1)
{
    qevClsAccount account;
    account.acctName = name;
    account.id = id;
    account.parentID = parentId;
    tree.addaccount(account, parentId == -1, false, nullptr, false);
    return tree.findItem(id, {});
}

QStringList programSides(const qevClsAccountCompareList& pairs)
{
    QStringList names;
    for (const auto& pair : pairs.NewEnum())
        names.append(pair->hasDxmAccount() ? pair->dxmAccount()->acctName : u"-"_s);
    return names;
}

TEST(AccountAssociationTest, TakingEveryProgramAccountGoesSubAccountsFirst)
{
    AccountAssociation association;
    treeAccount(association.accountlist, u"Assets"_s, 1);
    treeAccount(association.accountlist, u"Cash"_s, 2, 1);
    treeAccount(association.accountlist, u"Bank"_s, 3, 1);
    treeAccount(association.accountlist, u"Sales"_s, 4);
    EXPECT_EQ(
        AccountAssociation::level(association.accountlist.findItem(2, {}), association.accountlist),
        2);
    qevClsErrorMsgs errmsgs;
    association.associateLevel(false, errmsgs);
    EXPECT_EQ(errmsgs.Count(), 0) << errmsgs.Display().toStdString();
    EXPECT_EQ(association.accountlist.Count(), 0);
    EXPECT_EQ(programSides(association.compareList),
              (QStringList{u"Cash"_s, u"Bank"_s, u"Assets"_s, u"Sales"_s}));
    EXPECT_FALSE(association.compareList.item(1)->hasQbAccount());
    // The relations the walk made for the parent (no package side) did not
    // stand in the parent's way.
    EXPECT_EQ(association.forcedRelations.Count(), 2);
}

TEST(AccountAssociationTest, AnAccountWithoutAFullNameHasNoLevel)
{
    AccountAssociation association;
    treeAccount(association.qbAccountList, u"Bank"_s, 1);
    // A sub-account whose parent is not in its tree has no full name.
    qevClsAccount orphan;
    orphan.acctName = u"Cash"_s;
    orphan.id = 12;
    orphan.parentID = 99;
    association.accountlist.addaccount(orphan, true, false, nullptr, false);
    const auto cash = association.accountlist.findItem(12, {});
    ASSERT_TRUE(cash);
    EXPECT_EQ(AccountAssociation::level(cash, association.accountlist), 0);
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(
        association.associatePair(association.qbAccountList.findItem(1, {}), cash, errmsgs));
    EXPECT_EQ(errmsgs.Display(), u"Accounts must be on same level to be associated."_s);
}

TEST(AccountAssociationTest, ChildrenOfForcedParentsMustFollowThem)
{
    AccountAssociation association;
    treeAccount(association.qbAccountList, u"Y"_s, 1);
    treeAccount(association.qbAccountList, u"Y child"_s, 2, 1);
    treeAccount(association.accountlist, u"W"_s, 11);
    const auto other = treeAccount(association.accountlist, u"W child"_s, 12, 11);
    auto y = std::make_shared<qevClsAccount>();
    y->acctName = u"Y"_s;
    auto x = std::make_shared<qevClsAccount>();
    x->acctName = u"X"_s;
    association.forcedRelations.Add(y, x);
    qevClsErrorMsgs errmsgs;
    EXPECT_FALSE(
        association.associatePair(association.qbAccountList.findItem(2, {}), other, errmsgs));
    EXPECT_EQ(errmsgs.Display(), u"Conflicting Child Associations\r\n"
                                 u"   Account: [Y] Must be associated with [X]"_s);
    EXPECT_EQ(association.compareList.Count(), 0);
    EXPECT_EQ(association.forcedRelations.Count(), 1);
}

TEST(AccountAssociationTest, ThePickDecidesWhatTheEntryTakes)
{
    auto entry = std::make_shared<qevClsAccount>();
    entry->acctName = u"Cash"_s;
    entry->description = u"old"_s;
    entry->id = 5;
    auto base = std::make_shared<qevClsAccount>();
    base->acctName = u"Cash"_s;
    base->description = u"new"_s;
    base->qbid = u"QB-1"_s;
    // The current one picked, of another name: nothing changes.
    auto other = std::make_shared<qevClsAccount>();
    other->acctName = u"Petty Cash"_s;
    other->description = u"old"_s;
    AccountAssociation::settleConflict(*other, base, other);
    EXPECT_EQ(other->description, u"old"_s);
    EXPECT_TRUE(other->qbid.isEmpty());
    // The current one picked with the new one's type, number and name: it
    // takes the new one's fields all the same.
    AccountAssociation::settleConflict(*entry, base, entry);
    EXPECT_EQ(entry->description, u"new"_s);
    EXPECT_EQ(entry->qbid, u"QB-1"_s);
    EXPECT_EQ(entry->id, 5) << "the new account has no id of its own";

    auto fresh = std::make_shared<qevClsAccount>();
    fresh->acctName = u"Cash"_s;
    fresh->description = u"old"_s;
    AccountAssociation::settleConflict(*fresh, base, base);
    EXPECT_EQ(fresh->description, u"new"_s);
    EXPECT_EQ(fresh->qbid, u"QB-1"_s);
}

TEST(AccountAssociationTest, ErrorPositionsFollowTheRemovedEntry)
{
    struct Case {
        QList<qint32> before;
        qint32 removed;
        QList<qint32> after;
    };
    const QList<Case> cases{
        {{2, 4}, 3, {2, 3}}, {{2, 4}, 2, {3}}, {{2, 4}, 4, {2}}, {{}, 1, {}}, {{2, 4}, 5, {2, 4}}};
    for (const Case& c : cases) {
        QList<qint32> positions = c.before;
        ErrorPositions::removeAfter(positions, c.removed);
        EXPECT_EQ(positions, c.after) << c.removed;
    }
}

} // namespace
