#include "accounting/qevClsAccount.h"
#include "accounting/qevClsAccountList.h"
#include "accounting/qevClsAccountType.h"
#include "common/qevClsErrorMsgs.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList texts(const qevClsErrorMsgs& errors)
{
    QStringList result;
    for (const auto& message : errors.NewEnum())
        result.append(message->ErrorMsg());
    return result;
}

std::shared_ptr<qevClsAccount> account(qint32 id, const QString& name, qint32 type,
                                       const QString& number = {}, qint32 parent = -1)
{
    auto a = std::make_shared<qevClsAccount>();
    a->id = id;
    a->acctName = name;
    a->accountType()->accountType = type;
    a->Number = number;
    a->parentID = parent;
    return a;
}

} // namespace

TEST(qevClsAccountRecordTest, NewRecordMissesNameAndType)
{
    qevClsAccount fresh;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(fresh.verifyClass(errors));
    EXPECT_EQ(texts(errors), QStringList({u"Name is missing from Account."_s,
                                          u"Type is missing from Account."_s}));
}

TEST(qevClsAccountRecordTest, FieldLimits)
{
    struct Case {
        QString qevClsAccount::*field;
        int limit;
        const char16_t* message;
    };
    const Case cases[] = {
        {&qevClsAccount::Number, 7, u"Number must be 7 characters or less."},
        {&qevClsAccount::acctName, 31, u"Account Name must be 31 characters or less."},
        {&qevClsAccount::description, 29, u"Account Description must be 29 characters or less."},
        {&qevClsAccount::note, 25, u"Account Note must be 25 characters or less."},
        {&qevClsAccount::AccountNumber, 25, u"Account Number must be 25 characters or less."},
        {&qevClsAccount::CurrentCheckNumber, 11, u"Check Number must be 11 characters or less."},
    };
    for (const Case& c : cases) {
        qevClsAccount a;
        a.acctName = u"Cash"_s;
        a.accountType()->accountType = 2;
        a.*c.field = QString(c.limit, u'1');
        qevClsErrorMsgs atLimit;
        EXPECT_TRUE(a.verifyClass(atLimit)) << c.limit;
        a.*c.field = QString(c.limit + 1, u'1');
        qevClsErrorMsgs over;
        EXPECT_FALSE(a.verifyClass(over));
        EXPECT_EQ(texts(over), QStringList(QString::fromUtf16(c.message)));
    }
}

TEST(qevClsAccountRecordTest, FullNameWalksTheParents)
{
    qevClsAccountList tree;
    tree.addaccount(*account(1, u"Cash"_s, 2, u"1000"_s), false, false, nullptr, false);
    tree.addaccount(*account(2, u"Drawer"_s, 2, {}, 1), false, false, nullptr, false);
    const auto drawer = tree.findItem(2, {});
    ASSERT_TRUE(drawer);
    const auto cash = tree.findItem(1, {});
    EXPECT_EQ(cash->FullName(&tree, true, false), u"1000 - Cash"_s);
    EXPECT_EQ(cash->FullName(&tree, false, false), u"Cash"_s);
    EXPECT_EQ(drawer->FullName(&tree, true, false), u"1000 - Cash:Drawer"_s);
    EXPECT_EQ(drawer->FullName(&tree, false, false), u"Cash:Drawer"_s);
    EXPECT_EQ(drawer->FullName(&tree, false, true), u"Drawer"_s);
    qevClsAccountList elsewhere;
    EXPECT_EQ(drawer->FullName(&elsewhere, false, false), QString());
    EXPECT_EQ(tree.item(u"Cash:Drawer"_s)->id, 2);
}

TEST(qevClsAccountRecordTest, BalanceAddsDirectSubAccountsToTheCent)
{
    qevClsAccountList tree;
    auto top = account(1, u"Top"_s, 2);
    top->subBallance = 100.005;
    tree.addaccount(*top, false, false, nullptr, false);
    auto a = account(2, u"A"_s, 2, {}, 1);
    a->subBallance = 10;
    auto b = account(3, u"B"_s, 2, {}, 1);
    b->subBallance = -5;
    auto deep = account(4, u"Deep"_s, 2, {}, 2);
    deep->subBallance = 1000;
    for (const auto& child : {a, b, deep})
        ASSERT_TRUE(tree.addaccount(*child, false, false, nullptr, false));
    EXPECT_DOUBLE_EQ(tree.findItem(1, {})->ballance(), 105.01);
    qevClsErrorMsgs errors;
    EXPECT_EQ(top->getBallanceOn(QDate(2024, 1, 1), errors), 0.0);
}

TEST(qevClsAccountRecordTest, CompareOrdersByTypeNumberAndName)
{
    EXPECT_EQ(account(1, u"Z"_s, 2)->compare(*account(2, u"A"_s, 2, u"5"_s), 0, false), -1);
    EXPECT_EQ(account(1, u"A"_s, 2, u"2"_s)->compare(*account(2, u"A"_s, 2, u"10"_s), 0, false),
              -1);
    EXPECT_EQ(account(1, u"A"_s, 2, u"10"_s)->compare(*account(2, u"A"_s, 2, u"2"_s), 0, false), 1);
    EXPECT_EQ(account(1, u"Bank"_s, 2)->compare(*account(2, u"bank"_s, 2), 0, false), -1);
    EXPECT_EQ(account(1, u"Bank"_s, 2)->compare(*account(2, u"Bank"_s, 2), 0, false), 0);
    EXPECT_EQ(account(1, u"Z"_s, 2)->compare(*account(2, u"A"_s, 1), 0, false), -1);
    EXPECT_EQ(account(1, u"A"_s, 2)->compare(*account(2, u"Z"_s, 2), 1, false), 0);

    auto older = account(1, u"A"_s, 2);
    auto newer = account(2, u"A"_s, 2);
    older->qbid = newer->qbid = u"Q1"_s;
    older->EditSequence = 5;
    newer->EditSequence = 6;
    EXPECT_EQ(older->compare(*newer, 0, true), -1);
    newer->EditSequence = 5;
    EXPECT_EQ(older->compare(*newer, 0, true), 0);
}

TEST(qevClsAccountRecordTest, ShowFlagsFollowTheType)
{
    qevClsAccount a;
    a.accountType()->accountType = 4;
    EXPECT_EQ(a.AcctNumberDisplay(), u"Credit Card Num"_s);
    EXPECT_TRUE(a.showAccountNumber());
    EXPECT_TRUE(a.showOpeningBallance());
    EXPECT_FALSE(a.showCurrentCheckNumber());
    a.accountType()->accountType = 6;
    EXPECT_EQ(a.AcctNumberDisplay(), u"Bank Acct. No."_s);
    EXPECT_TRUE(a.showNote());
    EXPECT_FALSE(a.showAccountNumber());
    EXPECT_FALSE(a.showOpeningBallance());
    a.accountType()->accountType = 2;
    EXPECT_TRUE(a.showCurrentCheckNumber());
}

TEST(qevClsAccountRecordTest, TextFormCarriesValuesAndSubAccounts)
{
    auto top = account(7, u"Assets"_s, 12, u"100"_s);
    top->OpeningBallance = 250.5;
    top->OpeningBallanceDate = QDate(2024, 3, 15);
    top->ignoreQBUpdate = true;
    top->qbid = u"Q7"_s;
    top->EditSequence = 3;
    top->parentName = u"not carried"_s;
    top->printChecks = true;
    auto child = account(8, u"Checking"_s, 2, {}, 7);
    top->Children()->addaccount(*child, true, false, nullptr, false);

    qevClsAccount back;
    back.FromString(top->ToString());
    EXPECT_EQ(back.id, 7);
    EXPECT_EQ(back.acctName, u"Assets"_s);
    EXPECT_EQ(back.Number, u"100"_s);
    EXPECT_EQ(back.accountType()->accountType, 12);
    EXPECT_DOUBLE_EQ(back.OpeningBallance, 250.5);
    EXPECT_EQ(back.OpeningBallanceDate, QDate(2024, 3, 15));
    EXPECT_TRUE(back.ignoreQBUpdate);
    EXPECT_TRUE(back.printChecks);
    EXPECT_EQ(back.qbid, u"Q7"_s);
    EXPECT_EQ(back.EditSequence, 3);
    EXPECT_EQ(back.parentName, QString());
    ASSERT_EQ(back.Children()->Count(), 1);
    EXPECT_EQ(back.Children()->item(1)->acctName, u"Checking"_s);
    EXPECT_EQ(back.Children()->item(1)->parentID, 7);
}

// A text element that is missing reads as "0": a missing opening-balance
// date is day 0 (30 December 1899), not the date the record held.
TEST(qevClsAccountRecordTest, AMissingElementReadsAsZero)
{
    qevClsAccount back;
    back.acctName = u"kept?"_s;
    back.FromString(u"<qevClsAccount><AccountName>Fuel</AccountName></qevClsAccount>"_s);
    EXPECT_EQ(back.acctName, u"Fuel"_s);
    EXPECT_EQ(back.OpeningBallanceDate, QDate(1899, 12, 30));
    EXPECT_EQ(back.Number, u"0"_s);
    EXPECT_EQ(back.qbid, u"0"_s);
    EXPECT_EQ(back.parentID, 0);
    EXPECT_EQ(back.accountType()->accountType, 0);
}

TEST(qevClsAccountRecordTest, CopyMakesNewSubAccountsAndKeepsOwnBalances)
{
    auto source = account(1, u"Assets"_s, 12);
    source->Children()->addaccount(*account(2, u"Bank"_s, 2, {}, 1), true, false, nullptr, false);
    source->subBallance = 40;
    qevClsAccount copy;
    copy.subBallance = 9;
    copy.startBal = 3;
    copy.copy(*source);
    EXPECT_EQ(copy.acctName, u"Assets"_s);
    EXPECT_EQ(copy.accountType()->accountType, 12);
    EXPECT_NE(copy.accountType(), source->accountType());
    ASSERT_EQ(copy.Children()->Count(), 1);
    EXPECT_NE(copy.Children()->item(1), source->Children()->item(1));
    EXPECT_EQ(copy.Children()->item(1)->acctName, u"Bank"_s);
    EXPECT_DOUBLE_EQ(copy.subBallance, 9);
    EXPECT_DOUBLE_EQ(copy.startBal, 3);
}
