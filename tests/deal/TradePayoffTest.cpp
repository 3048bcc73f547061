#include "DealFixture.h"
#include "common/qevClsErrorMsgs.h"
#include "deal/QXVmodReports.h"
#include "deal/qevClsDeal.h"
#include "deal/qevClsDeferredCharges.h"
#include "deal/qevClsMiscTable.h"
#include "service/qevClsVoreClient.h"

// What the bill of sale is told a traded-in car still owes on its note.

namespace {

class TradePayoffTest : public DealTest {
protected:
    void SetUp() override
    {
        DealTest::SetUp();
        execute(QStringLiteral("INSERT INTO tblCarSalesTax (ID, Tax_Rate) VALUES (?, ?)"),
                {4, 0.0625});
    }
    // A note sale of the car at a sales tax rate of 0.0625 with the given
    // deferred down payment (none received); its stock number.
    qint32 noteSale(const QString& vin, double deferred)
    {
        std::unique_ptr<qevClsDeal> deal = saleOf(stockCar(vin), 3);
        deal->setSalestaxid(4);
        deal->setSalesTaxRate(0.0625);
        qevClsDeferredCharges& later = deal->miscTable().deferredCharges();
        later.setAmount(qevClsDeferredCharges::otherDeferredCode, deferred);
        later.setDeferredDate(QDate::currentDate().addDays(14));
        qevClsErrorMsgs errors;
        EXPECT_EQ(sell(*deal, errors), 1) << errors.Display().toStdString();
        return deal->stocknum();
    }
    double tradePayoff(const QString& vin)
    {
        qevClsErrorMsgs errors;
        const double payoff =
            client.getTradePayoff(vin, QDate::currentDate().addDays(10), 1, errors);
        EXPECT_TRUE(errors.isEmpty()) << errors.Display().toStdString();
        return payoff;
    }

    qevClsVoreClient client;
};

} // namespace

TEST_F(TradePayoffTest, TheTaxStillToComeInTheDeferredDownPaymentIsOwed)
{
    const QString vin = QStringLiteral("2T1BR32E05C000001");
    const qint32 stock = noteSale(vin, 531.25);
    // None of the 531.25 has come in: 531.25 x 0.0625 / 1.0625 = 31.25 of
    // tax is still to come, on top of the note's own figures.
    EXPECT_NEAR(QXVmodReports::getTaxDDPOwed(stock), 31.25, 0.005);
    qevClsDeal sold;
    qevClsErrorMsgs errors;
    sold.fromStock(stock, errors, true);
    const double owedOnNote =
        QXVmodReports::getInterestOwed(stock, QDate::currentDate().addDays(10)) +
        sold.invoiceBal(false, true) + QXVmodReports::getTaxOwed(stock);
    EXPECT_NEAR(tradePayoff(vin), owedOnNote + 31.25, 0.005);
}
