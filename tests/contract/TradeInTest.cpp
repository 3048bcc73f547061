#include "QtPrinters.h"
#include "contract/fuvClsCompany.h"
#include "contract/fuvClsTradeIn.h"
#include "contract/fuvClsTradeInList.h"
#include "contract/fuvClsVehicle.h"
#include "support/ScriptedMessageBox.h"

#include <QDomElement>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QSharedPointer<fuvClsTradeIn> tradeIn(const QString& vin, double credit = 0, double payoff = 0)
{
    auto result = QSharedPointer<fuvClsTradeIn>::create();
    result->vehicle()->setVin(vin);
    result->setCredit(credit);
    result->setPayoff(payoff);
    return result;
}

QStringList vins(const fuvClsTradeInList& list)
{
    QStringList result;
    for (const auto& item : list.NewEnum())
        result.append(item->vehicle()->Vin());
    return result;
}

TEST(TradeInTest, AmountsAreCutAndNeverNegative)
{
    fuvClsTradeIn item;
    item.setCredit(1234.5678);
    item.setPayoff(-10);
    item.setBlueBook(99.999);
    EXPECT_DOUBLE_EQ(item.Credit(), 1234.56);
    EXPECT_EQ(item.Payoff(), 0);
    EXPECT_DOUBLE_EQ(item.BlueBook(), 99.99);
}

TEST(TradeInTest, DuplicateVinIsRefusedWithItsMessage)
{
    ScriptedMessageBox boxes;
    fuvClsTradeInList list;
    QSignalSpy changes(&list, &fuvClsTradeInList::Change);
    EXPECT_TRUE(list.Append(tradeIn(QStringLiteral("VIN1"))));
    EXPECT_TRUE(list.Append(tradeIn(QStringLiteral("VIN2"))));
    EXPECT_FALSE(list.Append(tradeIn(QStringLiteral("vin1"))));
    EXPECT_EQ(vins(list), QStringList({QStringLiteral("VIN1"), QStringLiteral("VIN2")}));
    EXPECT_EQ(changes.count(), 2);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().at(0).title, QStringLiteral("Duplicate Trade-In"));
    EXPECT_EQ(boxes.shown().at(0).text, QStringLiteral("Cannot add Trade-In to list.   \r\n"
                                                       "Another Trade-In with the same   \r\n"
                                                       "VIN is already in the list.   "));

    fuvClsTradeInList blanks;
    EXPECT_TRUE(blanks.Append(tradeIn(QString())));
    EXPECT_FALSE(blanks.Append(tradeIn(QString())));
}

TEST(TradeInTest, MovesUpAndDown)
{
    ScriptedMessageBox boxes;
    const auto a = tradeIn(QStringLiteral("A"));
    const auto b = tradeIn(QStringLiteral("B"));
    const auto c = tradeIn(QStringLiteral("C"));
    const struct {
        void (fuvClsTradeInList::*move)(const QSharedPointer<fuvClsTradeIn>&);
        QSharedPointer<fuvClsTradeIn> item;
        const char* order;
        int changes;
    } cases[] = {{&fuvClsTradeInList::MoveUp, c, "ACB", 1},
                 {&fuvClsTradeInList::MoveDown, a, "BAC", 1},
                 {&fuvClsTradeInList::MoveUp, a, "ABC", 0},
                 {&fuvClsTradeInList::MoveDown, c, "ABC", 0},
                 {&fuvClsTradeInList::MoveUp, tradeIn(QStringLiteral("Z")), "ABC", 0}};
    for (const auto& step : cases) {
        fuvClsTradeInList list;
        list.Append(a);
        list.Append(b);
        list.Append(c);
        QSignalSpy changes(&list, &fuvClsTradeInList::Change);
        (list.*step.move)(step.item);
        EXPECT_EQ(vins(list).join(QString()), QString::fromLatin1(step.order));
        EXPECT_EQ(changes.count(), step.changes) << step.order;
    }
}

TEST(TradeInTest, TotalsAndLookups)
{
    fuvClsTradeInList list;
    EXPECT_FALSE(list.First());
    list.Append(tradeIn(QStringLiteral("A"), 3000, 3500));
    list.Append(tradeIn(QStringLiteral("B"), 1000, 0));
    EXPECT_DOUBLE_EQ(list.Credit(), 4000);
    EXPECT_DOUBLE_EQ(list.Payoff(), 3500);
    EXPECT_DOUBLE_EQ(list.NetCredit(), 500);
    EXPECT_DOUBLE_EQ(list.First()->NetCredit(), -500);
    EXPECT_FALSE(list.TradeIn(list.Count() + 1));

    QSignalSpy changes(&list, &fuvClsTradeInList::Change);
    QSignalSpy itemChanges(list.First().data(), &fuvClsTradeIn::Change);
    list.First()->setCredit(2000);
    EXPECT_EQ(itemChanges.count(), 1);
    EXPECT_EQ(changes.count(), 0);

    list.Remove(tradeIn(QStringLiteral("A")));
    EXPECT_EQ(vins(list), QStringList({QStringLiteral("B")}));
    EXPECT_EQ(changes.count(), 1);
}

TEST(TradeInTest, CopyTakesVehicleCreditAndPayoffOnly)
{
    fuvClsTradeIn item;
    item.vehicle()->setVin(QStringLiteral("ABC"));
    item.setCredit(1500);
    item.setPayoff(200);
    item.setBlueBook(1800);
    item.setPayoffAccountKey(12);
    item.PayoffCompany()->setName(QStringLiteral("First Bank"));
    const auto copied = item.copy();
    EXPECT_EQ(copied->vehicle()->Vin(), QStringLiteral("ABC"));
    EXPECT_NE(copied->vehicle(), item.vehicle());
    EXPECT_DOUBLE_EQ(copied->Credit(), 1500);
    EXPECT_DOUBLE_EQ(copied->Payoff(), 200);
    EXPECT_EQ(copied->BlueBook(), 0);
    EXPECT_EQ(copied->PayoffAccountKey(), -1);
    EXPECT_EQ(copied->PayoffCompany()->Name(), QString());
}

TEST(TradeInTest, ListXmlRefusesARepeatedVinAndDefaultsMissingChildren)
{
    fuvClsTradeInList list;
    list.Append(tradeIn(QStringLiteral("A"), 1000, 100));
    list.First()->setPayoffAccountKey(7);
    list.First()->PayoffCompany()->setName(QStringLiteral("First Bank"));
    QDomElement element =
        list.ExportElements(QStringLiteral("TradeInList"), QStringLiteral("TradeIn"));
    QDomElement second = element.firstChildElement().cloneNode(true).toElement();
    element.appendChild(second);

    ScriptedMessageBox boxes;
    fuvClsTradeInList read;
    ASSERT_TRUE(read.ImportElements(element));
    EXPECT_TRUE(read.UnsubmittedTradeInList);
    EXPECT_EQ(read.Count(), 1);
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(read.First()->PayoffAccountKey(), 7);
    EXPECT_EQ(read.First()->PayoffCompany()->Name(), QStringLiteral("First Bank"));
    EXPECT_DOUBLE_EQ(read.First()->Credit(), 1000);

    QDomElement bare = list.First()->ExportElement(QStringLiteral("TradeIn"));
    bare.removeChild(bare.firstChildElement(QStringLiteral("PayoffAccountKey")));
    bare.removeChild(bare.firstChildElement(QStringLiteral("PayoffCompany")));
    fuvClsTradeIn item;
    ASSERT_TRUE(item.ImportElement(bare));
    EXPECT_EQ(item.PayoffAccountKey(), -1);
    EXPECT_EQ(item.PayoffCompany()->Name(), QString());
}

} // namespace
