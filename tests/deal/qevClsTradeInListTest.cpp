#include "deal/qevClsTradeInList.h"

#include "DealPartsFixture.h"
#include "common/RaisedError.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsTradeIn.h"
#include "inventory/qevClsCar.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"

#include <QSignalSpy>
#include <functional>

namespace qevClsTradeInListTestSupport {

std::shared_ptr<qevClsCar> carOf(const QString& vin, qint64 stock = -1)
{
    auto car = std::make_shared<qevClsCar>();
    car->setVin(vin);
    car->setStocknum(stock);
    return car;
}

qevClsTradeIn* addTo(qevClsTradeInList& list, const QString& vin, double credit, double payoff = 0,
                     qint64 stock = -1)
{
    return list.Add(credit, false, false, carOf(vin, stock), payoff, 0, 0, 0, -1, -1, -1);
}

QStringList vinsOf(const qevClsTradeInList& list)
{
    QStringList vins;
    for (const qevClsTradeIn* tradeIn : list.NewEnum())
        vins.append(tradeIn->theTradeIn().Vin());
    return vins;
}

} // namespace qevClsTradeInListTestSupport

using qevClsTradeInListTestSupport::addTo;
using qevClsTradeInListTestSupport::carOf;
using qevClsTradeInListTestSupport::vinsOf;

TEST(qevClsTradeInList, EmptyListTotals)
{
    qevClsDealList closedDeals;
    qevClsPaymentGroupList closedPayments;
    qevClsTradeInList list;
    EXPECT_EQ(list.TradeInCredit(), 0);
    EXPECT_EQ(list.BlueBookVal(), 0);
    EXPECT_FALSE(list.TradeInPayoff().has_value());
    EXPECT_EQ(list.NetCredit(), 0);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(list.verifyClass(true, errors));
    EXPECT_TRUE(list.addToDB(12, errors, closedDeals, closedPayments));
    EXPECT_EQ(closedDeals.Count(), 0);
    EXPECT_EQ(closedPayments.Count(), 0);
    EXPECT_EQ(errors.Count(), 0);
}

TEST(qevClsTradeInList, TotalsAddUnroundedAndNetCreditRoundsEachTradeFirst)
{
    qevClsTradeInList list;
    addTo(list, QStringLiteral("A"), 0.004);
    addTo(list, QStringLiteral("B"), 0.004);
    EXPECT_NEAR(list.TradeInCredit(), 0.008, 1e-12);
    EXPECT_EQ(list.NetCredit(), 0);
    EXPECT_EQ(list.TradeInPayoff().value_or(-1), 0);

    qevClsTradeInList priced;
    addTo(priced, QStringLiteral("C"), 2500.10, 1200.05)->setBlueBookVal(2000);
    addTo(priced, QStringLiteral("D"), 800, 1000)->setBlueBookVal(500.5);
    EXPECT_NEAR(priced.NetCredit(), 1100.05, 0.001);
    EXPECT_NEAR(priced.TradeInPayoff().value(), 2200.05, 0.001);
    EXPECT_NEAR(priced.BlueBookVal(), 2500.5, 0.001);
}

TEST(qevClsTradeInList, KeysRefuseASecondUnstoredCarOfOneVin)
{
    qevClsTradeInList list;
    qevClsTradeIn first;
    first.setTheTradeIn(carOf(QStringLiteral("VIN1")));
    EXPECT_FALSE(list.addTradeIn(first, -1, -1)); // added, but not stored yet
    EXPECT_EQ(list.Count(), 1);
    qevClsTradeIn again;
    again.setTheTradeIn(carOf(QStringLiteral("vin1")));
    EXPECT_FALSE(list.addTradeIn(again, -1, -1));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_NE(list.item(QStringLiteral("VIN1 -1")), nullptr);

    qevClsTradeIn stored;
    stored.setTheTradeIn(carOf(QStringLiteral("VIN1"), 31));
    EXPECT_TRUE(list.addTradeIn(stored, -1, -1));
    EXPECT_EQ(list.Count(), 2);
    // The list shares the vehicle it was given.
    EXPECT_EQ(list.item(2)->vehicle(), stored.vehicle());
}

TEST(qevClsTradeInList, MovingTradeInsUpAndDown)
{
    qevClsTradeInList list;
    for (const char* vin : {"A", "B", "C"})
        addTo(list, QString::fromLatin1(vin), 1);
    const auto moveTo = [&list](qint32 from, qint32 before, qint32 after) {
        qevClsTradeIn moved;
        moved.setTheTradeIn(list.item(from)->vehicle());
        list.Remove(from);
        list.addTradeIn(moved, before, after);
    };
    moveTo(3, 2, -1);
    EXPECT_EQ(vinsOf(list),
              (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    moveTo(1, -1, 1);
    EXPECT_EQ(vinsOf(list),
              (QStringList{QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    // Positions outside the list add nothing.
    const qevClsTradeIn* last = addTo(list, QStringLiteral("D"), 1, 0, -1);
    EXPECT_EQ(last, list.item(4));
    EXPECT_EQ(list.Add(1, false, false, carOf(QStringLiteral("E")), 0, 0, 0, 0, -1, 9, -1),
              nullptr);
    EXPECT_EQ(list.Add(1, false, false, carOf(QStringLiteral("E")), 0, 0, 0, 0, -1, -1, 0),
              nullptr);
    EXPECT_EQ(list.Count(), 4);
}

TEST(qevClsTradeInList, AddAndEveryItemReadRaiseChangeAndRemovalsDoNot)
{
    qevClsTradeInList list;
    QSignalSpy changes(&list, &qevClsTradeInList::Change);
    addTo(list, QStringLiteral("A"), 1);
    EXPECT_EQ(changes.count(), 1);
    addTo(list, QStringLiteral("A"), 1); // refused: no event
    EXPECT_EQ(changes.count(), 1);
    addTo(list, QStringLiteral("B"), 2);
    changes.clear();
    // A read of a trade-in tells the listeners once, and so does every
    // trade-in that the list's own operations read.
    EXPECT_NE(list.item(1), nullptr);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_NE(list.item(QStringLiteral("B -1")), nullptr);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(list.item(3), nullptr); // nothing read: no event
    EXPECT_EQ(list.item(QStringLiteral("nope")), nullptr);
    EXPECT_EQ(changes.count(), 2);
    const struct {
        const char* operation;
        std::function<void()> run;
    } reads[] = {
        {"TradeInCredit", [&] { list.TradeInCredit(); }},
        {"BlueBookVal", [&] { list.BlueBookVal(); }},
        {"TradeInPayoff", [&] { list.TradeInPayoff(); }},
        {"NetCredit", [&] { list.NetCredit(); }},
        {"verifyClass", [&] { qevClsErrorMsgs errors; list.verifyClass(false, errors); }},
        {"ExportElements", [&] { list.ExportElements(QStringLiteral("l"), QStringLiteral("t")); }},
        {"clientInfoOnly", [&] { list.setClientInfoOnly(false); }},
        {"loadtradeIn", [&] { list.setLoadtradeIn(false); }},
    };
    for (const auto& read : reads) {
        changes.clear();
        read.run();
        EXPECT_EQ(changes.count(), 2) << read.operation;
    }
    changes.clear();
    list.NewEnum();
    list.Remove(1);
    list.Clear();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(list.item(1), nullptr);
    EXPECT_THROW(list.Remove(1), RaisedError);
    EXPECT_THROW(list.Remove(QStringLiteral("nope")), RaisedError);
}

TEST(qevClsTradeInList, FlagsReachThePresentTradeInsAndCopyDoesNothing)
{
    qevClsTradeInList list;
    addTo(list, QStringLiteral("A"), 1);
    list.setClientInfoOnly(true);
    list.setLoadtradeIn(true);
    EXPECT_TRUE(list.item(1)->clientInfoOnly());
    EXPECT_TRUE(list.item(1)->theTradeIn().clientInfoOnly());
    EXPECT_TRUE(list.item(1)->loadtradeIn());
    EXPECT_FALSE(addTo(list, QStringLiteral("B"), 1)->clientInfoOnly());

    qevClsTradeInList other;
    other.copy(list);
    EXPECT_EQ(other.Count(), 0);
    EXPECT_EQ(list.Count(), 2);
}

TEST(qevClsTradeInList, XmlRoundTripKeepsOrderAndValues)
{
    qevClsTradeInList list;
    addTo(list, QStringLiteral("A"), 100.5, 20);
    addTo(list, QStringLiteral("B"), 200.25, 0)->setPaymentID(15);
    const QString text = list.ToString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<qevClsTradeInList><qevClsTradeIn>")));
    qevClsTradeInList back;
    addTo(back, QStringLiteral("Z"), 1);
    back.FromString(text);
    EXPECT_EQ(vinsOf(back), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(back.item(2)->paymentID(), 15);
    EXPECT_NEAR(back.TradeInCredit(), 300.75, 0.001);
    EXPECT_EQ(back.ToString(), text);
}

class qevClsTradeInListTest : public DealPartsTest {
protected:
    qevClsDealList closedDeals;
    qevClsPaymentGroupList closedPayments;

    bool save(qevClsTradeInList& list, qint32 stock, qevClsErrorMsgs& errors)
    {
        return list.addToDB(stock, errors, closedDeals, closedPayments);
    }
};

TEST_F(qevClsTradeInListTest, FromStockLoadsTheSavedTradeInsInOrder)
{
    qevClsErrorMsgs errors;
    qevClsTradeInList saved;
    for (const char* vin : {"1FTRX18W1XKA10001", "1FTRX18W1XKA10002"}) {
        qevClsTradeIn tradeIn;
        tradeIn.setTheTradeIn(newCar(QString::fromLatin1(vin)));
        tradeIn.setTradeInCredit(1000.5);
        tradeIn.setTradeInPayoff(200.25);
        tradeIn.setBlueBookVal(900);
        saved.addTradeIn(tradeIn, -1, -1);
    }
    ASSERT_TRUE(save(saved, 60, errors)) << errors.Display().toStdString();
    execute(QStringLiteral("UPDATE tblTradeIns SET blueBook = NULL WHERE ID = 2"));
    execute(QStringLiteral("INSERT INTO tblTradeIns (ID, Stock_Number, Trade_Stock_Number, "
                           "Trade_In_Credit, Trade_In_Payoff) VALUES (3, 60, 0, 5, 0)"));

    qevClsTradeInList loaded;
    loaded.setClientInfoOnly(true);
    loaded.fromStock(60);
    ASSERT_EQ(loaded.Count(), 2);
    EXPECT_EQ(vinsOf(loaded), (QStringList{QStringLiteral("1FTRX18W1XKA10001"),
                                           QStringLiteral("1FTRX18W1XKA10002")}));
    EXPECT_NEAR(loaded.item(1)->TradeInCredit(), 1000.5, 0.001);
    EXPECT_NEAR(loaded.item(1)->TradeInPayoff(), 200.25, 0.001);
    EXPECT_NEAR(loaded.item(1)->BlueBookVal(), 900, 0.001);
    EXPECT_EQ(loaded.item(2)->BlueBookVal(), 0);
    EXPECT_EQ(loaded.item(1)->removeCode(), 0);
    EXPECT_EQ(loaded.item(1)->oldStatusID(), 0);
    EXPECT_EQ(loaded.item(1)->paymentID(), -1);
    EXPECT_FALSE(loaded.item(1)->clientInfoOnly());
    EXPECT_EQ(loaded.item(1)->theTradeIn().stocknum(), saved.item(1)->theTradeIn().stocknum());
}

TEST_F(qevClsTradeInListTest, ARefusedTradeInStoresNoneOfTheList)
{
    // The second car still has an open deal here, and closing it is refused.
    const QString held = QStringLiteral("1FTRX18W1XKA20002");
    {
        qevClsErrorMsgs errors;
        const auto car = newCar(held);
        ASSERT_TRUE(car->addToDB(errors, false, QString())) << errors.Display().toStdString();
        execute(QStringLiteral("UPDATE tblDeal SET Sale_Type = 1 WHERE Stock_Number = ?"),
                {car->stocknum()});
        addStatus(car->stocknum(), 1, QDate(2024, 5, 1));
    }
    // No posting role is bound: the closing cannot be booked.
    const qint64 stays = count(QStringLiteral("tblDeal"));
    qevClsTradeInList list;
    qevClsTradeIn good;
    good.setTheTradeIn(newCar(QStringLiteral("1FTRX18W1XKA20001")));
    good.setTradeInCredit(500);
    list.addTradeIn(good, -1, -1);
    qevClsTradeIn refused;
    refused.setTheTradeIn(newCar(held));
    list.addTradeIn(refused, -1, -1);

    qevClsErrorMsgs errors;
    EXPECT_FALSE(save(list, 61, errors));
    EXPECT_EQ(messagesOf(errors),
              (QStringList{QStringLiteral("Bad Debt account has not been setup."),
                           QStringLiteral("Accounts Recivable account has not been setup."),
                           QStringLiteral("Inventory Asset account has not been setup."),
                           QStringLiteral("Notes Recievable account has not been setup.")}));
    EXPECT_EQ(count(QStringLiteral("tblDeal")), stays);
    EXPECT_EQ(count(QStringLiteral("tblTradeIns")), 0);
    EXPECT_EQ(list.item(1)->theTradeIn().stocknum(), -1);
}

TEST_F(qevClsTradeInListTest, ATradeInWithoutAVinIsPassedOverAndTheOthersAreStored)
{
    qevClsTradeInList list;
    qevClsTradeIn noVin;
    noVin.setTheTradeIn(newCar(QString()));
    list.addTradeIn(noVin, -1, -1);
    qevClsTradeIn good;
    good.setTheTradeIn(newCar(QStringLiteral("1FTRX18W1XKA20003")));
    good.setTradeInCredit(500);
    list.addTradeIn(good, -1, -1);

    qevClsErrorMsgs errors;
    ASSERT_TRUE(save(list, 62, errors)) << errors.Display().toStdString();
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(list.item(1)->theTradeIn().stocknum(), -1);
    EXPECT_EQ(count(QStringLiteral("tblTradeIns")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT Trade_Stock_Number FROM tblTradeIns")).toLongLong(),
              list.item(2)->theTradeIn().stocknum());
}

TEST_F(qevClsTradeInListTest, VerifyClassCollectsTheMessagesOfEveryVehicle)
{
    qevClsTradeInList list;
    list.Add(1, false, false, carOf(QStringLiteral("X1")), 0, 0, 0, 0, -1, -1, -1);
    list.Add(1, false, false, carOf(QStringLiteral("X2")), 0, 0, 0, 0, -1, -1, -1);
    qevClsErrorMsgs one;
    list.item(1)->theTradeIn().verifyClass(true, one, false);
    ASSERT_GT(one.Count(), 0);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(list.verifyClass(true, errors));
    EXPECT_EQ(errors.Count(), 2 * one.Count());
}

TEST_F(qevClsTradeInListTest, OpenDealsOfTwoTradeInsAreClosedInListOrder)
{
    const QString vins[] = {QStringLiteral("1FTRX18W1XKA30001"),
                            QStringLiteral("1FTRX18W1XKA30002")};
    QList<qint32> open;
    for (const QString& vin : vins) {
        qevClsErrorMsgs errors;
        const auto car = newCar(vin);
        ASSERT_TRUE(car->addToDB(errors, false, QString())) << errors.Display().toStdString();
        execute(QStringLiteral("UPDATE tblDeal SET Sale_Type = 1 WHERE Stock_Number = ?"),
                {car->stocknum()});
        addStatus(car->stocknum(), 1, QDate(2024, 5, 1));
        open.prepend(qint32(car->stocknum()));
    }
    qevClsTradeInList list;
    for (const qint32 stock : open) {
        qevClsTradeIn tradeIn;
        tradeIn.setTheTradeIn(newCar(stock == open.first() ? vins[1] : vins[0]));
        list.addTradeIn(tradeIn, -1, -1);
    }
    for (int role = 1; role <= 26; ++role)
        execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
                {100 + role, QStringLiteral("Role %1").arg(role), role});
    qevClsErrorMsgs errors;
    ASSERT_TRUE(save(list, 62, errors)) << errors.Display().toStdString();
    // One entry per closed deal, in the order of the trade-ins; nothing was
    // owed on them, so no closing paid anything.
    QList<qint32> closed;
    for (const auto& deal : closedDeals.NewEnum())
        closed.append(deal->stocknum());
    EXPECT_EQ(closed, open);
    EXPECT_EQ(closedPayments.Count(), 0);
    EXPECT_EQ(count(QStringLiteral("tblTradeIns"), QStringLiteral("Stock_Number = 62")), 2);
}
