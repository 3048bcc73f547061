#include "deal/qevClsTradeIn.h"

#include "DealPartsFixture.h"
#include "accounting/qevClsAccount.h"
#include "accounting/qevClsPendingCheck.h"
#include "accounting/qevClsTransactionLine.h"
#include "accounting/qevClsTransactionLineList.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "inventory/qevClsCar.h"
#include "payments/qevClsPaymentGroup.h"
#include "platform/DbValue.h"
#include "support/ScriptedMessageBox.h"

#include <QDate>

class qevClsTradeInTest : public DealPartsTest {
protected:
    // What the sale hands over: the list of the deals the trade closes and
    // the group their closing pays into.
    qevClsDealList closedDeals;
    qevClsPaymentGroup closedPayment;

    bool take(qevClsTradeIn& tradeIn, qevClsErrorMsgs& errors)
    {
        return tradeIn.addToDB(77, errors, closedDeals, closedPayment);
    }
    // Every posting role bound to an account of its own, so that a closing
    // can be booked.
    void bindEveryPostingRole() const
    {
        for (int role = 1; role <= 26; ++role)
            execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, bucketid) VALUES (?, ?, ?)"),
                    {100 + role, QStringLiteral("Role %1").arg(role), role});
    }
    // The status changes of the stock number to "Trade In" (9).
    qint64 tradeInStatuses(qint64 stock) const
    {
        return count(QStringLiteral("tblStatusChange"),
                     QStringLiteral("Stock_Number = ? AND New_Status_Type = 9"), {stock});
    }

    // Stores a car and returns its stock number.
    qint64 store(const QString& vin) const
    {
        qevClsErrorMsgs errors;
        const auto car = newCar(vin);
        EXPECT_TRUE(car->addToDB(errors, false, QString())) << errors.Display().toStdString();
        return car->stocknum();
    }
    // A sold stay: the car is stored, then marked sold with a status.
    qint64 soldStay(const QString& vin, int status) const
    {
        const qint64 stock = store(vin);
        execute(QStringLiteral("UPDATE tblDeal SET Sale_Type = 1 WHERE Stock_Number = ?"), {stock});
        addStatus(stock, status, QDate(2024, 5, 1));
        return stock;
    }
    std::unique_ptr<qevClsTradeIn> tradeOf(const QString& vin, double credit, double payoff) const
    {
        auto tradeIn = std::make_unique<qevClsTradeIn>();
        tradeIn->setTheTradeIn(newCar(vin));
        tradeIn->setTradeInCredit(credit);
        tradeIn->setTradeInPayoff(payoff);
        tradeIn->setBlueBookVal(1800.25);
        return tradeIn;
    }
};

TEST(qevClsTradeIn, NetCreditIsCreditLessPayoffInCents)
{
    const struct {
        double credit, payoff, net;
    } cases[] = {{1000, 1500, -500}, {10.005, 0, 10.01}, {2500.10, 1200.05, 1300.05}};
    for (const auto& c : cases) {
        qevClsTradeIn tradeIn;
        tradeIn.setTradeInCredit(c.credit);
        tradeIn.setTradeInPayoff(c.payoff);
        EXPECT_NEAR(tradeIn.NetCredit(), c.net, 0.001);
    }
}

TEST(qevClsTradeIn, XmlRoundTripKeepsEveryValue)
{
    qevClsTradeIn tradeIn;
    tradeIn.theTradeIn().setVin(QStringLiteral("1HGCM82633A004352"));
    tradeIn.setTradeInCredit(2500.5);
    tradeIn.setTradeInPayoff(300.25);
    tradeIn.setBlueBookVal(2800);
    tradeIn.setRemoveCode(2);
    tradeIn.setOldStatusID(7);
    tradeIn.setPaymentID(15);
    const QString text = tradeIn.ToString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<qevClsTradeIn><qevClsCar>")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(
        "<tradeincredit>2500.5</tradeincredit><removeCode>2</removeCode>"
        "<tradeInPayoff>300.25</tradeInPayoff><oldstatusid>7</oldstatusid>"
        "<blueBookVal>2800</blueBookVal><paymentid>15</paymentid></qevClsTradeIn>")));

    qevClsTradeIn back;
    back.FromString(text);
    EXPECT_EQ(back.removeCode(), 2);
    EXPECT_EQ(back.oldStatusID(), 7);
    EXPECT_EQ(back.paymentID(), 15);
    EXPECT_DOUBLE_EQ(back.TradeInCredit(), 2500.5);
    EXPECT_DOUBLE_EQ(back.TradeInPayoff(), 300.25);
    EXPECT_EQ(back.theTradeIn().Vin(), QStringLiteral("1HGCM82633A004352"));

    QString noPayment = text;
    noPayment.remove(QStringLiteral("<paymentid>15</paymentid>"));
    qevClsTradeIn withoutPayment;
    withoutPayment.FromString(noPayment);
    EXPECT_EQ(withoutPayment.paymentID(), 0);
    EXPECT_EQ(qevClsTradeIn().paymentID(), -1);
}

TEST_F(qevClsTradeInTest, OldStatusAndTradeInCodeComeFromTheEarlierDeals)
{
    const QString vin = QStringLiteral("2T1BR32E54C123456");
    qevClsTradeIn fresh;
    fresh.setTheTradeIn(newCar(vin));
    fresh.theTradeIn().setStocknum(50);
    EXPECT_EQ(fresh.getoldStatus(), 0);
    EXPECT_EQ(fresh.getPrevStock(), -1);
    EXPECT_EQ(fresh.getTradeInCode(), 0);

    const qint64 earlier = soldStay(vin, 1);
    EXPECT_EQ(fresh.getPrevStock(), earlier);
    EXPECT_EQ(fresh.getoldStatus(), 1); // only one status change
    EXPECT_EQ(fresh.getTradeInCode(), 0);

    addStatus(earlier, 9, QDate(2024, 6, 3));
    EXPECT_EQ(fresh.getoldStatus(), 1); // the status before "Trade In"
    EXPECT_EQ(fresh.getTradeInCode(), 2);
}

TEST_F(qevClsTradeInTest, TradeInCodeSeesAnOlderTradeOfTheSameVehicle)
{
    const QString vin = QStringLiteral("3VWFE21C04M000001");
    const qint64 oldest = soldStay(vin, 3);
    addStatus(oldest, 9, QDate(2024, 5, 2));
    execute(QStringLiteral("UPDATE tblDeal SET Sale_Type = 0 WHERE Stock_Number = ?"), {oldest});
    // A later stay sold and repossessed; the oldest one still reads "Trade In".
    execute(QStringLiteral("INSERT INTO tblDeal (Stock_Number, Vehicle_Identification_Number, "
                           "Sale_Type) VALUES (?, ?, 1)"),
            {oldest + 1, vin});
    addStatus(oldest + 1, 7, QDate(2024, 7, 1));
    qevClsTradeIn tradeIn;
    tradeIn.setTheTradeIn(newCar(vin));
    tradeIn.theTradeIn().setStocknum(oldest + 2);
    EXPECT_EQ(tradeIn.getTradeInCode(), 2);
    EXPECT_EQ(tradeIn.getoldStatus(), 1); // the repossessed stay has one change only
}

TEST_F(qevClsTradeInTest, TradeInCreditSumsTheSellingDealsRows)
{
    EXPECT_EQ(qevClsTradeIn::getTradeInCredit(40), 0);
    execute(QStringLiteral("INSERT INTO tblTradeIns (ID, Stock_Number, Trade_Stock_Number, "
                           "Trade_In_Credit, Trade_In_Payoff) VALUES (1, 40, 41, 1000.10, 0), "
                           "(2, 40, 42, 250.05, 10), (3, 39, 43, 999, 0)"));
    EXPECT_NEAR(qevClsTradeIn::getTradeInCredit(40), 1250.15, 0.001);
}

TEST_F(qevClsTradeInTest, TakingACarInStoresItAtTheCreditAndLinksIt)
{
    const auto tradeIn = tradeOf(QStringLiteral("1FTRX18W1XKA00001"), 3200.4, 0);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(take(*tradeIn, errors)) << errors.Display().toStdString();
    const qint64 stock = tradeIn->theTradeIn().stocknum();
    ASSERT_NE(stock, -1);
    EXPECT_EQ(tradeIn->removeCode(), 0);
    EXPECT_NEAR(
        value(QStringLiteral("SELECT Our_Buy_Amount FROM tblDeal WHERE Stock_Number = ?"), {stock})
            .toDouble(),
        3200.4, 0.001);
    ASSERT_EQ(count(QStringLiteral("tblTradeIns")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT Stock_Number FROM tblTradeIns")).toLongLong(), 77);
    EXPECT_EQ(value(QStringLiteral("SELECT Trade_Stock_Number FROM tblTradeIns")).toLongLong(),
              stock);
    EXPECT_NEAR(value(QStringLiteral("SELECT Trade_In_Credit FROM tblTradeIns")).toDouble(), 3200.4,
                0.001);
    EXPECT_NEAR(value(QStringLiteral("SELECT blueBook FROM tblTradeIns")).toDouble(), 1800.25,
                0.001);
    EXPECT_TRUE(DbValue::isNull(value(QStringLiteral("SELECT Locked_By FROM tblTradeIns"))));
}

TEST_F(qevClsTradeInTest, EmptyVinIsPassedOverAndNothingIsWritten)
{
    const qint64 stays = count(QStringLiteral("tblDeal"));
    const auto tradeIn = tradeOf(QString(), 500, 0);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(take(*tradeIn, errors));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(tradeIn->removeCode(), 0);
    EXPECT_EQ(tradeIn->theTradeIn().stocknum(), -1);
    EXPECT_NEAR(tradeIn->theTradeIn().BuyAmount(), 500, 0.001);
    EXPECT_EQ(count(QStringLiteral("tblDeal")), stays);
    EXPECT_EQ(count(QStringLiteral("tblTradeIns")), 0);
    EXPECT_EQ(closedDeals.Count(), 0);
    EXPECT_EQ(count(QStringLiteral("tblPendingchecks")), 0);
}

TEST_F(qevClsTradeInTest, ClientInfoOnlyAtAnotherLocationWritesNothing)
{
    const auto tradeIn = tradeOf(QStringLiteral("1FTRX18W1XKA00002"), 500, 0);
    tradeIn->theTradeIn().setLocation(QStringLiteral("NA"));
    tradeIn->setClientInfoOnly(true);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(take(*tradeIn, errors));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(tradeIn->theTradeIn().stocknum(), -1);
    EXPECT_EQ(count(QStringLiteral("tblTradeIns")), 0);
}

TEST_F(qevClsTradeInTest, ClientInfoOnlyAtTheCurrentLocationStoresTheCarWithoutALink)
{
    const auto tradeIn = tradeOf(QStringLiteral("1FTRX18W1XKA00003"), 500, 0);
    tradeIn->setClientInfoOnly(true);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(take(*tradeIn, errors)) << errors.Display().toStdString();
    EXPECT_NE(tradeIn->theTradeIn().stocknum(), -1);
    EXPECT_EQ(count(QStringLiteral("tblTradeIns")), 0);
}

TEST_F(qevClsTradeInTest, OpenDealHereIsClosedAsATradeInAndNeedsNoCheck)
{
    bindEveryPostingRole();
    const QString vin = QStringLiteral("1FTRX18W1XKA00004");
    const qint64 open = soldStay(vin, 1);
    const auto tradeIn = tradeOf(vin, 500, 100);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(take(*tradeIn, errors)) << errors.Display().toStdString();
    // The closed deal has its entry in the sale's list.
    ASSERT_EQ(closedDeals.Count(), 1);
    EXPECT_EQ(closedDeals.item(1).stocknum(), open);
    ASSERT_EQ(tradeInStatuses(open), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT Date_of_Status_Change FROM tblStatusChange WHERE "
                                   "Stock_Number = ? AND New_Status_Type = 9"),
                    {open})
                  .toDate(),
              QDate(2024, 6, 3)); // the vehicle's buy date
    // Nothing was owed on it: the closing paid nothing.
    EXPECT_EQ(closedPayment.id, -1);
    EXPECT_EQ(count(QStringLiteral("tblPendingchecks")), 0);
    EXPECT_EQ(tradeIn->removeCode(), 2);
    EXPECT_GT(tradeIn->theTradeIn().stocknum(), open);
    EXPECT_EQ(count(QStringLiteral("tblTradeIns")), 1);
}

TEST_F(qevClsTradeInTest, RefusedClosingStoresNothing)
{
    const QString vin = QStringLiteral("1FTRX18W1XKA00006");
    soldStay(vin, 1);
    const qint64 stays = count(QStringLiteral("tblDeal"));
    // No posting role is bound: the closing cannot be booked.
    const auto tradeIn = tradeOf(vin, 500, 100);
    qevClsErrorMsgs errors;
    EXPECT_FALSE(take(*tradeIn, errors));
    EXPECT_EQ(messagesOf(errors),
              (QStringList{QStringLiteral("Bad Debt account has not been setup."),
                           QStringLiteral("Accounts Recivable account has not been setup."),
                           QStringLiteral("Inventory Asset account has not been setup."),
                           QStringLiteral("Notes Recievable account has not been setup.")}));
    // The deal loaded for the closing stays in the list.
    EXPECT_EQ(closedDeals.Count(), 1);
    EXPECT_EQ(tradeIn->removeCode(), 1);
    EXPECT_EQ(tradeIn->theTradeIn().stocknum(), -1);
    EXPECT_EQ(count(QStringLiteral("tblDeal")), stays);
    EXPECT_EQ(count(QStringLiteral("tblTradeIns")), 0);
    EXPECT_EQ(count(QStringLiteral("tblStatusChange"), QStringLiteral("New_Status_Type = 9")), 0);
}

TEST_F(qevClsTradeInTest, LienOfAVehicleWithoutAnOpenDealIsQueuedForPayoff)
{
    const struct {
        double payoff;
        qsizetype checks;
    } cases[] = {{0, 0}, {0.01, 1}};
    execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, AccountTypeID, bucketid) VALUES "
                           "(501, 'Inventory', 12, 1)"));
    int n = 0;
    for (const auto& c : cases) {
        execute(QStringLiteral("DELETE FROM tblPendingchecks"));
        qevClsDealList closed;
        qevClsPaymentGroup payment;
        const auto tradeIn =
            tradeOf(QStringLiteral("1FTRX18W1XKA0010") + QString::number(n++), 900, c.payoff);
        qevClsErrorMsgs errors;
        ASSERT_TRUE(tradeIn->addToDB(77, errors, closed, payment))
            << errors.Display().toStdString();
        ASSERT_EQ(count(QStringLiteral("tblPendingchecks")), c.checks);
        if (c.checks == 1) {
            qevClsPendingCheck queued;
            queued.check().FromString(
                value(QStringLiteral("SELECT \"check\" FROM tblPendingchecks")).toString());
            ASSERT_EQ(queued.check().list().Count(), 1);
            EXPECT_EQ(queued.check().list().item(1)->stockNum(), tradeIn->theTradeIn().stocknum());
            EXPECT_NEAR(queued.check().total(), 0.01, 0.0001);
        }
        EXPECT_EQ(closed.Count(), 0);
    }
}

TEST_F(qevClsTradeInTest, RefusedPayoffCheckIsShownAndTheTradeStands)
{
    ScriptedMessageBox boxes;
    // The pending checks cannot be stored.
    execute(QStringLiteral("DROP TABLE tblPendingchecks"));
    const auto tradeIn = tradeOf(QStringLiteral("1FTRX18W1XKA00007"), 900, 250);
    qevClsErrorMsgs errors;
    EXPECT_TRUE(take(*tradeIn, errors));
    ASSERT_EQ(errors.Count(), 1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().text, errors.Display());
    EXPECT_EQ(count(QStringLiteral("tblTradeIns")), 1);
    EXPECT_NE(tradeIn->theTradeIn().stocknum(), -1);
}

TEST_F(qevClsTradeInTest, VehicleWhoseEarlierDealIsClosedIsTakenIn)
{
    const QString vin = QStringLiteral("1FTRX18W1XKA00005");
    const qint64 earlier = soldStay(vin, 5);
    addStatus(earlier, 8, QDate(2024, 6, 1)); // Loss of Vehicle: closed
    const auto tradeIn = tradeOf(vin, 700, 0);
    qevClsErrorMsgs errors;
    ASSERT_TRUE(take(*tradeIn, errors)) << errors.Display().toStdString();
    EXPECT_GT(tradeIn->theTradeIn().stocknum(), earlier);
    EXPECT_EQ(count(QStringLiteral("tblTradeIns")), 1);
}

TEST_F(qevClsTradeInTest, TheLienPayoffIsQueuedAsAWholeCheckOnTheInventoryAccount)
{
    execute(QStringLiteral("INSERT INTO tblAccounts (ID, Name, AccountTypeID, bucketid) VALUES "
                           "(501, 'Inventory', 12, 1)"));
    const auto tradeIn = tradeOf(QStringLiteral("1FTRX18W1XKA00033"), 900, 250.5);
    tradeIn->theTradeIn().setBuyDate(QDate(2024, 5, 2));
    qevClsErrorMsgs errors;
    ASSERT_TRUE(take(*tradeIn, errors)) << errors.Display().toStdString();
    ASSERT_EQ(count(QStringLiteral("tblPendingchecks")), 1);
    qevClsPendingCheck queued;
    queued.check().FromString(
        value(QStringLiteral("SELECT \"check\" FROM tblPendingchecks")).toString());
    const qevClsTransaction& check = queued.check();
    EXPECT_TRUE(check.toPrint);
    EXPECT_EQ(check.transactiondate, QDate(2024, 5, 2).startOfDay());
    EXPECT_EQ(check.memo, QStringLiteral("Payoff for tradein:") + tradeIn->theTradeIn().carInfo());
    EXPECT_TRUE(check.Payee().isEmpty());
    EXPECT_EQ(check.account().id, -1);
    ASSERT_EQ(check.list().Count(), 1);
    EXPECT_NEAR(check.total(), 250.5, 0.005);
    EXPECT_EQ(check.list().item(1)->account->id, 501);
    EXPECT_EQ(check.list().item(1)->stockNum(), tradeIn->theTradeIn().stocknum());
}
