#include "DealFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "accounting/qevClsInvoiceList.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDealList.h"
#include "deal/qevClsMiscTable.h"
#include "payments/qevClsPaymentGroup.h"
#include "payments/qevClsPaymentGroupList.h"
#include "payments/qevClsPaymentList.h"
#include "payments/qevClsPaymentType.h"

// A car still owed on at this dealership comes back in trade: its earlier
// account is closed with the trade-in status and what was still owed on it
// is paid off, not left standing on a closed account.
class qevClsDealTradeInClosingTest : public DealTest {
protected:
    // A sale of the car on which money is still owed: a note of 5,000 after
    // 5,000 down, or a retail sale of which 700 is still to be paid.
    qint32 soldWithMoneyOwed(const QString& vin, qint32 type)
    {
        const qint32 stock = stockCar(vin);
        auto sale = saleOf(stock, type);
        if (type == 3) {
            sale->dealPayment().paymentType->setId(qevClsPaymentType::down);
            sale->dealPayment().paymentList->addTendered(1, 5000);
        } else {
            sale->miscTable().setCashDealPayment(700);
            sale->miscTable().setCashDealPaymentDueDate(QDate::currentDate().addDays(10));
            sale->dealPayment().paymentType->setId(qevClsPaymentType::retail);
            sale->dealPayment().paymentList->addTendered(1, 9300);
        }
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*sale, errors), 1) << errors.Display().toStdString();
        return stock;
    }
    QVariant closedPaymentOf(qint32 stock) const
    {
        return value(QStringLiteral("SELECT closedpaymentid FROM tblDeal WHERE Stock_Number = ?"),
                     {stock});
    }
};

TEST_F(qevClsDealTradeInClosingTest, TheTradedCarsOpenAccountIsPaidOffAndTheRemovalTakesItBack)
{
    for (const qint32 type : {3, 1}) {
        SCOPED_TRACE(type);
        const QString tradedVin = QStringLiteral("4HGCM82633A00435") + QString::number(type);
        const qint32 earlier = soldWithMoneyOwed(tradedVin, type);
        const qint32 stock = stockCar(QStringLiteral("4HGCM82633A00436") + QString::number(type));
        auto sale = saleOf(stock, 1);
        qevClsErrorMsgs errors;
        QList<qint32> closed;
        qevClsPaymentGroupList closing;
        ASSERT_EQ(sellTakingInTrade(*sale, tradedVin, closed, errors, closing), 1)
            << errors.Display().toStdString();
        EXPECT_EQ(closed, QList<qint32>{earlier});
        // The payment that paid the earlier account off is handed back.
        ASSERT_EQ(closing.Count(), 1);
        EXPECT_EQ(closing.item(1)->id, closedPaymentOf(earlier).toInt());
        EXPECT_EQ(
            value(QStringLiteral("SELECT statusID FROM currentStatus2 WHERE Stock_Number = ?"),
                  {earlier})
                .toInt(),
            9);
        ASSERT_FALSE(closedPaymentOf(earlier).isNull());
        qevClsDeal closedDeal;
        qevClsErrorMsgs loadErrors;
        closedDeal.fromStock(earlier, loadErrors, false);
        QDate today = QDate::currentDate();
        EXPECT_TRUE(closedDeal.AccountPaidOff(today));
        EXPECT_NEAR(posted(124), 0, 0.005); // paid off, nothing written off
        EXPECT_NEAR(journalSum(), 0, 0.005);

        // Taking the sale back reopens the earlier account with its balance.
        qevClsDealList reopened;
        ASSERT_TRUE(sale->removeFromDB(reopened, {}, errors, true, nullptr))
            << errors.Display().toStdString();
        ASSERT_EQ(reopened.Count(), 1);
        EXPECT_EQ(reopened.item(QString::number(earlier)).stocknum(), earlier);
        EXPECT_TRUE(closedPaymentOf(earlier).isNull());
        EXPECT_EQ(
            value(QStringLiteral("SELECT statusID FROM currentStatus2 WHERE Stock_Number = ?"),
                  {earlier})
                .toInt(),
            1);
        // Open again, the account counts among the accounts in progress.
        const QVariant closedOn = value(
            QStringLiteral("SELECT closed_date FROM tblDeal WHERE Stock_Number = ?"), {earlier});
        if (type == 3)
            EXPECT_EQ(closedOn.toDate(), QDate(2075, 1, 1));
        else
            EXPECT_TRUE(closedOn.isNull()) << closedOn.toString().toStdString();
        qevClsDeal reopenedDeal;
        reopenedDeal.fromStock(earlier, loadErrors, false);
        EXPECT_FALSE(reopenedDeal.AccountPaidOff(today));
    }
}
