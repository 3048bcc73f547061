#include "accounting/qevClsAccountType.h"

#include "common/fuvModXml.h"
#include "common/qevClsErrorMsgs.h"
#include "support/FakeComboSink.h"

#include <QDomElement>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(qevClsAccountTypeTest, TypeTableGivesNamesAndChartOrder)
{
    struct Case {
        qint32 code;
        const char16_t* description;
        qint16 chartOrder;
    };
    const Case cases[] = {
        {0, u"Accounts Payable", 6},
        {1, u"Accounts Recievable", 2},
        {2, u"Bank", 1},
        {3, u"Cost of Goods Sold", 12},
        {4, u"Credit Card", 7},
        {5, u"Equity", 10},
        {6, u"Expense", 13},
        {7, u"Fixed Asset", 4},
        {8, u"Income", 11},
        {9, u"Long Term Liability", 9},
        {10, u"Non-Posting", 16},
        {11, u"Other Asset", 5},
        {12, u"Other Current Assets", 3},
        {13, u"Other Current Liability", 8},
        {14, u"Other Expense", 15},
        {15, u"Other Income", 14},
        {-1, u"Not Chosen", 0},
        {16, u"", 0},
    };
    for (const Case& c : cases) {
        qevClsAccountType type;
        type.accountType = c.code;
        EXPECT_EQ(type.description(), QString::fromUtf16(c.description)) << c.code;
        EXPECT_EQ(type.compareID(), c.chartOrder) << c.code;
    }
}

TEST(qevClsAccountTypeTest, PickListOffersFifteenTypesWithBankSelected)
{
    FakeComboSink combo;
    combo.addItem(u"left over"_s, 99);
    qevClsAccountType::fillCombo(combo);
    EXPECT_EQ(
        combo.texts(),
        QStringList({u"Bank"_s, u"Other Current Assets"_s, u"Accounts Recievable"_s,
                     u"Accounts Payable"_s, u"Other Current Liability"_s, u"Long Term Liability"_s,
                     u"Equity"_s, u"Income"_s, u"Cost of Goods Sold"_s, u"Expense"_s,
                     u"Fixed Asset"_s, u"Other Asset"_s, u"Other Income"_s, u"Other Expense"_s,
                     u"Credit Card"_s}));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(combo.itemData(0).toInt(), 2);
    EXPECT_EQ(combo.itemData(14).toInt(), 4);
}

TEST(qevClsAccountTypeTest, CompareFollowsChartOrder)
{
    auto type = [](qint32 code) {
        qevClsAccountType t;
        t.accountType = code;
        return t;
    };
    EXPECT_EQ(type(2).compare(type(1)), -1);
    EXPECT_EQ(type(1).compare(type(2)), 1);
    EXPECT_EQ(type(6).compare(type(6)), 0);
    // Equal chart order for different codes never compares as equal.
    EXPECT_EQ(type(-1).compare(type(99)), 1);
}

TEST(qevClsAccountTypeTest, VerifyClassWantsAChosenType)
{
    qevClsAccountType type;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(type.verifyClass(errors));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.item(1)->ErrorMsg(), u"Type is missing from Account."_s);
    type.accountType = 10;
    qevClsErrorMsgs none;
    EXPECT_TRUE(type.verifyClass(none));
    EXPECT_EQ(none.Count(), 0);
}

TEST(qevClsAccountTypeTest, TextFormRoundTripAndMissingQbid)
{
    qevClsAccountType fresh;
    qevClsAccountType back;
    back.accountType = 5;
    back.qbid = u"x"_s;
    back.FromString(fresh.ToString());
    EXPECT_EQ(back.accountType, -1);
    EXPECT_EQ(back.qbid, QString());
    EXPECT_EQ(back.EditSequence, 0);

    qevClsAccountType typed;
    typed.accountType = 12;
    typed.qbid = u"80000012-1"_s;
    typed.EditSequence = 7;
    qevClsAccountType copy;
    copy.FromString(typed.ToString());
    EXPECT_EQ(copy.accountType, 12);
    EXPECT_EQ(copy.qbid, u"80000012-1"_s);
    EXPECT_EQ(copy.EditSequence, 7);

    qevClsAccountType noQbid;
    noQbid.ImportElement(fuvModXml::elementFromString(
        u"<t><AccountType>2</AccountType><EditSequence>1</EditSequence></t>"_s));
    EXPECT_EQ(noQbid.qbid, u"0"_s);
    EXPECT_EQ(noQbid.accountType, 2);
}
