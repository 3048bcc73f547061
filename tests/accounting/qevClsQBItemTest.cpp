#include "accounting/qevClsQBItem.h"

#include "accounting/AccountingFixture.h"
#include "accounting/qevClsQBItemList.h"
#include "common/RaisedError.h"
#include "common/fuvModXml.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDeferredCharges.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "platform/DbConnection.h"
#include "platform/DbException.h"
#include "support/FakeGridSink.h"

#include <QDomElement>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<qint32> types(const qevClsQBItemList& list)
{
    QList<qint32> result;
    for (const auto& item : list.NewEnum())
        result.append(item->itemType);
    return result;
}

} // namespace

TEST(qevClsQBItemFormTest, NamesAndXml)
{
    EXPECT_EQ(qevClsQBItem::descriptionOf(12), u"Cashed Check"_s);
    EXPECT_EQ(qevClsQBItem::descriptionOf(0), QString());
    EXPECT_EQ(qevClsQBItem::descriptionOf(15), QString());
    qevClsQBItem item;
    item.itemType = 8;
    item.qbName = u"Used Car"_s;
    qevClsQBItem back;
    back.FromString(item.ToString());
    EXPECT_EQ(back.itemType, 8);
    EXPECT_EQ(back.qbName, u"Used Car"_s);
    qevClsQBItem noName;
    noName.ImportElement(fuvModXml::elementFromString(u"<i><itemType>3</itemType></i>"_s));
    EXPECT_EQ(noName.qbName, u"0"_s);
}

TEST(qevClsQBItemFormTest, ItemsAreKeyedByTheirType)
{
    qevClsQBItemList list;
    list.Add(8, u"Used Car"_s);
    list.Add(3, u"Repair Tax"_s);
    try {
        list.Add(8, u"Other"_s);
        ADD_FAILURE() << "a second type 8 was taken in";
    } catch (const RaisedError& e) {
        EXPECT_EQ(e.number(), RaisedError::DuplicateKey);
    }
    EXPECT_EQ(list.item(u"8"_s)->qbName, u"Used Car"_s);
    // The key is the type's own text.
    EXPECT_EQ(list.item(u" 8"_s)->itemType, 0);
    EXPECT_EQ(list.item(u"08"_s)->itemType, 0);
    list.Remove(u"8"_s);
    EXPECT_EQ(types(list), QList<qint32>({3}));
    EXPECT_EQ(list.item(u"8"_s)->itemType, 0);
}

using QBItemStorageTest = AccountingTest;

TEST_F(QBItemStorageTest, MappedUnmappedAndOffered)
{
    for (const qint32 type : {1, 2, 5}) {
        qevClsQBItem item;
        item.itemType = type;
        item.qbName = u"Item "_s + QString::number(type);
        qevClsErrorMsgs errors;
        ASSERT_TRUE(item.addToDB(errors));
    }
    qevClsQBItemList mapped;
    mapped.fillList(true);
    EXPECT_EQ(types(mapped), QList<qint32>({1, 2, 5}));
    qevClsQBItemList offered;
    offered.fillList(false, &mapped);
    EXPECT_EQ(types(offered), QList<qint32>({3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    qevClsQBItemList unmappedNine;
    unmappedNine.fillList(true, nullptr, false, 9);
    EXPECT_EQ(unmappedNine.Count(), 0);
    qevClsQBItemList nine;
    nine.fillList(false, nullptr, false, 9);
    EXPECT_EQ(types(nine), QList<qint32>({9}));
    EXPECT_EQ(nine.item(u"9"_s)->qbName, QString());
    EXPECT_EQ(nine.item(u"4"_s)->itemType, 0);

    FakeGridSink grid;
    mapped.addToGrid(grid);
    EXPECT_EQ(grid.text(0, 0), u"TrevalinDXM Item"_s);
    EXPECT_EQ(grid.text(0, 1), u"Quickbooks Item"_s);
    EXPECT_EQ(grid.text(3, 0), u"Late Fee"_s);
    EXPECT_EQ(grid.text(3, 1), u"Item 5"_s);

    qevClsQBItem missing;
    missing.itemType = 99;
    qevClsErrorMsgs errors;
    EXPECT_FALSE(missing.addToDB(errors));
    EXPECT_EQ(messages(errors), QStringList(u"Item not found"_s));

    // A database failure reaches the caller, with nothing added to the list.
    db->connect()->execute(u"ALTER TABLE tblQBItems RENAME COLUMN qbname TO qbname_gone"_s);
    qevClsQBItem item;
    item.itemType = 3;
    item.qbName = u"Item 3"_s;
    qevClsErrorMsgs failed;
    EXPECT_THROW(item.addToDB(failed), DbException);
    EXPECT_EQ(failed.Count(), 0);
    db->connect()->execute(u"ALTER TABLE tblQBItems RENAME COLUMN qbname_gone TO qbname"_s);
}

TEST(qevClsQBItemFormTest, DescriptionPostedForADeal)
{
    qevClsDeal deal;
    deal.car().setStockId(u"A12"_s);
    deal.car().setMake(u"Honda"_s);
    deal.car().setVin(u"1HGCM82633A004352"_s);
    deal.miscTable().deferredCharges().setAmount(qevClsDeferredCharges::TitleFeeCode, 300);
    auto first = std::make_shared<qevClsCar>();
    first->setStockId(u"T1"_s);
    first->setVin(u"2HGCM82633A111111"_s);
    auto second = std::make_shared<qevClsCar>();
    second->setStockId(u"T2"_s);
    second->setVin(u"3HGCM82633A222222"_s);
    qevClsDeal noTrade;
    noTrade.car().setVin(u"4HGCM82633A333333"_s);

    qevClsQBItem item;
    item.itemType = 14;
    EXPECT_EQ(item.QBDescription(&noTrade), QString()) << "no trade-in";
    deal.TradeIn().Add(100, false, true, first, 0, 0, 0, 0, -1, -1, -1);
    deal.TradeIn().Add(200, false, true, second, 0, 0, 0, 0, -1, -1, -1);

    const struct {
        qint32 type;
        QString expected;
    } cases[] = {
        {8, deal.car().carInfo()},
        {10, deal.miscTable().deferredCharges().DeferredDescription()},
        {13, first->carInfo()},
        {14, first->carInfo()},
        {1, QString()},
        {12, QString()},
        {0, QString()},
    };
    for (const auto& c : cases) {
        item.itemType = c.type;
        EXPECT_EQ(item.QBDescription(&deal), c.expected) << c.type;
        EXPECT_EQ(item.QBDescription(nullptr), QString()) << c.type;
    }
    EXPECT_TRUE(deal.car().carInfo().endsWith(u"004352"_s));
    EXPECT_TRUE(first->carInfo().startsWith(u"T1"_s));
    EXPECT_FALSE(deal.miscTable().deferredCharges().DeferredDescription().isEmpty());
}
