#include "accounting/qevClsBucket.h"

#include "accounting/AccountingFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountType.h"
#include "accounting/qevClsBucketList.h"
#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/FakeComboSink.h"
#include "support/FakeGridSink.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<qint32> roles(const qevClsBucketList& list)
{
    QList<qint32> result;
    for (const auto& bucket : list.NewEnum())
        result.append(bucket->bucket);
    return result;
}

bool bind(qint32 role, qint32 accountId, qevClsErrorMsgs& errors)
{
    qevClsBucket bucket;
    bucket.bucket = role;
    bucket.associatedAccount()->id = accountId;
    return bucket.addToDB(errors);
}

} // namespace

TEST(qevClsBucketTableTest, RolesKnowTheirNamesTypesAndItems)
{
    struct Case {
        qint32 role;
        const char16_t* description;
        qint32 typeNeeded;
        const char16_t* item;
    };
    const Case cases[] = {
        {0, u"", 8, u""},
        {1, u"Vehicle In Inventory", 12, u"Trade In"},
        {4, u"Repair Tax", 13, u"Repair Sales Tax"},
        {13, u"Cost of Goods", 3, u""},
        {15, u"Clearing Account", 12, u"Cashed Check"},
        {17, u"Accounts Recievable", 1, u""},
        {18, u"Investment", 11, u""},
        {21, u"Credit Card Fees", 6, u""},
        {22, u"Notes Recievable", 1, u""},
        {24, u"Bad Debt Closed Account", 8, u""},
        {25, u"Note Discount", 6, u""},
        {26, u"Sold Note", 8, u""},
        {27, u"", 8, u""},
    };
    for (const Case& c : cases) {
        qevClsBucket bucket;
        bucket.bucket = c.role;
        EXPECT_EQ(bucket.description(), QString::fromUtf16(c.description)) << c.role;
        EXPECT_EQ(bucket.AccountTypeNeeded(), c.typeNeeded) << c.role;
        EXPECT_EQ(bucket.RelatedItem(), QString::fromUtf16(c.item)) << c.role;
        EXPECT_EQ(bucket.isInv(), c.role == 1);
    }
    EXPECT_EQ(qevClsBucket().Max(), 24);
}

TEST(qevClsBucketTableTest, XmlForm)
{
    qevClsBucketList list;
    auto account = std::make_shared<qevClsAccount>();
    account->id = 4;
    account->acctName = u"Sales"_s;
    list.Add(8, account);
    list.Add(3, std::make_shared<qevClsAccount>());
    try {
        list.Add(8, account);
        ADD_FAILURE() << "a second role 8 was taken in";
    } catch (const RaisedError& e) {
        EXPECT_EQ(e.number(), RaisedError::DuplicateKey);
    }
    EXPECT_EQ(list.Count(), 2);
    qevClsBucketList back;
    back.FromString(list.ToString());
    EXPECT_EQ(roles(back), QList<qint32>({8, 3}));
    EXPECT_EQ(back.item(u"8"_s)->associatedAccount()->acctName, u"Sales"_s);
    EXPECT_FALSE(back.item(u"9"_s));
    // The key is the role number's own text.
    EXPECT_FALSE(back.item(u" 8"_s));
    EXPECT_FALSE(back.item(u"08"_s));
    EXPECT_FALSE(back.item(5));

    qevClsBucket noRole;
    noRole.bucket = 7;
    noRole.ImportElement(fuvModXml::elementFromString(
        u"<b><qevClsAccount><AccountName>X</AccountName></qevClsAccount></b>"_s));
    EXPECT_EQ(noRole.bucket, 0);
    EXPECT_EQ(noRole.associatedAccount()->acctName, u"X"_s);
}

using BucketStorageTest = AccountingTest;

TEST_F(BucketStorageTest, BindingMovesARoleAndReplacesTheAccountsOldOne)
{
    const qint32 first = addAccount(u"Late Fees"_s, 8);
    const qint32 second = addAccount(u"Fees"_s, 8);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(bind(9, first, errors));
    ASSERT_TRUE(bind(9, second, errors));
    EXPECT_EQ(count(u"tblAccounts"_s, u"bucketid = ?"_s, {9}), 1);
    EXPECT_EQ(value(u"SELECT bucketid FROM tblAccounts WHERE ID = ?"_s, {second}).toInt(), 9);

    // Role 5 on the account that carried 9 leaves 9 unbound.
    ASSERT_TRUE(bind(5, second, errors));
    qevClsBucketList bound;
    bound.fillList(true);
    EXPECT_EQ(roles(bound), QList<qint32>({5}));
    EXPECT_EQ(bound.getBucketWithAccountID(second)->bucket, 5);
    EXPECT_EQ(bound.getBucketWithAccountID(first)->bucket, 0);

    // The two roles that are never required can be bound as well.
    ASSERT_TRUE(bind(25, first, errors));
    EXPECT_EQ(value(u"SELECT bucketid FROM tblAccounts WHERE ID = ?"_s, {first}).toInt(), 25);
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(BucketStorageTest, TheSchemaKeepsARoleOnOneAccount)
{
    const qint32 first = addAccount(u"A"_s, 8);
    const qint32 second = addAccount(u"B"_s, 8);
    bindRole(first, 7);
    try {
        bindRole(second, 7);
        FAIL() << "a second account took role 7";
    } catch (const DbException& e) {
        EXPECT_EQ(e.number(), int(DbException::DuplicateKey));
    }
}

TEST_F(BucketStorageTest, BindingToAnAccountNotStoredIsRefused)
{
    qevClsErrorMsgs errors;
    EXPECT_FALSE(bind(3, 44, errors));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_TRUE(errors.item(1)->ErrorMsg().startsWith(
        u"Account with id = 44 Not found, please contact trevalin at "_s));
    EXPECT_EQ(count(u"tblAccounts"_s, u"bucketid IS NOT NULL"_s), 0);
}

// A database failure is told by its description, without the statement.
TEST_F(BucketStorageTest, ADatabaseFailureIsToldByItsDescriptionAlone)
{
    const qint32 account = addAccount(u"A"_s, 8);
    db->connect()->execute(u"ALTER TABLE tblAccounts RENAME COLUMN bucketid TO bucketid_gone"_s);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(bind(7, account, errors));
    db->connect()->execute(u"ALTER TABLE tblAccounts RENAME COLUMN bucketid_gone TO bucketid"_s);
    ASSERT_EQ(errors.Count(), 1);
    const QString told = errors.item(1)->ErrorMsg();
    EXPECT_FALSE(told.isEmpty());
    // The engine's own text may quote the statement's start; the statement
    // itself is not added in brackets.
    EXPECT_FALSE(told.contains(u"[UPDATE"_s)) << told.toStdString();
    EXPECT_FALSE(told.endsWith(u"]"_s)) << told.toStdString();
}

// Whatever role number it is given is written to a stored account.
TEST_F(BucketStorageTest, AnyRoleNumberIsWrittenToAStoredAccount)
{
    const qint32 account = addAccount(u"A"_s, 8);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(bind(27, account, errors));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(value(u"SELECT bucketid FROM tblAccounts WHERE ID = ?"_s, {account}).toInt(), 27);
}

TEST_F(BucketStorageTest, ListsOfBoundUnboundAndOfferedRoles)
{
    qevClsBucketList unbound;
    unbound.fillList(false, nullptr, true);
    EXPECT_EQ(unbound.Count(), 24);
    EXPECT_FALSE(qevClsBucketList::allBucketsAssociated());

    const qint32 tax = addAccount(u"Inventory Tax"_s, 13, u"2100"_s);
    bindRole(tax, 3);
    qevClsBucketList bound;
    bound.fillList(true);
    EXPECT_EQ(roles(bound), QList<qint32>({3}));
    qevClsBucketList offered;
    offered.fillList(false, &bound);
    EXPECT_EQ(offered.Count(), 23);
    EXPECT_FALSE(offered.item(u"3"_s));
    qevClsBucketList neither;
    neither.fillList(true, nullptr, true);
    EXPECT_EQ(neither.Count(), 0);

    FakeGridSink grid;
    bound.addToGrid(grid);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.text(0, 0), u"Bucket"_s);
    EXPECT_EQ(grid.text(0, 1), u"Account"_s);
    EXPECT_EQ(grid.text(1, 0), u"Inventory Tax"_s);
    EXPECT_EQ(grid.text(1, 1), u"2100 - Inventory Tax Other Current Liability"_s);
    FakeComboSink combo;
    offered.fillCombo(combo);
    EXPECT_EQ(combo.itemText(2), u"Repair Tax"_s);
}

TEST_F(BucketStorageTest, AllRequiredRolesBoundWithoutTheLastTwo)
{
    // Note discount and sold note are looked up by their postings but never
    // listed, offered or reported unbound, even when an account carries them.
    bindRole(addAccount(u"Note Discount"_s, 6), 25);
    qevClsBucket probe;
    for (qint32 role = 1; role <= 24; ++role) {
        probe.bucket = role;
        bindRole(addAccount(u"Role "_s + QString::number(role), probe.AccountTypeNeeded()), role);
    }
    EXPECT_TRUE(qevClsBucketList::allBucketsAssociated());
    qevClsBucketList unbound;
    unbound.fillList(false, nullptr, true);
    EXPECT_TRUE(roles(unbound).isEmpty());
    qevClsBucketList bound;
    bound.fillList(true);
    EXPECT_EQ(bound.Count(), 24);
    EXPECT_FALSE(bound.item(u"25"_s));
    db->connect()->execute(u"UPDATE tblAccounts SET bucketid = NULL WHERE bucketid = ?"_s, {17});
    EXPECT_EQ(qevClsBucketList::unassociatedRequiredRoles(), QList<qint32>({17}));
}
