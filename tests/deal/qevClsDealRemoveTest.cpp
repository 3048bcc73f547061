#include "DealFixture.h"
#include "accounting/qevClsInvoiceList.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsMiscTable.h"
#include "deal/qevClsTradeIn.h"
#include "deal/qevClsTradeInList.h"
#include "inventory/qevClsCar.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"
#include "platform/DbConnection.h"
#include "quickbooks/qevClsTxnItem.h"
#include "quickbooks/qevClsTxnItemList.h"

class qevClsDealRemoveTest : public DealTest {
protected:
    bool remove(qevClsDeal& deal, qevClsErrorMsgs& errors)
    {
        qevClsDealList reopened;
        return deal.removeFromDB(reopened, {}, errors, true, nullptr);
    }
    // A car taken in trade on the day of the sale, as the sale windows do.
    std::shared_ptr<qevClsCar> tradedOnTheDay(const QString& vin) const
    {
        auto car = newCar(vin);
        car->setBuyDate(QDate::currentDate());
        return car;
    }
};

TEST_F(qevClsDealRemoveTest, RemovalReturnsTheCarToStockAndTakesThePaymentsAlong)
{
    const qint32 stock = stockCar(QStringLiteral("3HGCM82633A004352"));
    const QStringList inStock = snapshot();
    auto sale = saleOf(stock, 3);
    sale->dealPayment().paymentType->setId(qevClsPaymentType::down);
    sale->dealPayment().paymentList->addTendered(1, 500);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();

    auto deal = stored(stock);
    ASSERT_TRUE(remove(*deal, errors)) << errors.Display().toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT Sale_Type FROM tblDeal WHERE Stock_Number = ?"), {stock})
                  .toInt(),
              0);
    EXPECT_TRUE(value(QStringLiteral("SELECT Buyer_1 FROM tblDeal WHERE Stock_Number = ?"), {stock})
                    .isNull());
    EXPECT_EQ(count(QStringLiteral("tblBuyerDeals")), 0);
    EXPECT_EQ(count(QStringLiteral("tblPaymentGroup")), 0);
    EXPECT_EQ(count(QStringLiteral("tblPayment")), 0);
    EXPECT_EQ(count(QStringLiteral("tblNote")), 0);
    EXPECT_EQ(count(QStringLiteral("tblcustaccts")), 0);
    EXPECT_EQ(count(QStringLiteral("tblStatusChange")), 0);
    // The customer stays on file; the car can be sold again.
    auto again = saleOf(stock, 1);
    EXPECT_EQ(sell(*again, errors), 1) << errors.Display().toStdString();
    (void)inStock;
}

TEST_F(qevClsDealRemoveTest, RefusalsComeFirstAndChangeNothing)
{
    const qint32 stock = stockCar(QStringLiteral("3HGCM82633A004353"));
    auto sale = saleOf(stock, 1);
    sale->dealPayment().paymentType->setId(qevClsPaymentType::retail);
    sale->dealPayment().paymentList->addTendered(1, 800);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();

    struct Case {
        const char* name;
        QString setUp;
        QString undo;
        QString message;
    };
    const QList<Case> cases{
        {"deposited", QStringLiteral("UPDATE tblPayment SET depositid = 12"),
         QStringLiteral("UPDATE tblPayment SET depositid = 0"),
         QStringLiteral("The down, or cash sale payment has been deposited. Please remove deposit "
                        "12.")},
        {"locked", QStringLiteral("UPDATE tblDeal SET Locked_By = '77'"),
         QStringLiteral("UPDATE tblDeal SET Locked_By = NULL"),
         QStringLiteral("deal is locked, it cannot be deleted.")},
        {"payments",
         QStringLiteral("INSERT INTO tblPaymentGroup (id, stocknum, payType, removed) "
                        "VALUES (90, %1, 3, FALSE)")
             .arg(stock),
         QStringLiteral("DELETE FROM tblPaymentGroup WHERE id = 90"),
         QStringLiteral("Payments have been made on this deal.")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute(c.setUp);
        const QStringList before = snapshot();
        auto deal = stored(stock);
        qevClsErrorMsgs refused;
        EXPECT_FALSE(remove(*deal, refused));
        EXPECT_EQ(messagesOf(refused), QStringList{c.message});
        EXPECT_EQ(snapshot(), before);
        execute(c.undo);
    }
    // A removed account payment does not block.
    execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, stocknum, payType, removed) VALUES "
                           "(91, ?, 3, ?)"),
            {stock, true});
    auto deal = stored(stock);
    EXPECT_TRUE(remove(*deal, errors)) << errors.Display().toStdString();
}

TEST_F(qevClsDealRemoveTest, OnlyAllTradeInDealsLockedRefuseTheRemoval)
{
    const qint32 stock = stockCar(QStringLiteral("3HGCM82633A004354"));
    auto sale = saleOf(stock, 1);
    for (const QString& vin :
         {QStringLiteral("3HGCM82633A004355"), QStringLiteral("3HGCM82633A004356")})
        sale->TradeIn().Add(500, false, true, newCar(vin), 0, 0, 0, 0, -1, -1, -1);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    const qint64 firstTrade = sale->TradeIn().item(1)->theTradeIn().stocknum();
    const qint64 secondTrade = sale->TradeIn().item(2)->theTradeIn().stocknum();
    ASSERT_NE(firstTrade, -1);
    ASSERT_NE(secondTrade, -1);

    // Both traded cars' deals held elsewhere: refused, nothing changes.
    execute(QStringLiteral("UPDATE tblDeal SET Locked_By = '77' WHERE Stock_Number IN (?, ?)"),
            {firstTrade, secondTrade});
    const QStringList before = snapshot();
    qevClsErrorMsgs refused;
    EXPECT_FALSE(remove(*sale, refused));
    EXPECT_EQ(messagesOf(refused),
              QStringList{QStringLiteral("deal is locked, it cannot be deleted.")});
    EXPECT_EQ(snapshot(), before);

    // Only one of the two held: the removal goes ahead.
    execute(QStringLiteral("UPDATE tblDeal SET Locked_By = NULL WHERE Stock_Number = ?"),
            {secondTrade});
    EXPECT_TRUE(remove(*sale, errors)) << errors.Display().toStdString();
    // Both traded cars' own stays are gone with the sale.
    EXPECT_EQ(count(QStringLiteral("tblDeal")), 1);
    EXPECT_EQ(count(QStringLiteral("tblTradeIns")), 0);
}

TEST_F(qevClsDealRemoveTest, ATradeInClosedByTheSaleIsReopenedAndReported)
{
    // The traded car was sold here before and is still owed on.
    const QString tradedVin = QStringLiteral("3HGCM82633A004357");
    const qint32 earlier = stockCar(tradedVin);
    auto earlierSale = saleOf(earlier, 1);
    earlierSale->miscTable().setCashDealPayment(700);
    earlierSale->miscTable().setCashDealPaymentDueDate(QDate::currentDate().addDays(10));
    // The rest was paid on delivery, as every cash sale is.
    earlierSale->dealPayment().paymentType->setId(qevClsPaymentType::retail);
    earlierSale->dealPayment().paymentList->addTendered(1, 9300);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*earlierSale, errors), 1) << errors.Display().toStdString();

    const qint32 stock = stockCar(QStringLiteral("3HGCM82633A004358"));
    auto sale = saleOf(stock, 1);
    sale->TradeIn().Add(900, false, true, tradedOnTheDay(tradedVin), 0, 0, 0, 0, -1, -1, -1);
    qevClsDealList closed;
    qevClsPaymentGroupList closing;
    ASSERT_EQ(sale->addToDB(closed, errors, closing, false, QString(), -1, qevClsPaymentList()), 1)
        << errors.Display().toStdString();
    EXPECT_EQ(stocksOf(closed), QList<qint32>{earlier});
    EXPECT_EQ(value(QStringLiteral("SELECT statusID FROM currentStatus2 WHERE "
                                   "Stock_Number = ?"),
                    {earlier})
                  .toInt(),
              9);

    qevClsDealList reopened;
    ASSERT_TRUE(sale->removeFromDB(reopened, {}, errors, true, nullptr))
        << errors.Display().toStdString();
    ASSERT_EQ(reopened.Count(), 1);
        EXPECT_EQ(reopened.item(QString::number(earlier)).stocknum(), earlier);
    EXPECT_EQ(value(QStringLiteral("SELECT statusID FROM currentStatus2 WHERE "
                                   "Stock_Number = ?"),
                    {earlier})
                  .toInt(),
              1);
    EXPECT_FALSE(
        value(QStringLiteral("SELECT restocked FROM tblDeal WHERE Stock_Number = ?"), {earlier})
            .toBool());
}

TEST_F(qevClsDealRemoveTest, ABankedClosingPaymentLeavesItsMessageAndTheSaleIsStillRemoved)
{
    const QString tradedVin = QStringLiteral("3HGCM82633A004359");
    const qint32 earlier = stockCar(tradedVin);
    auto earlierSale = saleOf(earlier, 1);
    earlierSale->dealPayment().paymentType->setId(qevClsPaymentType::retail);
    earlierSale->dealPayment().paymentList->addTendered(1, 10000);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*earlierSale, errors), 1) << errors.Display().toStdString();
    const QString statusOfEarlier =
        QStringLiteral("SELECT statusID FROM currentStatus2 WHERE Stock_Number = ?");
    const int statusBeforeTheTrade = value(statusOfEarlier, {earlier}).toInt();
    const qint32 stock = stockCar(QStringLiteral("3HGCM82633A004360"));
    auto sale = saleOf(stock, 1);
    sale->TradeIn().Add(900, false, true, tradedOnTheDay(tradedVin), 0, 0, 0, 0, -1, -1, -1);
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    const qint64 tradedStock = sale->TradeIn().item(1)->theTradeIn().stocknum();
    ASSERT_EQ(value(statusOfEarlier, {earlier}).toInt(), 9);

    // The payment that closed the earlier deal has been banked meanwhile.
    execute(QStringLiteral("INSERT INTO tblPaymentGroup (id, stocknum, payType, removed) VALUES "
                           "(70, ?, 3, ?)"),
            {earlier, false});
    execute(QStringLiteral("INSERT INTO tblPayment (id, paymentGroupID, totalPayment, depositid) "
                           "VALUES (70, 70, 100, 5)"));
    execute(QStringLiteral("UPDATE tblDeal SET closedpaymentid = 70 WHERE Stock_Number = ?"),
            {earlier});
    qevClsDealList reopened;
    qevClsErrorMsgs messages;
    EXPECT_TRUE(sale->removeFromDB(reopened, {}, messages, true, nullptr))
        << messages.Display().toStdString();
    EXPECT_TRUE(messages.Display().contains(QStringLiteral("please remove deposit 5")))
        << messages.Display().toStdString();
    ASSERT_EQ(reopened.Count(), 1);
    EXPECT_EQ(reopened.item(QString::number(earlier)).stocknum(), earlier);
    // The banked group stays as it was; the sale and its trade-in are gone.
    EXPECT_EQ(count(QStringLiteral("tblPaymentGroup"), QStringLiteral("id = 70")), 1);
    EXPECT_EQ(count(QStringLiteral("tblPayment"), QStringLiteral("id = 70")), 1);
    EXPECT_EQ(count(QStringLiteral("tblTradeIns")), 0);
    EXPECT_EQ(count(QStringLiteral("tblDeal"), QStringLiteral("Stock_Number = ?"), {tradedStock}),
              0);
    EXPECT_EQ(value(QStringLiteral("SELECT Sale_Type FROM tblDeal WHERE Stock_Number = ?"), {stock})
                  .toInt(),
              0);
    EXPECT_EQ(value(statusOfEarlier, {earlier}).toInt(), statusBeforeTheTrade);
}

TEST_F(qevClsDealRemoveTest, RemovedSalePaymentsGoOnTheDeleteListAsReceivedPayments)
{
    const qint32 stock = stockCar(QStringLiteral("6HGCM82633A004352"));
    auto sale = saleOf(stock, 3);
    sale->dealPayment().paymentType->setId(qevClsPaymentType::down);
    sale->dealPayment().paymentList->addTendered(1, 500);
    qevClsErrorMsgs errors;
    ASSERT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
    db->connect()->execute(QStringLiteral("UPDATE tblPayment SET qbid = ? WHERE paymentGroupID IN "
                                          "(SELECT id FROM tblPaymentGroup WHERE stocknum = ?)"),
                           {QStringLiteral("PAY-1"), stock});

    auto deal = stored(stock);
    qevClsTxnItemList deletions;
    deletions.Add(QStringLiteral("PAY-1"), 13);
    qevClsDealList reopened;
    ASSERT_TRUE(deal->removeFromDB(reopened, {}, errors, true, &deletions))
        << errors.Display().toStdString();
    ASSERT_EQ(deletions.Count(), 2) << "the same id under another type is a second item";
    EXPECT_EQ(deletions.item(2)->qbid, QStringLiteral("PAY-1"));
    EXPECT_EQ(deletions.item(2)->txnType, 17);
}
