#include "quickbooks/qevClsTxnItemList.h"

#include "common/RaisedError.h"
#include "quickbooks/qevClsTxnItem.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(qevClsTxnItemListTest, OneItemPerIdAndType)
{
    qevClsTxnItemList list;
    EXPECT_NE(list.Add(u"T1"_s, 13), nullptr);
    EXPECT_EQ(list.Add(u"T1"_s, 13), nullptr) << "the same id and type once";
    EXPECT_NE(list.Add(u"T1"_s, 15), nullptr) << "the same id under another type";
    qevClsTxnItem filled;
    filled.qbid = u"T2"_s;
    filled.txnType = 17;
    list.AddItem(filled);
    filled.qbid = u"T3"_s;
    list.AddItem(filled);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.item(3)->qbid, u"T2"_s) << "a copy is stored, not the object";
    EXPECT_EQ(list.item(u"T1 15"_s)->txnType, 15);
    // A missing position is the collection's 9, a missing key its 5.
    const auto number = [](const auto& raise) {
        try {
            raise();
        } catch (const RaisedError& error) {
            return error.number();
        }
        return 0;
    };
    EXPECT_EQ(number([&] { list.item(5); }), 9);
    EXPECT_EQ(number([&] { list.Remove(0); }), 9);
    EXPECT_EQ(number([&] { list.item(u"T9 6"_s); }), 5);
    list.Remove(u"T1 13"_s);
    EXPECT_EQ(list.item(1)->txnType, 15);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(qevClsTxnItemListTest, TextFormKeepsOrderAndFields)
{
    qevClsTxnItemList list;
    list.Add(u"A-1"_s, 10, u"D7"_s, u""_s);
    list.Add(u""_s, 13, u""_s, u"INV-4"_s);
    list.Add(u"C-3"_s, 6);
    qevClsTxnItemList back;
    back.FromString(list.ToString());
    ASSERT_EQ(back.Count(), 3);
    for (qint32 i = 1; i <= 3; ++i) {
        EXPECT_EQ(back.item(i)->qbid, list.item(i)->qbid) << i;
        EXPECT_EQ(back.item(i)->txnType, list.item(i)->txnType) << i;
        EXPECT_EQ(back.item(i)->depositId, list.item(i)->depositId) << i;
        EXPECT_EQ(back.item(i)->invoiceqbid, list.item(i)->invoiceqbid) << i;
    }
    qevClsTxnItem noId;
    noId.FromString(u"<qevClsTxnItem><txnType>15</txnType></qevClsTxnItem>"_s);
    EXPECT_EQ(noId.qbid, u"0"_s);
    EXPECT_EQ(noId.txnType, 15);
    back.FromString(QString());
    EXPECT_EQ(back.Count(), 0);
}

TEST(qevClsTxnItemListTest, AnItemReadFromAnEmptyTextHasZeroFields)
{
    qevClsTxnItem item;
    item.qbid = u"T1"_s;
    item.FromString(QString());
    EXPECT_EQ(item.qbid, u"0"_s);
    EXPECT_EQ(item.depositId, u"0"_s);
    EXPECT_EQ(item.txnType, 0);
    EXPECT_EQ(item.invoiceqbid, u"0"_s);
}
